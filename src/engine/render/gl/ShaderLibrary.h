#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <memory>
#include <unordered_map>

namespace plinth::inline engine {

/// The programs compiled so far from assets/shaders. Keywords that a shader never names are left out, so that the
/// requests that differ only in those share one program.
class ShaderLibrary {
public:
    /// Null, and logged the first time, if the shader is missing or wrong.
    ShaderProgram* Find(std::string_view name, std::span<const std::string> keywords);

private:
    ShaderProgram* Compile(std::string_view name, std::span<const std::string> keywords);

    /// By the shader and the keywords that it names.
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs;
    /// By the shader and the keywords asked for.
    std::unordered_map<std::string, ShaderProgram*> requests;
};

}  // namespace plinth::inline engine
