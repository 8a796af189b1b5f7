#pragma once

#include "engine/assets/BundleManifest.h"

#include <filesystem>

namespace plinth::tools {

/// A bundle as it is published.
struct PackedBundle {
    std::string bytes;
    std::string hash;  ///< The content of its ".hash" file.

    /// Writes `path` and then `path`.hash, making the folders on the way.
    void Save(const std::filesystem::path& path) const;
};

/// Every file in and below `folder`, except hidden ones.
ArchiveFiles ReadFolder(const std::filesystem::path& folder);

/// Packs files that include a manifest, with the navigation meshes that its templates ask for baked (see
/// `BakeNavigation`). Raises `ArchiveError` for what a reader would refuse to open.
PackedBundle Pack(const ArchiveFiles& files);
/// Packs generated files under `manifest`.
PackedBundle Pack(ArchiveFiles files, const BundleManifest& manifest);

}  // namespace plinth::tools
