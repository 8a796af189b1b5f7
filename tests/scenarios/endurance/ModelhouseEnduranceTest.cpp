#include "tests/scenarios/endurance/ModelhouseEndurance.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Scenes.h"
#include "engine/web/WebView.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "modelhouse/walkthrough/ModelhouseInteraction.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "tests/scenarios/endurance/Monkey.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {
namespace {

using namespace testing;
using modelhouse::ModelhouseState;
using sample::Fault;

class FailedModelhouseRequest : public ModelhouseEndurance, public WithParamInterface<Failure> {
protected:
    /// They run side by side, so a request is known by its address rather than by its turn.
    std::set<std::string> RequestsOfALaunch() {
        OpenWithoutCache();
        ExpectAWorkingTour();
        std::set<std::string> paths;
        for (const sample::Request& request : service.Requests())
            paths.insert(request.path);
        return paths;
    }

    /// Gives the way out that the user is left with; none once the character choice has come.
    std::optional<std::string> WaitForTheOutcome() {
        std::optional<std::string> way;
        const auto settled = [&] {
            for (const char* text : {"종료", "다시 시도"})
                if (Shows(text))
                    return way = text, true;
            return State() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0").has_value();
        };
        WaitUntil(settled, "the character choice or a way out");
        return way;
    }

    void LaunchWithout(const std::string& path) {
        service.ForgetRequests();
        service.Inject(path, FaultOf(GetParam()));
        OpenWithoutCache();
        Drive().patienceSeconds = 300;  // A server error is tried again for a minute.
        const std::optional<std::string> way = WaitForTheOutcome();
        std::cout << path << ": " << way.value_or("the tour") << std::endl;

        if (way) {
            TapText(*way);
            if (*way == "다시 시도") {
                service.Heal();
                TakeErrors();
                ExpectAWorkingTour();
            } else {
                ExpectOrderlyExit();
            }
        } else {
            ExpectAWorkingTour();
        }
        service.Heal();
        EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("MissingReference"))));

        // Nothing that went wrong may have been kept for the next run.
        DestroyModule();
        Open();
        ExpectAWorkingTour();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
};

TEST_P(FailedModelhouseRequest, EndsInATourOrAWayOutAndIsForgottenOnceHealed) {
    const std::set<std::string> shortForms[] = {
        {"/modelhouse/101"}, {"/strings/download"}, {"/modelhouse/101.hash", "/event_images/event_exit.png"}};
    for (const std::string& path : IsSoak() ? RequestsOfALaunch() : shortForms[static_cast<int>(GetParam())]) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(LaunchWithout(path));
        service.Heal();
        TakeErrors();
    }
}

// A refused or lost request leaves the form open with its reason and a way out, and a second try goes through.
TEST_P(FailedModelhouseRequest, LeavesTheFormOpenWithAReasonAndAWayOut) {
    Open();
    Drive().patienceSeconds = 300;  // A server error is tried again for a minute.
    EnterTheTour();
    service.Inject("/pre_consulting", FaultOf(GetParam()));
    SendTheForm();
    WaitText("신청하지 못했어요");
    service.Heal();
    TapText("다음에 할게요");
    Seconds(1);

    SendTheForm();
    WaitText("신청 완료");
    EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("MissingReference"))));
    BackToTheExitPopup();
    TapText(ExitQuestion);
    ExpectOrderlyExit();
}

INSTANTIATE_TEST_SUITE_P(Endurance, FailedModelhouseRequest,
                         Values(Failure::ServerError, Failure::CutConnection, Failure::Garbage),
                         PrintToStringParamName());

class SuddenModelhouseExit : public ModelhouseEndurance {
protected:
    void ExitDuring(const std::function<void()>& begin, const std::function<bool()>& isOver) {
        Endurance::ExitDuring(begin, isOver, {.shortFormFrame = 2});
    }

    static bool AvatarIsIdle() {
        return Service<Scenes>()
            .Find("ModelhousePlayerController/Player")
            ->Require<modelhouse::ModelhousePlayer>()
            .IsIdle();
    }

