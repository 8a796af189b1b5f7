#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <memory>
#include <unordered_map>

namespace plinth::inline engine {

/// The programs compiled so far from assets/shaders.
class ShaderLibrary {
public:
    /// Null, and logged the first time, if the shader is missing or wrong.
    ShaderProgram* Find(std::string_view name, std::span<const std::string> keywords);

private:
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs;
};

}  // namespace plinth::inline engine
