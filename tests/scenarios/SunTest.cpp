/*
 * Switches on the sun display in a unit and checks the clock, the drawn sun path and the light on
 * the floor. SwitchOn does the visit and presses the button; after that the tests press on-screen
 * buttons and read the sky's clock directly.
 */
#include "engine/scene/Scenes.h"
#include "engine/sky/Sky.h"
#include "tests/scenarios/UnitVisit.h"

namespace plinth::danji {
namespace {

using namespace testing;

class Sun : public UnitVisit {
protected:
    void SwitchOn() {
        Visit({});
        Enter("501호");
        TapObject("sun_btn");
        Seconds(0.5);
    }

    static SkyClock& Clock() { return Service<Scenes>().FindComponents<Sky>().at(0)->clock; }
    static bool ShowsPath() {
        return Service<Scenes>().FindComponents<Sky>().at(0)->Object().Require("../SunTracePivot").ActiveSelf();
    }

    /// Samples of the screen where the room's floor is.
    std::vector<float> FloorBrightness() {
        // Rows 160 to 316 and columns 0 to 536 in steps of 4 give 40 * 135 = 5400 green values.
        // Their order is fixed, so two results can be compared index by index.
        const Image image = Screenshot();
        std::vector<float> values;
        for (int y = 160; y < 320; y += 4)
            for (int x = 0; x < 540; x += 4)
                values.push_back(image.Pixel(x, y).g);
        return values;
    }
};

TEST_F(Sun, TheHoursAppearBeforeThePathAndLeavingResetsTheClock) {
    SwitchOn();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"12", "30", "PM"}));
    EXPECT_FALSE(ShowsPath());
    Seconds(4);
    EXPECT_TRUE(ShowsPath());

    TapObject("PlayButton");
    WaitUntil([] { return Clock().Hour() == 14; }, "two o'clock");
    // The label is read a frame after the clock turns, which gives it time to follow.
    Frames(1);
    EXPECT_THAT(VisibleTexts(), Contains("02"));

    TapObject("sun_btn");
    EXPECT_FALSE(ShowsPath());
    EXPECT_EQ(Clock().progress, TimeProgress::Stopped);
    EXPECT_EQ(Clock().Hour(), 14) << "the time stays as set";

    // Sets the clock running again, so that Back has something to stop and reset to 750 minutes.
    TapObject("sun_btn");
    Seconds(0.5);
    TapObject("PlayButton");
    Back();
    EXPECT_EQ(Clock().minuteOfDay, 12.5 * 60);
    EXPECT_EQ(Clock().progress, TimeProgress::Stopped);
    WaitFor(DanjiCameraState::DongView);
    EXPECT_FALSE(ShowsPath());
    EXPECT_THAT(VisibleTexts(), Not(Contains("PM")));
}

TEST_F(Sun, TheSeasonChangesHowFarTheSunReachesIntoTheRoom) {
    SwitchOn();
    Clock().day = 200;
    Seconds(2);
    const std::vector<float> summer = FloorBrightness();

    // The buttons are pressed in sequence from day 200: the first leads to 288, the second from
    // there to 15.
    TapObject("SummerButton");
    EXPECT_EQ(Clock().day, 288);
    TapObject("FallButton");
    EXPECT_EQ(Clock().day, 15);
    const std::vector<float> winter = FloorBrightness();

    int lit = 0;
    // Counts the points that are more than 0.04 brighter in winter. More than a tenth of the 5400
    // must be, so at least 541.
    for (std::size_t i = 0; i < winter.size(); ++i)
        lit += winter[i] > summer[i] + 0.04f;
    EXPECT_GT(lit, std::ssize(winter) / 10);
}

}  // namespace
}  // namespace plinth::danji
