#pragma once

#include "engine/scene/Ref.h"
#include "sample/service/Fault.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {

class IDanjiCameraController;

/// Whether PLINTH_SOAK is set, as scripts/soak does to get the long forms of these scenarios.
bool IsSoak();

/// How a request is made to fail.
enum class Failure { ServerError, CutConnection, Garbage };

constexpr auto EnumNames(Failure) {
    return std::array{"ServerError", "CutConnection", "Garbage"};
}

void PrintTo(Failure failure, std::ostream* out);
sample::Fault FaultOf(Failure failure);

/// Where a sweep of exits lands.
struct ExitSpread {
    /// The one frame of the short form.
    int shortFormFrame = 1;
    /// The long form takes each frame up to this one, since work that is spread over frames starts there, and then
    /// a dozen spread to the end.
    int everyFrameUntil = 0;
};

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

    /// Sets something going afresh for each exit, which comes at frames spread from then until `isOver`.
    void ExitDuring(const std::function<void()>& begin, const std::function<bool()>& isOver, ExitSpread spread = {});

private:
    void ExitAfter(const std::function<void()>& begin, int frames);
};

}  // namespace plinth::danji
