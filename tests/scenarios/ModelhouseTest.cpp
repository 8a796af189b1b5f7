#include "engine/assets/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "tests/scenarios/Viewer.h"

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

TEST_F(Modelhouse, TheLauncherHasItsTab) {
    Launch({.mode = "None"});
    TapText("Modelhouse");
    TapObject("ModelhouseIdInput");
    Type("999");
    TapText("시작");
    WaitText("모델하우스를 열 수 없어요");
}

}  // namespace plinth