    void ComeToTheChoice() {
        Open();
        WaitUntil([] { return State() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0"); },
                  "the character choice");
    }
};

TEST_F(SuddenModelhouseExit, WhileLoading) {
    ExitDuring([&] { OpenWithoutCache(); }, [] { return State() == ModelhouseState::CharacterSelect; });
}

TEST_F(SuddenModelhouseExit, AtTheCharacterChoice) {
    ExitDuring([&] { ComeToTheChoice(); }, [] { return host::PlaceOfObject("Dot_1").has_value(); });
}

TEST_F(SuddenModelhouseExit, InTheFadeAndTheTour) {
    constexpr int TourFrames = 60;
    const auto enter = [&] {
        ComeToTheChoice();
        Seconds(1);
        TapText("입장하기");
    };
    ExitDuring(enter, [] { return State() == ModelhouseState::MetaMain; });
    ExitDuring(
        [&] {
            enter();
            Drive().WaitState("MetaMain");
        },
        [count = 0]() mutable { return ++count > TourFrames; });
}

TEST_F(SuddenModelhouseExit, OnAWalk) {
    const auto walk = [&] {
        Open();
        StartWalking();
        TapText("다음 공간");
        WaitUntil([] { return !AvatarIsIdle(); }, "the walk");
    };
    ExitDuring(walk, [] { return AvatarIsIdle(); });
}

class SuddenModelhouseExitAtAnExhibit : public SuddenModelhouseExit, public WithParamInterface<Exhibit> {};

// From the beacon's start to its screen at rest, and on through it.
TEST_P(SuddenModelhouseExitAtAnExhibit, AsItOpensAndOnThroughIt) {
    constexpr int ScreenFrames = 90;
    const Exhibit& exhibit = GetParam();
    const auto open = [&] {
        Open();
        StartWalking();
        if (exhibit.beacon)
            UseBeacon(exhibit.beacon);
        else
            exhibit.steps.front()(Drive());
    };
    ExitDuring(open, [count = 0]() mutable { return ++count > ScreenFrames; });
    ExitDuring(
        [&] {
            open();
            for (const auto& step : exhibit.steps | std::views::drop(exhibit.beacon ? 0 : 1))
                step(Drive());
        },
        [count = 0]() mutable { return ++count > ScreenFrames; });
}

// Each takes as long as a whole scenario does, so they run side by side.
INSTANTIATE_TEST_SUITE_P(Endurance, SuddenModelhouseExitAtAnExhibit, ValuesIn(Exhibits()),
                         [](const TestParamInfo<Exhibit>& info) { return std::string(info.param.name); });

TEST_F(SuddenModelhouseExit, InTheResortsNight) {
    const auto night = [&] {
        Open();
        StartWalking();
        UseBeacon("ResortBeacon");
        Exhibits()[1].steps.front()(Drive());
        TapObject("tutorial");
        TapObject("toggle_daynight");
    };
    ExitDuring(night,
               [] { return !Service<Scenes>().FindComponent<modelhouse::ModelhouseResortVRUI>()->IsClockRunning(); });
}

/// --gtest_random_seed gives another monkey.
class ModelhouseMonkey : public ModelhouseEndurance {
protected:
    /// Each launch draws only the frames that are looked at.
    ModelhouseMonkey() { drawsTextures = false; }

    void Play(int actions) {
        for (int action = 0; action < actions && !HasExited(); action++, actionsDone++) {
            // Left to itself, it would leave every few seconds.
            if (Shows(ExitQuestion) && monkey.Roll(10) > 0)
                Send("unity", "back");
            // Beacons are hard to hit at random, and lead to the viewers.
            if (monkey.Roll(BeaconOdds) == 0)
                TapABeacon();
            // A page on show keeps every frame to real time for its pictures, which the monkey seldom looks at; the
            // loads and the transfers still have theirs.
            Drive().outsideWorkSeconds = ExhibitShown() == " Page" ? PageWorkSeconds : host::Driver::FrameSeconds;
            monkey.Act(Drive());
            ASSERT_THAT(TakeErrors(), IsEmpty());
            if (const std::optional state = State())
                actionsByState[fmt::format("{}{}", NameOf(*state), ExhibitShown())]++;
            ASSERT_TRUE(AvatarIsOnTheMesh()) << "after " << monkey.Trail();
        }
    }

    /// Back leads to the exit popup from wherever the monkey has left the model house, once it has come up.
    void PlayRound(int actions) {
        ASSERT_NO_FATAL_FAILURE(Play(actions));
        Seconds(1);
        if (!HasExited() && State() >= ModelhouseState::CharacterSelect) {
            Resize(LaunchSpec().size);
            BackToTheExitPopup();
            if (monkey.Roll(3) > 0)
                return TapText("돌아가기");
            TapText(ExitQuestion);
        } else if (!HasExited()) {
            return;
        }
        ExpectOrderlyExit();
        ASSERT_THAT(TakeErrors(), IsEmpty());
        Open();
    }

