#include "sample/complexes/Complexes.h"
#include "sample/programs/bake/CloudVideo.h"
#include "sample/programs/bake/GalleryVideo.h"
#include "sample/programs/bake/RoomTypeBundle.h"
#include "sample/programs/bake/Terrain.h"

using namespace plinth::sample;

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("give the folder that the sample service serves");

    const std::filesystem::path folder = argv[1];
    const std::filesystem::path bundles = folder / "assetbundle/android/danji";
    for (int id : ComplexIds()) {
        const Complex& complex = *FindComplex(id);
        if (complex.terrain != TerrainTiles::None)
            PackTerrain(complex).Save(bundles / "gis" / std::to_string(id));
        if (complex.hoModelVersion == 1)
            for (const RoomType& type : complex.RoomTypes())
                PackRoomType(type).Save(bundles / fmt::format("roomtype/{}/{}", id, type.id));
    }
    WriteCloudVideo(folder / "custom/loadingCloud.mp4");
    WriteGalleryVideo(folder / "custom/modelhouseIntro.mp4");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sample-bake: {}\n", error.what());
    return 1;
}
