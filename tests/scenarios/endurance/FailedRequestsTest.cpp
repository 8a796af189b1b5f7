#include "danji/camera/IDanjiCameraController.h"
#include "hosts/driver/ScreenProbe.h"
#include "tests/scenarios/endurance/Endurance.h"

namespace plinth::danji {
namespace {

using namespace testing;
class FailedRequest : public Endurance, public WithParamInterface<Failure> {
protected:
    void LaunchWithoutCache() {
        DestroyModule();
        std::filesystem::remove_all(folder.Path() / "state");
        LaunchAgain();
    }

    void LaunchAgain() {
        Launch({.danjiId = "1002", .options = {{"pinpoint", User("", false)}}, .memoryMb = 8000});
        Drive().patienceSeconds = 300;  // A server error is tried again for a minute, and some requests are made twice.
    }

    /// They run side by side, so a request is known by its address rather than by its turn.
    std::set<std::string> RequestsOfALoad() {
        LaunchWithoutCache();
        ExpectAWorkingScene();

        std::set<std::string> addresses;
        for (const sample::Request& request : service.Requests())
            addresses.insert(request.Field("distance").empty() ? request.path : request.target);
        return addresses;
    }

    void ExpectAWorkingScene() {
        WaitFor(DanjiCameraState::DanjiView);
        TapText("101동");
        WaitFor(DanjiCameraState::DongView);
        Enter("301호");
        BackOut();
        TapText("그만보기");
        ExpectOrderlyExit();
    }

    /// The button that the user is left with; none in a scene that has come up.
    std::optional<std::string> WaitForTheOutcome() {
        std::optional<std::string> button;
        const auto settled = [&] {
            for (const char* name : {"RetryButton", "btn2"})
                if (host::PlaceOfObject(name))
                    return button = name, true;
            return SceneCamera() && SceneCamera()->GetState() == DanjiCameraState::DanjiView;
        };
        WaitUntil(settled, "a scene or a way out");
        return button;
    }

    void LoadWithout(const std::string& address) {
        service.ForgetRequests();
        service.Inject(address, FaultOf(GetParam()));
        LaunchWithoutCache();
        const std::optional<std::string> button = WaitForTheOutcome();
        std::cout << address << ": " << button.value_or("the scene") << std::endl;

        if (button == "RetryButton") {
            service.Heal();
            TakeErrors();
            TapObject(*button);
        } else {
            if (button) {
                TapObject(*button);
                ExpectOrderlyExit();
            } else {
                ExpectAWorkingScene();
            }
            EXPECT_TRUE(IsSoak() || !service.Requests(address).empty());

            // Nothing that went wrong may have been kept for the next run.
            service.Heal();
            EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("MissingReference"))));
            LaunchAgain();
        }
        ExpectAWorkingScene();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
};

TEST_P(FailedRequest, EndsInASceneOrAWayOutAndIsForgottenOnceHealed) {
    const std::set<std::string> shortForms[] = {{"/danji/1002"}, {"/dong/1002101/ho"}, {"/around?distance=1"}};
    for (const std::string& address : IsSoak() ? RequestsOfALoad() : shortForms[static_cast<int>(GetParam())]) {
        SCOPED_TRACE(address);
        EXPECT_NO_THROW(LoadWithout(address));
        service.Heal();
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, FailedRequest,
                         Values(Failure::ServerError, Failure::CutConnection, Failure::Garbage),
                         PrintToStringParamName());

}  // namespace
}  // namespace plinth::danji
