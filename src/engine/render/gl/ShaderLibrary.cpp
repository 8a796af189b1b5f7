#include "engine/render/gl/ShaderLibrary.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {

ShaderProgram* ShaderLibrary::Find(std::string_view name, std::span<const std::string> keywords) {
    const auto [slot, isNew] = programs.try_emplace(fmt::format("{} {}", name, fmt::join(keywords, " ")));
    if (!isNew)
        return slot->second.get();

    try {
        const auto read = [](const std::string& path) { return BuiltInAssets().Read("shaders/" + path); };
        slot->second = std::make_unique<ShaderProgram>(ShaderSource(fmt::format("{}.glsl", name), read), keywords);
    } catch (const std::runtime_error& error) {
        Log::ErrorOnce(fmt::format("Shader \"{}\" cannot be used: {}", name, error.what()));
    }
    return slot->second.get();
}

}  // namespace plinth::inline engine
