#include "engine/render/gl/ShaderLibrary.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

std::string KeyOf(std::string_view name, std::span<const std::string> keywords) {
    return fmt::format("{} {}", name, fmt::join(keywords, " "));
}

}  // namespace

ShaderProgram* ShaderLibrary::Find(std::string_view name, std::span<const std::string> keywords) {
    const auto [slot, isNew] = requests.try_emplace(KeyOf(name, keywords));
    if (isNew)
        slot->second = Compile(name, keywords);
    return slot->second;
}

ShaderProgram* ShaderLibrary::Compile(std::string_view name, std::span<const std::string> keywords) {
    try {
        const auto read = [](const std::string& path) { return BuiltInAssets().Read("shaders/" + path); };
        const ShaderSource source(fmt::format("{}.glsl", name), read);
        std::vector<std::string> named;
        std::ranges::copy_if(keywords, std::back_inserter(named),
                             [&](const auto& each) { return source.Heeds(each, keywords); });

        std::unique_ptr<ShaderProgram>& program = programs[KeyOf(name, named)];
        if (!program)
            program = std::make_unique<ShaderProgram>(source, named);
        return program.get();
    } catch (const std::runtime_error& error) {
        Log::ErrorOnce(fmt::format("Shader \"{}\" cannot be used: {}", name, error.what()));
        return nullptr;
    }
}

}  // namespace plinth::inline engine
