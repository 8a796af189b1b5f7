#include "engine/assets/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"

#include "tests/scenarios/Viewer.h"
#include <fstream>

namespace plinth {

namespace {

using namespace testing;

class Modelhouse : public Viewer {
protected:
    void Open(std::string id = "101") {
        const std::string analytics = Json{
            {"hauth", ""},
            {"region", "us-east-1"},
            {"appId", "app"},
            {"identityPoolId", "pool"},
            {"identityPoolRegion",
             "us-east-1"}}.dump();
        Launch({.mode = "Modelhouse",
                .options = {{"modelhouse_id", std::move(id)}, {"campaign_id", "5001"}, {"pinpoint", analytics}}});
    }

    bool WasRecorded(std::string_view text) {
        return std::ranges::any_of(service.Requests("/events"), [&](const sample::Request& request) {
            return Json::parse(request.body).dump().find(text) != std::string::npos;
        });
    }

    void WaitFor(std::string_view state) { Drive().WaitState(state); }
    void Back() { Drive().PressKey("Escape"); }
    long Count(std::string_view heard) { return std::ranges::count(Heard(), heard); }

    void EnterTheTour() {
        Open();
        WaitText("입장하기");
        TapText("입장하기");
        WaitFor("MetaMain");
        WaitText("화면을 누르면 시작해요");
        Seconds(2);
        TapText("화면을 누르면 시작해요");
        Seconds(0.5);
    }
    static Ref<SceneObject> Avatar() { return Service<Scenes>().Find("ModelhousePlayerController/Player"); }
    /// Where the tour's camera shows a point of the scene, counted from the top as the driver counts.
    static Vec2 OnScreen(Vec3 world) {
        const Camera& camera = Service<Scenes>().Find("ModelhouseCameraController")->Require<Camera>();
        const Vec3 screen = camera.WorldToScreen(world);
        return {screen.x, float(camera.PixelSize().y) - screen.y};
    }
    /// With PLINTH_PICTURES naming a folder, leaves the screen there for a person to look at.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("PLINTH_PICTURES"))
            std::ofstream(fmt::format("{}/{}.png", folder, name), std::ios::binary) << Drive().Screenshot().EncodePng();
    }
};

}  // namespace

TEST_F(Modelhouse, OneThatCannotBeHadEndsOnAScreenWithAWayOut) {
    for (const char* id : {"../1", "1?x", "999"}) {
        Open(id);
        WaitText("모델하우스를 열 수 없어요");
        TapText("종료");
        EXPECT_EQ(WaitExit(), 0) << id;
    }
    std::vector<std::string> asked;
    for (const sample::Request& request : service.Requests())
        if (request.target.find("modelhouse") != std::string::npos)
            asked.push_back(request.target);
    EXPECT_THAT(asked, AllOf(Not(IsEmpty()), Each(HasSubstr("/modelhouse/999"))));
}

TEST_F(Modelhouse, TheSecondCharacterChosenEntersTheTourBehindAWhiteFadeAndTheTourLeavesCleanly) {
    Open();
    WaitText("입장하기");
    TapObject("Dot_1");
    Seconds(1);
    TapText("입장하기");
    Seconds(1.2);
    WaitFor("CharacterSelect");
    WaitFor("MetaMain");
    EXPECT_TRUE(Service<Scenes>().Find("ModelhousePlayerController/Player"));
    EXPECT_FALSE(Service<Preferences>().HasKey("modelhouse_player"));
    WaitUntil([&] { return WasRecorded("캐릭터_2"); }, "the choice's analytics");
    EXPECT_TRUE(WasRecorded("입장하기"));

    Back();
    TapText("종료하기");
    EXPECT_EQ(WaitExit(), 0);
    EXPECT_EQ(Count("will-unload"), 1);
}

TEST_F(Modelhouse, LeavingFromTheCharacterChoiceIsCleanAndItOpensAgain) {
    Open();
    WaitFor("CharacterSelect");
    WaitText("입장하기");
    Back();
    TapText("돌아가기");
    Back();
    TapText("종료하기");
    EXPECT_EQ(WaitExit(), 0);
    EXPECT_EQ(Count("will-unload"), 1);

    Open();
    WaitFor("CharacterSelect");
    WaitText("입장하기");
}

TEST_F(Modelhouse, TheTourWalksOnToTheNextZoneAndItsDragWalksAwayFromTheCamera) {
    Open();
    WaitText("입장하기");
    TapText("입장하기");
    WaitFor("MetaMain");
    WaitText("화면을 누르면 시작해요");
    Seconds(2);
    TapText("화면을 누르면 시작해요");
    Seconds(0.5);

    const auto avatar = [] { return Service<Scenes>().Find("ModelhousePlayerController/Player"); };
    const Vec3 start = avatar()->Position();
    // The driver counts from the top.
    Drive().Drag({540, 620}, {540, 500});
    Seconds(0.5);
    // The camera looks north.
    EXPECT_GT(avatar()->Position().z, start.z + 0.05f);

    TapText("다음 공간");
    WaitUntil([&] { return WasRecorded("다음이동"); }, "the walk to the next zone");
    WaitUntil([&] { return Distance(avatar()->Position(), Vec3(-16.2f, 0, -0.4f)) < 0.5f; }, "arrival in the flat");
    Seconds(4);
    EXPECT_TRUE(Service<Scenes>().Find("ModelhousePlayerController/MoveToPathObject/SplinePath"));
    TakeErrors();
}

TEST_F(Modelhouse, AGuideGreetsAtTheDoorAndATappedBeaconWalksTheAvatarUpAndUnfoldsItsTitle) {
    EnterTheTour();
    const auto greeted = [&] {
        return std::ranges::any_of(VisibleTexts(), [](const std::string& text) {
            return text.starts_with("어서 오세요") || text.starts_with("분양 소식은") ||
                   text.starts_with("궁금한 곳의");
        });
    };
    WaitUntil(greeted, "the guide's line");
    Picture("guide");
    Resize({1080, 2340});
    Seconds(1);
    Picture("guide-tall");

    const Vec3 beacon = Service<Scenes>().Find("BeaconInteractionsRoot/ObjectVRBeacon")->Position();
    // On the model itself.
    Tap(OnScreen(beacon + Vec3(0, 0.5f, 0)));
    WaitText("타입별 세대 보기");
    WaitUntil([&] { return Distance(Avatar()->Position(), Vec3(0, 0, -1.3f)) < 0.1f; }, "arrival at the beacon");
    Seconds(1);
    Picture("beacon-tall");
    Resize({540, 960});
    Seconds(1);
    Picture("beacon");
    TakeErrors();
}

TEST_F(Modelhouse, TheLauncherHasItsTab) {
    Launch({.mode = "None"});
    TapText("Modelhouse");
    TapObject("ModelhouseIdInput");
    Type("999");
    TapText("시작");
    WaitText("모델하우스를 열 수 없어요");
}

}  // namespace plinth
