#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace plinth::inline engine {

/// The programs compiled so far from assets/shaders. Keywords that a shader never names are left out, so that the
/// requests that differ only in those share one program.
class ShaderLibrary {
public:
    /// Null, and logged the first time, if the shader is missing or wrong.
    ShaderProgram* Find(std::string_view name, std::span<const std::string> keywords);
    /// Releases the linked programs that have not been in use since `frame`, and gives their number.
    std::size_t ReleaseUnusedSince(std::uint64_t frame);

private:
    ShaderProgram* Compile(std::string_view name, std::span<const std::string> keywords);
    const std::shared_ptr<const ShaderSource>& SourceOf(std::string_view name);

    /// By the shader and the keywords that it names.
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs;
    /// By the shader and the keywords asked for.
    std::unordered_map<std::string, ShaderProgram*> requests;
    /// By the shader, for linking again.
    std::unordered_map<std::string, std::shared_ptr<const ShaderSource>> sources;
};

}  // namespace plinth::inline engine
