/*
 * Lets the random monkey loose on a complex, in rounds, and checks that nothing breaks and that
 * back still leads out. Each round plays some actions, backs out, and then either finds the module
 * gone, checks its exit and launches again, or finds it running and makes sure that the complex
 * still takes a drag. The monkey and the action count outlive the launches, so the trail in a
 * failure's message may reach back into an earlier one.
 */
#include "tests/scenarios/endurance/Monkey.h"

#include "danji/camera/IDanjiCameraController.h"
#include "engine/system/Screen.h"
#include "tests/scenarios/endurance/Endurance.h"

namespace plinth::danji {
namespace {

using namespace testing;

// The part of a launch that stays fixed for a whole test; theme, entrance and memory are rolled
// anew at each launch.
struct Outing {
    const char* name;
    const char* danjiId;
    bool useWebview;
    const char* token = "";
    bool verified = false;
};

// The name also becomes the end of the test's name, so it must be unique and hold only letters and
// digits.
void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

// The short form plays only the first, so the order matters.
constexpr Outing Outings[] = {
    {"Small", "1002", false},
    {"SmallWithPages", "1002", true},
    {"SmallLoggedIn", "1002", true, "token", true},
    {"Showcase", "1001", false},
    {"ShowcaseUnverified", "1001", true, "token"},
    {"Sparse", "1003", false},
    {"Odd", "1004", false},
    {"OddWithPages", "1004", true},
};

/// --gtest_random_seed gives another monkey.
class MonkeyAtLarge : public Endurance, public WithParamInterface<Outing> {
protected:
    void LaunchAnyhow() {
        const std::map<std::string, std::string> entrances[] = {
            {}, {}, {}, {{"dong_id", "101동"}}, {{"dong_id", "101동"}, {"ho_id", "402호"}}};
        const Outing& outing = GetParam();
        // The rolls happen in the order of the fields. Memory comes out as 2000, 4000 or 8000.
        LaunchSpec spec{.danjiId = outing.danjiId,
                        .theme = monkey.Roll(2) ? "hestara" : "norvale",
                        .options = entrances[monkey.Roll(std::size(entrances))],
                        .memoryMb = 2000 << monkey.Roll(3)};
        spec.options["useWebview"] = outing.useWebview ? "true" : "false";
        spec.options["pinpoint"] = User(outing.token, outing.verified);
        Launch(spec);
        Drive().drawsTextures = false;
        WaitMessage("plinthLoaded");
    }

    void Play(int actions) {
        // Replies then come at any moment; the short form waits for them, and so goes the same way each time.
        if (IsSoak())
            Drive().outsideWorkSeconds = HurriedSeconds;
        // Stops early once the module has exited, and counts only the actions done, so the rest is
        // left for later rounds.
        for (int action = 0; action < actions && !HasExited(); action++, actionsDone++) {
            // Left to itself, it would leave every few seconds.
            if (Shows(ExitQuestion) && monkey.Roll(10) > 0)
                Back();
            monkey.Act(Drive());
            // Checked after every action, so the trail of a failure ends with the action that
            // showed it.
            ASSERT_THAT(TakeErrors(), IsEmpty());
            // There may be no camera, as after an exit; such an action is not counted under any
            // view.
            if (const auto camera = SceneCamera()) {
                ASSERT_TRUE(IsFinite(camera->Position()) && IsFinite(camera->Forward()));
                actionsByView[NameOf(camera->GetState())]++;
            }
        }
        // The checks that close the round get a whole frame's time again.
        Drive().outsideWorkSeconds = host::Driver::FrameSeconds;
    }

    /// Nothing may be left over the complex that takes its touches.
    void ExpectTheComplexToAnswer() {
        // The intro asks the same question, and may end in a building or a unit.
        TapText("취소");
        // The monkey may have left the screen at any of its sizes.
        Resize(LaunchSpec().size);
        WaitUntil([] { return SceneCamera()->GetState() >= DanjiCameraState::DanjiView; }, "the intro to end");
        Seconds(1);
        BackOut();
        TapText("취소");
        Seconds(1);
        WaitFor(DanjiCameraState::DanjiView);

        // From many places, since a title takes the touches that land on it.
        const Vec3 before = SceneCamera()->Position();
        // Ends as soon as a drag has moved the camera, which must be at rest before, or its own
        // motion would pass for an answer. The starts run from a tenth of the width and 0.4 of the
        // height to 0.82 and 0.76 at the tenth try.
        for (int tries = 0; SceneCamera()->Position() == before; tries++) {
            ASSERT_LT(tries, 10) << "No drag gets past " << host::ToLine(VisibleTexts());
            const Vec2 from = Screen::Size() * Vec2{0.1f + 0.08f * tries, 0.4f + 0.04f * tries};
            Drive().Drag(from, from + Vec2(30, 0));
        }
    }

    void PlayRound(int actions) {
        // A fatal failure in a helper ends only that helper, so it has to be passed on here.
        ASSERT_NO_FATAL_FAILURE(Play(actions));
        if (monkey.Roll(4) == 0)
            Send("unity", "exit");
        BackOut();
        // An exit that the monkey has set off takes a moment.
        Seconds(1);
        // The module keeps running, and the next round goes on in the same launch.
        if (!HasExited())
            return ExpectTheComplexToAnswer();

        ExpectOrderlyExit();
        ASSERT_THAT(TakeErrors(), IsEmpty());
        LaunchAnyhow();
    }

    static constexpr double HurriedSeconds = 0.004;

    // Without the flag the seed is 0, so plain runs roll alike.
    Monkey monkey{static_cast<unsigned>(GTEST_FLAG_GET(random_seed)), [this](IVec2 size) { Resize(size); }};
    int actionsDone = 0;
    std::map<std::string_view, int> actionsByView;
};

TEST_P(MonkeyAtLarge, BreaksNothingAndBackAlwaysLeadsOut) {
    constexpr int LongestRound = 150;
    // The long form shares its actions among the eight outings, 2500 each.
    const int actions = IsSoak() ? 20'000 / std::size(Outings) : 150;

    LaunchAnyhow();
    while (actionsDone < actions) {
        // A round has 1 to 150 actions, but no more than are left: with 2450 of 2500 done, at most
        // 50. An exception becomes a failure here, so that the next check can add the trail to it.
        EXPECT_NO_THROW(PlayRound(std::min(1 + monkey.Roll(LongestRound), actions - actionsDone)));
        ASSERT_FALSE(HasFailure()) << "After " << actionsDone << " actions, of which the last were:\n"
                                   << monkey.Trail();
    }
    std::cout << "Actions by view: " << PrintToString(actionsByView) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyAtLarge, ValuesIn(Outings, IsSoak() ? std::end(Outings) : Outings + 1),
                         PrintToStringParamName());

}  // namespace
}  // namespace plinth::danji
