#include "engine/system/Device.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

TEST(Device, TheSystemLevelIsTheNumberAfterTheFirstHyphen) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230805.001/10316531)", 33},
        {"Android OS 11 / API-30 (RP1A)", 30},
        {"Android OS 10 / API-29 (QP1A)", 29},
        {"a-300-b-12", 300},
        {"API-31-7", std::nullopt},
        {"X-120", 120},
        {"310 and no hyphen", 310},
        {"iOS 17.2", std::nullopt},
        {"API-3", std::nullopt},
        {"API-3x)", std::nullopt},
        {"API- 7 (", 7},
        {"", std::nullopt},
    };
    for (auto [description, level] : cases)
        EXPECT_EQ(SystemLevelOf(description), level) << description;
}

}  // namespace
}  // namespace plinth
