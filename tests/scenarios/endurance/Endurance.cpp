/*
 * Holds the steps that endurance scenarios share: making requests fail, backing out of the module,
 * and ending it at chosen moments. ExitDuring measures how long an activity lasts and then repeats
 * it with exits at different frames, each through ExitAfter, which leaves no module behind. The
 * activity passed in must therefore launch the module itself.
 */
#include "tests/scenarios/endurance/Endurance.h"

#include "danji/camera/IDanjiCameraController.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace plinth::danji {

using namespace testing;

// Only the variable's presence counts, so even PLINTH_SOAK=0 asks for the long forms.
bool IsSoak() {
    return std::getenv("PLINTH_SOAK") != nullptr;
}

void PrintTo(Failure failure, std::ostream* out) {
    *out << NameOf(failure);
}

sample::Fault FaultOf(Failure failure) {
    switch (failure) {
    case Failure::ServerError: return sample::Fault::Status(500);
    case Failure::CutConnection: return sample::Fault::Truncate();
    case Failure::Garbage: return sample::Fault::Body("PK\x03\x04\xff\xfe<html>{\"data\": [");
    }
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

    // Sixty presses at 0.6 seconds make about 36 seconds before it gives up. The screen is looked
    // at before the count, so a question that comes after the last press still ends the loop well.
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
    // A second exit, one more frame and an idle call give a finished module the chance to repeat
    // itself; the counts below show that it did not. The driver must still exist, as Heard reads
    // its events.
    app.Send("unity", "exit");
    app.RunFrame();
    host::Check(plinth_idle(app.Module(), 0.01));
    EXPECT_THAT(Heard(), AllOf(Contains("will-unload").Times(1), Contains("quit").Times(1)));
    EXPECT_EQ(Heard().back(), "quit");
}

void Endurance::ExitDuring(const std::function<void()>& begin, const std::function<bool()>& isOver, ExitSpread spread) {
    constexpr int SpreadExits = 12;
    if (!IsSoak())
        return ExitAfter(begin, spread.shortFormFrame);

    begin();
    int frames = 0;
    // Each look at isOver adds one, so the count stands for the length of the activity in the loop
    // below.
    WaitUntil([&] { return frames++, isOver(); }, "the end");
    // With 120 frames and everyFrameUntil at 3, exits come at 0, 1, 2 and 3, then every 11 frames:
    // 14, 25 and so on to 113. The added 1 keeps the step above zero when frames is less than
    // SpreadExits.
    for (int frame = 0; frame <= frames; frame += frame < spread.everyFrameUntil ? 1 : 1 + frames / SpreadExits) {
        ExitAfter(begin, frame);

        // A host may also destroy the module without a word.
        begin();
        Frames(frame);
        DestroyModule();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "destroyed at frame " << frame;
    }
}

void Endurance::ExitAfter(const std::function<void()>& begin, int frames) {
    SCOPED_TRACE(fmt::format("exit at frame {}", frames));
    begin();
    Frames(frames);
    Send("unity", "exit");
    ExpectOrderlyExit();
    DestroyModule();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace plinth::danji
