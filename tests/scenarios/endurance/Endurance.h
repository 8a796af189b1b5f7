#pragma once

#include "engine/scene/Ref.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {

class IDanjiCameraController;

/// Whether PLINTH_SOAK is set, as scripts/soak does to get the long forms of these scenarios.
bool IsSoak();

/// Scenarios that mistreat the module, and the checks that it has come through.
class Endurance : public UnitVisit {
protected:
    static constexpr const char* ExitQuestion = "단지 둘러보기를 그만 보시겠어요?";

    /// Empty until the complex scene is there.
    static Ref<IDanjiCameraController> SceneCamera();

    bool Shows(std::string_view text);
    bool HasExited() { return Drive().App().ExitCode().has_value(); }

    /// Presses back until the module asks whether to leave, or has left. Throws if that leads nowhere.
    void BackOut();
    /// Waits for the exit, of which the host must hear once, and then nothing more.
    void ExpectOrderlyExit();
};

}  // namespace plinth::danji
