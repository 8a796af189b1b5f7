#define GTEST_HAS_PTHREAD 1  // As the GTest targets define it for the files that use this header.

#include <filesystem>
#include <ranges>
#include <span>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
