/*
 * Checks how launch options stored in Preferences become a LaunchOptions value, how a stage finds
 * its hosts, and how the quality tier follows from device memory. Give stores a text as Base64
 * under its key, and Read takes in what is stored at that moment, so options must be given first.
 * The tests also look at the console and the errors, because the token among the options must not
 * turn up there.
 */
#include "engine/render/gl/Gpu.h"
#include "engine/system/Base64.h"
#include "engine/system/Preferences.h"
#include "framework/lifecycle/LaunchOptionProcessor.h"
#include "framework/lifecycle/PlinthQualitySetting.h"
#include "tests/framework/FrameworkTest.h"

namespace plinth {

namespace {

using namespace testing;

class LaunchOptionsTest : public FrameworkTest {
protected:
    static void Give(std::string key, std::string_view text) {
        Service<Preferences>().SetLaunchOption(std::move(key), EncodeBase64(text));
    }
    static LaunchOptions Read() { return ReadLaunchOptions(Service<Preferences>()); }
};

}  // namespace

TEST_F(LaunchOptionsTest, AreDecodedAndTheTokenIsNotLogged) {
    Give("mode", "2");
    Give("stage", "PREVIEW");
    Give("dong_id", "101동");
    // A number is read as text, the word "True" as a flag, and null as absent.
    Give("pinpoint", R"({"userNo": 42, "hauth": "secret", "verifiedPhone": "True", "make": null})");
    Give("webViewExtraQueryString", R"({"theme": "norvale"})");
    // Base64 never has a length of one over a multiple of four, as these five characters do.
    Service<Preferences>().SetLaunchOption("danji_id", "10023");  // No Base64, so taken as it is.
    // Given as a number, not as text; -3 counts as true.
    Service<Preferences>().SetLaunchOption("useWebview", -3);

    const LaunchOptions read = Read();
    EXPECT_EQ(read.mode, PlinthMode::Modelhouse);
    EXPECT_EQ(read.stage, PlinthStage::Preview());
    EXPECT_EQ(read.danjiId, "10023");
    EXPECT_EQ(read.dongId, "101동");
    // The copy for a launch drops the dongId that was read.
    EXPECT_EQ(read.CopyForLaunch().dongId, "");
    EXPECT_EQ(read.UiTheme(), LaunchOptions::NorvaleTheme);
    EXPECT_TRUE(read.useWebview);
    EXPECT_EQ(read.pinpointSettings->UserNo, "42");
    EXPECT_EQ(read.pinpointSettings->Make, std::nullopt);
    EXPECT_EQ(read.pinpointSettings->Hauth, "secret");
    EXPECT_TRUE(read.pinpointSettings->VerifiedPhone);
    EXPECT_THAT(*console, Not(Contains(HasSubstr("secret"))));
}

TEST_F(LaunchOptionsTest, NonsenseIsReportedAndLeftOut) {
    Give("mode", "Tower");
    // The closing quote and brace are missing, so parsing fails on a text that holds the token.
    // The error has to be reported without quoting it.
    Give("pinpoint", R"({"hauth": "secret)");
    Give("webViewExtraQueryString", "[]");
    Give("danji_id", "7");

    const LaunchOptions read = Read();
    EXPECT_EQ(read.mode, PlinthMode::None);
    EXPECT_FALSE(read.pinpointSettings);
    EXPECT_TRUE(read.IsHestara());
    EXPECT_EQ(read.danjiId, "7");
    // One error each for the mode, the broken pinpoint and the array where an object belongs. The
    // danji_id given beside them is still read.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(Not(HasSubstr("secret")))));
}

TEST_F(LaunchOptionsTest, StagesShareHosts) {
    UseSettings(Json::parse(R"({"hosts": {"cdn": {"staging": "https://s/"}, "web": {"release": "https://w"},
                                          "api": {"prod": "https://a"}}})"));
    const PlinthStage release = PlinthStage::From("Release");
    // Release has only a web host of its own here. Its cdn comes from staging, without the final
    // slash, and its api from prod, with /apt and /v2 added.
    EXPECT_THAT(release, FieldsAre("release", "https://s", "https://w", "https://a/apt", "https://a/v2"));
    EXPECT_NE(release, PlinthStage::Prod());
    EXPECT_THAT(*console, IsEmpty());

    // An unknown name gives Prod and a line on the console, while "Release" above was accepted
    // silently despite its capital.
    EXPECT_EQ(PlinthStage::From("production"), PlinthStage::Prod());
    EXPECT_THAT(*console, ElementsAre(HasSubstr("unknown 'stage'")));
}

TEST_F(FrameworkTest, QualityFollowsMemory) {
    using enum PlinthQualitySetting::Quality;
    // 2999 and 3000, like 7999 and 8000, lie on the two sides of a limit. Shadow and Outline start
    // at Medium, and Bloom, Car and TreeOptimize at High.
    const std::tuple<int, PlinthQualitySetting::Quality, int, bool, bool> cases[] = {
        {2999, VeryLow, 2, false, false}, {3000, Low, 1, false, false},    {4000, Medium, 0, true, false},
        {7999, High, 0, true, true},      {8000, VeryHigh, 0, true, true},
    };
    for (auto [memoryMB, tier, mipLimit, shadows, luxuries] : cases) {
        SCOPED_TRACE(memoryMB);
        options.device.memoryMB = memoryMB;
        // The memory size is set before the restart, so that Init meets an engine started with it.
        Restart();
        PlinthQualitySetting setting;
        setting.Init();

        EXPECT_EQ(setting.quality, tier);
        EXPECT_EQ(Service<Gpu>().mipLimit, mipLimit);
        EXPECT_THAT((std::array{setting.Shadow, setting.Outline}), Each(shadows));
        EXPECT_THAT((std::array{setting.Bloom, setting.Car, setting.TreeOptimize}), Each(luxuries));
    }
}

}  // namespace plinth
