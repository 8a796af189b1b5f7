#include "engine/assets/Archive.h"
#include "engine/assets/Json.h"
#include "engine/system/Files.h"

#include "tests/scenarios/Viewer.h"

namespace plinth {

namespace {

using namespace testing;

/// Model house 101 as the sample serves it, but with a scene that lacks one object the tour needs.
class UnfitModelhouse : public Viewer {
protected:
    void ServeWithout(std::string_view object) {
        namespace fs = std::filesystem;
        fs::path bundle;
        for (const fs::directory_entry& version :
             fs::directory_iterator(ShareDirectory() / "plinth-sample/assetbundle/android"))
            if (fs::exists(version.path() / "modelhouse/101"))
                bundle = version.path() / "modelhouse/101";
        ASSERT_FALSE(bundle.empty()) << "the sample has no model house 101";

        ArchiveFiles files = ReadArchive(*ReadFile(bundle));
        Json scene = Json::parse(files.at("scenes/101.json"));
        const auto erased = std::erase_if(scene["children"].get_ref<Json::array_t&>(),
                                          [&](const Json& child) { return child.value("name", "") == object; });
        ASSERT_EQ(erased, 1u) << object;
        files["scenes/101.json"] = scene.dump();
        const std::string zip = WriteArchive(files);
        // A version of its own, so that no cached copy of the whole bundle stands in for it.
        service.Inject("/modelhouse/101.hash", sample::Fault::Body(ContentHash(zip)));
        service.Inject("/modelhouse/101", sample::Fault::Body(zip));
    }

    void Open() { Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}, {"campaign_id", "5001"}}}); }
};

TEST_F(UnfitModelhouse, WithoutItsPlayerControllerItEndsOnTheFatalScreenWhoseButtonLeaves) {
    ServeWithout("ModelhousePlayerController");
    Open();
    WaitText("나가기");
    Seconds(1);
    Look("tour-fatal-no-player");
    EXPECT_THAT(VisibleTexts(), Not(Contains("입장하기")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without ModelhousePlayerController")));
    TapText("나가기");
    EXPECT_EQ(WaitExit(), 0);
}

}  // namespace

}  // namespace plinth
