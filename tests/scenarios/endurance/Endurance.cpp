#include "tests/scenarios/endurance/Endurance.h"

#include "danji/camera/IDanjiCameraController.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace plinth::danji {

using namespace testing;

bool IsSoak() {
    return std::getenv("PLINTH_SOAK") != nullptr;
}

Ref<IDanjiCameraController> Endurance::SceneCamera() {
    return Service<Scenes>().FindComponent<IDanjiCameraController>();
}

bool Endurance::Shows(std::string_view text) {
    return Value(VisibleTexts(), Contains(HasSubstr(std::string(text))));
}

void Endurance::BackOut() {
    // Presses during a flight do nothing, and a page answers in its own time.
    constexpr int MostPresses = 60;
    constexpr double SecondsBetweenPresses = 0.6;

    for (int presses = 0; !HasExited() && !Shows(ExitQuestion); presses++) {
        if (presses == MostPresses)
            throw host::DriverError("Back leads nowhere from " + host::ToLine(VisibleTexts()));
        Send("unity", "back");
        Seconds(SecondsBetweenPresses);
    }
}

void Endurance::ExpectOrderlyExit() {
    EXPECT_EQ(WaitExit(), 0);

    host::HostApp& app = Drive().App();
    app.Send("unity", "exit");
    app.RunFrame();
    host::Check(plinth_idle(app.Module(), 0.01));
    EXPECT_THAT(Heard(), AllOf(Contains("will-unload").Times(1), Contains("quit").Times(1)));
    EXPECT_EQ(Heard().back(), "quit");
}

}  // namespace plinth::danji
