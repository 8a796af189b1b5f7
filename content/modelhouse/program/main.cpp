#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/resort/Resort.h"
#include "engine/system/Files.h"

#include <fmt/format.h>

using namespace plinth::content::modelhouse;

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: plinth-modelhouse <folder of the content's sources> <bundle to write> "
                           "<folder of event images>\n");
        return 2;
    }

    try {
        PackGallery(argv[1]).Save(argv[2]);
        const std::filesystem::path images = argv[3];
        std::filesystem::create_directories(images);
        for (const auto& [name, image] : EventImages(Lettering()))
            plinth::WriteFileAtomically(images / name, image.EncodePng());
        // The resort's areas' icons and photos lie beside the banners.
        const std::filesystem::path gallery = images.parent_path() / "gallery_images";
        std::filesystem::create_directories(gallery / "buttons");
        for (const auto& [name, bytes] : GalleryFiles())
            plinth::WriteFileAtomically(gallery / name, bytes);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-modelhouse: {}\n", error.what());
        return 1;
    }
}
