#include "content/modelhouse/gallery/Gallery.h"
#include "content/modelhouse/gallery/Pictures.h"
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
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-modelhouse: {}\n", error.what());
        return 1;
    }
}
