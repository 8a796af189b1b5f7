#pragma once

#include "engine/assets/Archive.h"

#include <vector>

namespace plinth::inline engine {

/// What a bundle offers; see docs/bundles.md.
struct BundleManifest {
    static constexpr std::string_view FileName = "manifest.json";
    static constexpr int Format = 1;

    /// The template files of the bundle's objects, in order.
    std::vector<std::string> objects;
    /// Scene files. A scene is loaded by its file's name without folder and extension.
    std::vector<std::string> scenes;

    /// Raises `ArchiveError` unless `files` holds a manifest of this format and every file that it names.
    static BundleManifest Read(const ArchiveFiles& files);
    std::string ToJson() const;
};

}  // namespace plinth::inline engine
