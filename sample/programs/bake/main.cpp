#include "sample/complexes/Complexes.h"
#include "sample/programs/bake/CloudVideo.h"
#include "sample/programs/bake/Terrain.h"

using namespace plinth::sample;

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("give the folder that the sample service serves");

    const std::filesystem::path folder = argv[1];
    for (int id : ComplexIds())
        if (const Complex& complex = *FindComplex(id); complex.terrain != TerrainTiles::None)
            PackTerrain(complex).Save(folder / "assetbundle/android/danji/gis" / std::to_string(id));
    WriteCloudVideo(folder / "custom/loadingCloud.mp4");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sample-bake: {}\n", error.what());
    return 1;
}
