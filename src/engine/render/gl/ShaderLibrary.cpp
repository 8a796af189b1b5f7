/*
 * Turns a shader name and keywords into a program through two caches. A request is first looked up
 * exactly as asked; a new one is reduced to the keywords that its source heeds, and only that
 * reduced key decides whether a program must be built. Sources are kept apart from programs, so
 * that each file is read once for all its variants.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

// The order of keywords counts, so "A B" and "B A" are different keys.
std::string KeyOf(std::string_view name, std::span<const std::string> keywords) {
    return fmt::format("{} {}", name, fmt::join(keywords, " "));
}

}  // namespace

ShaderProgram* ShaderLibrary::Find(std::string_view name, std::span<const std::string> keywords) {
    // The entry exists, holding null, before compiling starts. A failed request therefore stays
    // null and is not tried again.
    const auto [slot, isNew] = requests.try_emplace(KeyOf(name, keywords));
    if (isNew)
        slot->second = Compile(name, keywords);
    return slot->second;
}

ShaderProgram* ShaderLibrary::Compile(std::string_view name, std::span<const std::string> keywords) {
    try {
        const std::shared_ptr<const ShaderSource>& source = SourceOf(name);
        std::vector<std::string> named;
        std::ranges::copy_if(keywords, std::back_inserter(named),
                             [&](const auto& each) { return source->Heeds(each, keywords); });

        std::unique_ptr<ShaderProgram>& program = programs[KeyOf(name, named)];
        if (!program)
            program = std::make_unique<ShaderProgram>(source, std::move(named));
        return program.get();
    } catch (const std::runtime_error& error) {
        Log::ErrorOnce(fmt::format("Shader \"{}\" cannot be used: {}", name, error.what()));
        return nullptr;
    }
}

const std::shared_ptr<const ShaderSource>& ShaderLibrary::SourceOf(std::string_view name) {
    const auto [slot, isNew] = sources.try_emplace(std::string(name));
    if (isNew) {
        try {
            const auto read = [](const std::string& path) { return BuiltInAssets().Read("shaders/" + path); };
            slot->second = std::make_shared<ShaderSource>(fmt::format("{}.glsl", name), read);
        } catch (...) {
            // Without this, the next request for the same shader would find an empty entry and
            // take it for a loaded source.
            sources.erase(slot);
            throw;
        }
    }
    return slot->second;
}

std::size_t ShaderLibrary::ReleaseUnusedSince(std::uint64_t frame) {
    std::size_t count = 0;
    for (const auto& [key, program] : programs) {
        // With `frame` 10, a program used in frame 9 goes and one used in frame 10 stays. The
        // `ShaderProgram` itself is kept, so pointers from `Find` remain valid.
        if (program->IsLinked() && program->usedInFrame < frame) {
            program->Release();
            ++count;
        }
    }
    return count;
}

}  // namespace plinth::inline engine
