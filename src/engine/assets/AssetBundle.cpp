/*
 * Serves files from an unpacked archive held in memory, and uses its manifest to tell which paths
 * are objects and scenes. Whatever is needed must be loaded before `ReleaseFiles`, after which
 * `TryRead` finds nothing.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline engine {

std::optional<std::string> AssetBundle::TryRead(const std::string& path) const {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

TemplateObjects AssetBundle::LoadObjects() {
    TemplateObjects objects;
    for (const std::string& path : manifest.objects)
        objects.emplace_back(Template(path));
    return objects;
}

SceneObject& AssetBundle::LoadScene(std::string_view name) {
    // Compares file names without folder and extension: "scenes/Cave.json" answers to "Cave". The
    // first match wins.
    for (const std::string& path : manifest.scenes)
        if (std::filesystem::path(path).stem() == name)
            return Template(path);
    throw AssetError(fmt::format("The bundle has no scene \"{}\"", name));
}

bool AssetBundle::IsScene(std::string_view path) const {
    return std::ranges::find(manifest.scenes, path) != manifest.scenes.end();
}

// The manifest stays, so `IsScene` still answers afterwards.
void AssetBundle::ReleaseFiles() {
    files.clear();
    decoded.reset();
}

}  // namespace plinth::inline engine