    /// As a tap on its bubble, which walks the avatar there or opens the beacon's screen. A screen or a page over the
    /// tour hides every bubble.
    void TapABeacon() {
        if (!Engine::Exists())
            return;
        if (const auto hud = Service<Scenes>().FindComponent<modelhouse::ModelhouseMainUI>();
            !hud || !host::PlaceOf(hud->Object()))
            return;
        const std::vector beacons = Service<Scenes>().FindComponents<modelhouse::ModelhouseInteraction>();
        if (beacons.empty())
            return;
        modelhouse::ModelhouseInteraction& beacon = *beacons[monkey.Roll(beacons.size())];
        monkey.Do("tap beacon " + beacon.Object().Name(), [&] { beacon.OnUIClick(); });
    }

    /// The name of the exhibit screen on show, after a space.
    static std::string ExhibitShown() {
        const auto shown = []<class Screen>(std::type_identity<Screen>) {
            const Ref<Screen> screen = Service<Scenes>().FindComponent<Screen>();
            return screen && screen->IsVisible();
        };
        using namespace modelhouse;
        if (shown(std::type_identity<ModelhouseObjectVRUI>()))
            return " ObjectVR";
        if (shown(std::type_identity<ModelhouseResortVRUI>()))
            return " Resort";
        if (shown(std::type_identity<ModelhouseWebViewUI>()) || shown(std::type_identity<ModelhouseChatbotWebViewUI>()))
            return " Page";
        if (shown(std::type_identity<VimeoFullScreenUI>()))
            return " Videos";
        return "";
    }

    /// The screens and pages on show, for a failure's message.
    static std::string OnShow() {
        if (!Engine::Exists())
            return "no module";
        std::vector<std::string> shown;
        for (const Ref<ScreenUI>& screen : Service<Scenes>().FindComponents<ScreenUI>())
            if (screen->IsVisible())
                shown.push_back(screen->Object().Name());
        for (const Ref<WebView>& page : Service<Scenes>().FindComponents<WebView>())
            if (page->IsVisible())
                shown.push_back(fmt::format("page {} over {} {} to {} {}", page->Object().Path(), page->Area().min.x,
                                            page->Area().min.y, page->Area().max.x, page->Area().max.y));
        return fmt::format("{}", fmt::join(shown, ", "));
    }

    static constexpr int BeaconOdds = 12;
    static constexpr double PageWorkSeconds = 0.004;

    /// Or there is no avatar yet.
    static bool AvatarIsOnTheMesh() {
        // Over the mesh and at most this far from it; the feet stand on the floor, not on the mesh.
        constexpr Vec3 Reach{0.05f, 0.5f, 0.05f};
        const Ref<SceneObject> avatar = Engine::Exists() ? Service<Scenes>().Find(AvatarPath) : nullptr;
        const std::shared_ptr<NavMesh>& surface = Service<NavigationSystem>().Surface();
        return !avatar || !surface || surface->Nearest(avatar->Position(), Reach).has_value();
    }

    static constexpr const char* AvatarPath = "ModelhousePlayerController/Player";

    Monkey monkey{static_cast<unsigned>(GTEST_FLAG_GET(random_seed)), [this](IVec2 size) { Resize(size); }};
    int actionsDone = 0;
    std::map<std::string, int> actionsByState;
};

TEST_F(ModelhouseMonkey, BreaksNothingKeepsTheAvatarOnItsFloorAndBackAlwaysLeadsToTheExitPopup) {
    constexpr int LongestRound = 150;
    const int actions = IsSoak() ? 20'000 : 150;

    constexpr int ActionsBetweenReports = 1000;
    const auto start = std::chrono::steady_clock::now();
    Open();
    for (int reported = 0; actionsDone < actions;) {
        EXPECT_NO_THROW(PlayRound(std::min(1 + monkey.Roll(LongestRound), actions - actionsDone)));
        ASSERT_FALSE(HasFailure()) << "After " << actionsDone << " actions, of which the last were:\n"
                                   << monkey.Trail() << "\nOn show: " << OnShow();
        // The long form takes most of an hour; the count shows how far it has come, and how fast.
        if (IsSoak() && actionsDone / ActionsBetweenReports > reported) {
            reported = actionsDone / ActionsBetweenReports;
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            std::cout << fmt::format("{} actions in {:.0f} s", actionsDone, taken.count()) << std::endl;
        }
    }
    std::cout << "Actions by state: " << PrintToString(actionsByState) << "\n";
}

TEST_F(SuddenModelhouseExit, WithTheFormPending) {
    service.Inject("/pre_consulting", Fault::Stall(std::chrono::milliseconds(500)));
    const auto send = [&] {
        Open();
        EnterTheTour();
        SendTheForm();
    };
    ExitDuring(send, [&] { return Shows("신청 완료"); });
}

}  // namespace
}  // namespace plinth::danji
