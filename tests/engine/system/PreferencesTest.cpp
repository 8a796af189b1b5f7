#include "engine/system/Preferences.h"

#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

struct PreferencesTest : testing::Test {
    TemporaryDirectory folder;
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, KeepValuesAndTheirTypesButNoLaunchOption) {
    Preferences first(file);
    first.SetLaunchOption("pinpoint", "secret");
    first.SetInt("count", 3);
    first.SetFloat("whole", 2);
    first.SetString("name", "한빛");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    EXPECT_EQ(first.GetString("pinpoint"), "secret");

    const Preferences second(file);
    EXPECT_EQ(second.GetInt("count"), 3);
    EXPECT_EQ(second.GetFloat("whole"), 2);
    EXPECT_EQ(second.GetString("name"), "한빛");
    EXPECT_EQ(second.GetInt("name", -1), -1);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(ReadFile(file)->find("secret"), std::string::npos);
}

TEST_F(PreferencesTest, ACorruptFileReadsAsEmptyAndIsReplaced) {
    for (const char* content : {R"({"count": 3, "na)", "[3]", ""}) {
        WriteFileAtomically(file, content);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("count")) << content;

        preferences.SetInt("count", 4);
        EXPECT_EQ(Preferences(file).GetInt("count"), 4);
    }
}

}  // namespace
}  // namespace plinth
