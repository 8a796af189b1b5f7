#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/DecodedFiles.h"

namespace plinth::inline engine {

/// Objects of a template, which live outside any scene and as long as their source.
using TemplateObjects = std::vector<Ref<SceneObject>>;

/// Downloaded content; see docs/bundles.md. It may be opened on any thread, and is then used on the main one.
class AssetBundle : public AssetSource {
public:
    /// Throws `ArchiveError`.
    explicit AssetBundle(std::string_view zip)
        : files(ReadArchive(zip)), manifest(BundleManifest::Read(files)), decoded(files) {}

    std::optional<std::string> TryRead(const std::string& path) const override;

    /// The objects that the manifest lists, with everything they use. Throws when any of that is unsound.
    TemplateObjects LoadObjects();
    /// The template of a scene, for `SceneDefinition::content`. Throws `AssetError` when there is no such scene.
    SceneObject& LoadScene(std::string_view name);
    bool IsScene(std::string_view path) const;
    /// Frees the files. What has been loaded from them stays.
    void ReleaseFiles();

private:
    friend class DecodedFiles;

    ArchiveFiles files;
    BundleManifest manifest;
    std::optional<DecodedFiles> decoded;
};

}  // namespace plinth::inline engine
