#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Scenes.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/core/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "tests/scenarios/endurance/Endurance.h"
#include "tests/scenarios/endurance/Monkey.h"

namespace plinth::danji {
namespace {

using namespace testing;
using modelhouse::ModelhouseState;
using sample::Fault;

enum class Failure { ServerError, CutConnection, Garbage };

constexpr auto EnumNames(Failure) {
    return std::array{"ServerError", "CutConnection", "Garbage"};
}

void PrintTo(Failure failure, std::ostream* out) {
    *out << NameOf(failure);
}

Fault FaultOf(Failure failure) {
    switch (failure) {
    case Failure::ServerError: return Fault::Status(500);
    case Failure::CutConnection: return Fault::Truncate();
    case Failure::Garbage: return Fault::Body("PK\x03\x04\xff\xfe<html>{\"data\": [");
    }
}

/// The model house, mistreated.
class ModelhouseEndurance : public Endurance {
protected:
    static constexpr const char* ExitQuestion = "종료하기";

    void Open() { Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}}}); }

    void OpenWithoutCache() {
        DestroyModule();
        std::filesystem::remove_all(folder.Path() / "state");
        Open();
    }

    static std::optional<ModelhouseState> State() {
        if (!Engine::Exists())
            return std::nullopt;
        const auto hud = Service<Scenes>().FindComponent<modelhouse::ModelhouseMainUI>();
        return hud ? std::optional(hud->Manager().state()) : std::nullopt;
    }

    /// Chooses, enters, and leaves by the exit popup, to which back leads.
    void ExpectAWorkingTour() {
        EnterTheTour();
        BackToTheExitPopup();
        TapText(ExitQuestion);
        ExpectOrderlyExit();
    }

    void BackToTheExitPopup() {
        for (int presses = 0; !Shows(ExitQuestion); presses++) {
            if (presses == MostBackPresses)
                throw host::DriverError("Back leads nowhere from " + host::ToLine(VisibleTexts()));
            Send("unity", "back");
            Seconds(0.6);
        }
    }

    /// From the tour, by the exit popup's button below, with a number and all the consents.
    void SendTheForm() {
        BackToTheExitPopup();
        TapObject("bottom_button");
        Seconds(1);
        TapObject("phone_input");
        Type("01012345678");
        TapObject("all_terms_toggle");
        TapObject("popup_confirm_button");
    }

    void EnterTheTour() {
        WaitUntil([] { return State() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0"); },
                  "the character choice");
        Seconds(1);
        TapText("입장하기");
        Drive().WaitState("MetaMain");
        Seconds(2);
    }

    static constexpr int MostBackPresses = 20;
};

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
    /// Exits at frames spread from `begin` until `isOver`; the short form only once, early.
    void ExitDuring(const std::function<void()>& begin, const std::function<bool()>& isOver) {
        constexpr int SpreadExits = 12, ShortFormFrame = 2;
        if (!IsSoak())
            return ExitAfter(begin, ShortFormFrame);

        begin();
        int frames = 0;
        WaitUntil([&] { return frames++, isOver(); }, "the end");
        for (int frame = 0; frame <= frames; frame += 1 + frames / SpreadExits) {
            ExitAfter(begin, frame);

            // A host may also destroy the module without a word.
            begin();
            Frames(frame);
            DestroyModule();
            EXPECT_THAT(TakeErrors(), IsEmpty()) << "destroyed at frame " << frame;
        }
    }

    void ComeToTheChoice() {
        Open();
        WaitUntil([] { return State() == ModelhouseState::CharacterSelect && host::PlaceOfObject("Dot_0"); },
                  "the character choice");
    }

private:
    void ExitAfter(const std::function<void()>& begin, int frames) {
        SCOPED_TRACE(fmt::format("exit at frame {}", frames));
        begin();
        Frames(frames);
        Send("unity", "exit");
        ExpectOrderlyExit();
        DestroyModule();
        EXPECT_THAT(TakeErrors(), IsEmpty());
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

/// --gtest_random_seed gives another monkey.
class ModelhouseMonkey : public ModelhouseEndurance {
protected:
    void Play(int actions) {
        for (int action = 0; action < actions && !HasExited(); action++, actionsDone++) {
            // Left to itself, it would leave every few seconds.
            if (Shows(ExitQuestion) && monkey.Roll(10) > 0)
                Send("unity", "back");
            monkey.Act(Drive());
            ASSERT_THAT(TakeErrors(), IsEmpty());
            if (const std::optional state = State())
                actionsByState[NameOf(*state)]++;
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
    std::map<std::string_view, int> actionsByState;
};

TEST_F(ModelhouseMonkey, BreaksNothingKeepsTheAvatarOnItsFloorAndBackAlwaysLeadsToTheExitPopup) {
    constexpr int LongestRound = 150;
    const int actions = IsSoak() ? 20'000 : 150;

    Open();
    Drive().drawsTextures = false;
    while (actionsDone < actions) {
        EXPECT_NO_THROW(PlayRound(std::min(1 + monkey.Roll(LongestRound), actions - actionsDone)));
        ASSERT_FALSE(HasFailure()) << "After " << actionsDone << " actions, of which the last were:\n"
                                   << monkey.Trail();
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
