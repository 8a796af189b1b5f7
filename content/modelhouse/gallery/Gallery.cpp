#include "content/modelhouse/gallery/Gallery.h"

#include "engine/system/Files.h"

namespace plinth::content::modelhouse {

tools::PackedBundle PackGallery(const std::filesystem::path& content) {
    BundleWriter bundle;
    bundle.AddFiles(tools::ReadFolder(content / "modelhouse/bundle"));
    for (const char* material : SharedMaterials) {
        const std::optional<std::string> bytes = ReadFile(content / "catalogue" / material);
        if (!bytes)
            throw std::runtime_error(fmt::format("cannot read the catalogue's {}", material));
        bundle.AddFile(material, *bytes);
    }
    AddTextures(bundle);
    AddArchitecture(bundle);
    AddFurnishings(bundle);
    return tools::Pack(bundle.Files());
}

}  // namespace plinth::content::modelhouse
