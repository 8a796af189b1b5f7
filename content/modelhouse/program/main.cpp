/*
 * Builds the gallery bundle and then the loose pictures that go with it, from three paths on the
 * command line. The third path names the event images' folder, and the other picture folders
 * become its siblings. Exit codes are 0 for success, 1 for an exception and 2 for a wrong number
 * of arguments; files written before an exception stay on disk.
 */
#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Pictures.h"
#include "content/modelhouse/gallery/TypePictures.h"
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
        // For out/events the siblings land in out. A trailing slash would make out/events its own
        // parent path, and they would land inside it.
        const std::filesystem::path images = argv[3];
        std::filesystem::create_directories(images);
        const Lettering lettering;
        for (const auto& [name, image] : EventImages(lettering))
            plinth::WriteFileAtomically(images / name, image.EncodePng());
        // The type viewer's plans and window views lie beside the event images.
        const std::filesystem::path plans = images.parent_path() / "roomtype_planview";
        std::filesystem::create_directories(plans);
        for (const auto& [name, image] : PlanImages(lettering))
            plinth::WriteFileAtomically(plans / name, image.EncodePng());
        const std::filesystem::path views = images.parent_path() / "windowview";
        for (const auto& [name, image] : WindowViews(lettering)) {
            // View names contain a folder per type, such as 63A/40f.jpg, so the folder is made for
            // each file.
            std::filesystem::create_directories((views / name).parent_path());
            plinth::WriteFileAtomically(views / name, image.EncodeJpeg(85));
        }
        // The resort's areas' icons and photos lie beside the banners.
        const std::filesystem::path gallery = images.parent_path() / "gallery_images";
        // Creates the gallery folder as well, as the parent of buttons.
        std::filesystem::create_directories(gallery / "buttons");
        for (const auto& [name, bytes] : GalleryFiles())
            plinth::WriteFileAtomically(gallery / name, bytes);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-modelhouse: {}\n", error.what());
        return 1;
    }
}
