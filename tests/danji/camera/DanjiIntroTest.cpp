/*
 * Checks the intro screen's cycle of messages and its handover to the camera, by running simulated
 * time against the real template.
 */
#include "danji/camera/DanjiIntro.h"

#include "danji/camera/CameraComponents.h"
#include "danji/core/Messages.h"
#include "engine/assets/Theme.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/UiComponents.h"

namespace plinth::danji {
namespace {

class Intro : public EngineTest {
protected:
    Intro() {
        RegisterUiComponents();
        RegisterCameraComponents();
        Theme::Select("hestara");
        intro = Instantiate(BuiltInAssets().Template("danji/Intro.json")).Require<DanjiIntro>();
    }

    Ref<DanjiIntro> intro;
};

TEST_F(Intro, ShowsOneMessageAtATimeAndStartsOverEvenWithoutAVideo) {
    std::vector<std::string> shown;
    for (int turn = 0; turn < 5; turn++) {
        // Samples at 1, 4.7, 8.4, 12.1 and 15.8 s. The fifth must find the first message again,
        // which shows that the cycle wraps after four.
        RunSeconds(turn == 0 ? 1 : 3.7);
        const std::vector<VisibleText> texts = FindVisibleTexts();
        ASSERT_EQ(texts.size(), 2u);
        // The parent object's name tells the messages apart, without depending on their wording.
        shown.push_back(texts[0].object->Parent()->Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("Splash", "Look", "View", "Sun", "Splash"));
}

TEST_F(Intro, ItsFadeEndsOnlyAfterItHasStartedTheCamera) {
    int starts = 0;
    Dispatcher::Get<MessageDanjiIntroFadeInCompleted>().Add([&] { starts++; });
    Task<> fade = intro->FadeOut();
    // At 0.9 s the fade is still under way, so the camera must not have been told yet.
    RunSeconds(0.9);
    EXPECT_EQ(starts, 0);

    Await(std::move(fade));
    EXPECT_EQ(starts, 1);
    // The reference turns false once the intro object is gone, which must be so when the task
    // ends.
    EXPECT_FALSE(intro);
}

}  // namespace
}  // namespace plinth::danji
