#include "content/modelhouse/gallery/Gallery.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: plinth-modelhouse <folder of the content's sources> <bundle to write>\n");
        return 2;
    }

    try {
        plinth::content::modelhouse::PackGallery(argv[1]).Save(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-modelhouse: {}\n", error.what());
        return 1;
    }
}
