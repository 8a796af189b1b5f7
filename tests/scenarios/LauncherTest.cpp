/*
 * Drives the launcher screen that opens with mode None: it fills in the fields, picks from the
 * dropdowns and presses start. Starts are kept as JSON in Preferences under danjiHistory, which
 * outlives a launch, so a test can call Open again to see what was remembered. The support text
 * that follows an ID has to be awaited before pressing start, since the lookup behind it is
 * answered by the service.
 */
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/system/Preferences.h"
#include "tests/scenarios/Viewer.h"

namespace plinth {

namespace {

using namespace testing;
using enum danji::DanjiCameraState;

class StandaloneLauncher : public Viewer {
protected:
    void Open() { Launch({.mode = "None"}); }

    void Enter(std::string_view field, const std::string& text) {
        TapObject(field);
        Type(text);
    }

    void Choose(std::string_view dropdown, std::string_view option) {
        TapObject(dropdown);
        TapText(option);
    }

    static std::string StoredHistory() { return Service<Preferences>().GetString("danjiHistory"); }
};

}  // namespace

TEST_F(StandaloneLauncher, StartsWhatIsEnteredAndRemembersEqualStartsOnce) {
    Open();
    Enter("DanjiIdInput", "1001");
    Enter("DongInput", "101동");
    Choose("Kind", "월세");
    WaitText("(v.2)지원");
    EXPECT_THAT(VisibleTexts(), Contains("보기마을 가람뜰"));
    TapText("시작");
    WaitFor(DongView);

    Open();
    Choose("History", "보기마을 가람뜰 101동 월세 (1001)");
    Choose("Kind", "월세");
    WaitText("(v.2)지원");
    TapText("시작");
    WaitFor(DongView);
    // The second start, chosen from the history, equals the first in name, ID, building and type,
    // so the list still holds a single entry.
    EXPECT_EQ(
        StoredHistory(),
        R"([{"Name":"보기마을 가람뜰 101동 월세","Id":"1001","DongName":"101동","HoName":"","ItemType":"Rental"}])");
}

TEST_F(StandaloneLauncher, StartsNothingThatHasNotBeenFoundToHave3DData) {
    Open();
    Enter("DanjiIdInput", "1002");
    WaitText("(v.1)지원");

    service.Inject("/10021/exist", sample::Fault::Stall());
    // The digit is added to 1002 and makes 10021, whose lookup stalls. Start is therefore pressed
    // while the answer is still open, and again below once it is 미지원. Neither press may start
    // anything or write history.
    Type("1");
    TapText("시작");
    service.Heal();
    WaitText("미지원");
    TapText("시작");
    Seconds(1);
    EXPECT_THAT(VisibleTexts(), Contains("시작"));
    EXPECT_EQ(StoredHistory(), "");
}

TEST_F(StandaloneLauncher, ReachesTheEndOfALongHistoryWithBrokenEntries) {
    Json history = Json::parse(R"([null, {"Name": 3}])");
    // The IDs run from 983 to 1002, so the entry sought below is the last of the twenty, behind
    // the two malformed ones.
    for (int i = 0; i < 20; ++i)
        history.push_back({{"Name", "단지"}, {"Id", std::to_string(983 + i)}});
    // The first launch is there to write the preference, and the second builds its dropdown from
    // it.
    Open();
    Service<Preferences>().SetString("danjiHistory", history.dump());

    Open();
    TapObject("History");
    // Three drags of 400 upwards bring the end of the list into reach.
    for (int i = 0; i < 3; ++i)
        Drive().Drag({270, 880}, {270, 480});
    TapText("단지 (1002)");
    WaitText("(v.1)지원");
}

}  // namespace plinth
