/*
 * Writes the sample's generated assets below the given folder: terrain and room type bundles for
 * each complex, then the videos. The one input read from disk is the music for the showcase video.
 */
#include "engine/media/AudioClip.h"
#include "engine/system/Files.h"
#include "sample/complexes/Complexes.h"
#include "sample/programs/bake/CloudVideo.h"
#include "sample/programs/bake/GalleryVideo.h"
#include "sample/programs/bake/LoungeClips.h"
#include "sample/programs/bake/RoomTypeBundle.h"
#include "sample/programs/bake/Terrain.h"

using namespace plinth::sample;

// An exception from any step ends the run with a message and exit code 1. Files finished before it
// stay on disk.
int main(int argc, char** argv) try {
    if (argc != 3)
        throw std::invalid_argument(
            "give the folder that the sample service serves, and the engine's generated sounds");

    const std::filesystem::path folder = argv[1], sounds = argv[2];
    const std::filesystem::path bundles = folder / "assetbundle/android/danji";
    for (int id : ComplexIds()) {
        const Complex& complex = *FindComplex(id);
        // A complex without terrain gets no bundle, and room types are packed just for interiors
        // of version 1.
        if (complex.terrain != TerrainTiles::None)
            PackTerrain(complex).Save(bundles / "gis" / std::to_string(id));
        if (complex.hoModelVersion == 1)
            for (const RoomType& type : complex.RoomTypes())
                PackRoomType(type).Save(bundles / fmt::format("roomtype/{}/{}", id, type.id));
    }
    WriteCloudVideo(folder / "custom/loadingCloud.mp4");
    const std::filesystem::path music = sounds / "loop.wav";
    // Reading gives an empty optional on failure, which is turned into an error that names the
    // file.
    const std::optional<std::string> bytes = plinth::ReadFile(music);
    if (!bytes)
        throw std::runtime_error("cannot read " + music.string());
    WriteCloudVideo(folder / "custom/showcase.mp4", plinth::AudioClip::Decode(*bytes, music.string()).Samples());
    WriteGalleryVideo(folder / "custom/modelhouseIntro.mp4");
    // Clips count from 0 in the code but from 1 in the file names: lounge1.mp4 to lounge3.mp4.
    for (int number = 0; number < LoungeClipCount; ++number)
        WriteLoungeClip(folder / fmt::format("custom/lounge{}.mp4", number + 1), number);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sample-bake: {}\n", error.what());
    return 1;
}
