#pragma once

#include "engine/math/Vector.h"
#include "hosts/driver/LaunchPlan.h"

#include <optional>

namespace plinth::host {

/// The program's command line.
struct Options {
    bool headless = false;
    IVec2 size{540, 960};
    std::filesystem::path script;
    /// Where to write the module's sound as a WAV file when the run ends; none for no file.
    std::filesystem::path recordAudio;
    LaunchPlan plan;

    /// None after printing the help. Throws std::invalid_argument with one line that says what is wrong.
    static std::optional<Options> Parse(int argc, const char* const* argv);
};

}  // namespace plinth::host
