#include "sample/complexes/Complexes.h"
#include "sample/programs/bake/Terrain.h"

using namespace plinth::sample;

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("give the folder to write the sample's bundles into");

    const std::filesystem::path folder = argv[1];
    for (int id : ComplexIds())
        if (const Complex& complex = *FindComplex(id); complex.terrain != TerrainTiles::None)
            PackTerrain(complex).Save(folder / "danji/gis" / std::to_string(id));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sample-bake: {}\n", error.what());
    return 1;
}
