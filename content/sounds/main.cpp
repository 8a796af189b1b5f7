/*
 * Writes each sound that MakeSounds returns as a WAV file into the folder given as the only
 * argument, exiting with 2 for wrong usage and 1 when anything throws a standard exception.
 */
#include "content/sounds/Sounds.h"
#include "engine/media/WavFile.h"
#include "engine/system/Files.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: plinth-sounds <folder to write the sounds in>\n");
        return 2;
    }
    try {
        for (const auto& [name, samples] : plinth::content::MakeSounds())
            plinth::WriteFileAtomically(std::filesystem::path(argv[1]) / name, plinth::EncodeWav(samples));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth-sounds: {}\n", error.what());
        return 1;
    }
}
