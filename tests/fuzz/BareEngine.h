#pragma once

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Theme.h"
#include "engine/system/Files.h"

namespace plinth::fuzz {

/// An engine with an empty scene, on a fixed step and with a fixed seed.
class BareEngine {
public:
    BareEngine() { Theme::Select("hestara"); }

    void RunFrame(bool draw) { engine.RunFrame(draw); }

private:
    TemporaryDirectory folder;
    Engine engine{{.clock = std::make_shared<FixedStepClock>(), .randomSeed = 1, .stateDirectory = folder.Path()}};
};

}  // namespace plinth::fuzz
