/*
 * Checks a consent form on a small scene that holds the object names it works with. The
 * constructor registers the components, spawns the scene, runs a frame and only then creates the
 * form, because the form takes the finished root. The tests then change toggles, terms or the
 * screen and compare what the form reports with the scene or with a counting listener.
 */
#include "ui/helpers/PhoneConsentForm.h"

#include "engine/EngineComponents.h"
#include "engine/canvas/Canvas.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui/UiComponents.h"

namespace plinth {
namespace {

class PhoneConsentFormTest : public EngineTest {
protected:
    PhoneConsentFormTest() {
        RegisterEngineComponents();
        RegisterUiComponents();
        root = &Spawn(R"({"Canvas": {}, "children": [
            {"name": "phone_input", "include": "widgets/TextField.json"},
            {"name": "all_terms_toggle", "include": "widgets/Checkbox.json"},
            {"name": "open_terms_button"}, {"name": "close_terms_button"},
            {"name": "FirstRow", "children": [{"name": "first", "include": "widgets/Checkbox.json"}]},
            {"name": "SecondRow", "children": [{"name": "second", "include": "widgets/Checkbox.json"}]}]})");
        RunFrames();
        // The form is given the checkbox names alone, yet expanding the terms shows and hides
        // FirstRow and SecondRow, which are the parents of those checkboxes.
        form.emplace(*root, std::initializer_list<std::string_view>{"first", "second"});
    }

    // Serves as the key under which Listen adds both callbacks, so that StopListening can drop
    // them together.
    struct Listener : Tracked {
        int all = 0, consents = 0;
    };

    SceneObject* root = nullptr;
    std::optional<PhoneConsentForm> form;
};

TEST_F(PhoneConsentFormTest, TheAllConsentsToggleShowsWhetherEveryOneIsGivenAndOnlyALoudChangeIsHeard) {
    Listener heard;
    form->Listen(
        &heard, [&](bool) { ++heard.all; }, [&] { ++heard.consents; });

    // One notification comes per consent, hence 2 for a single call.
    form->SetConsents(true);
    EXPECT_EQ(heard.consents, 2);
    EXPECT_TRUE(form->AllGiven());
    // ShowAllGiven brings the toggle in line with the consents without raising its event, so
    // heard.all stays at 0.
    form->ShowAllGiven();
    EXPECT_TRUE(form->All().IsOn());
    EXPECT_EQ(heard.all, 0);

    form->Consent(1).SetOn(false);
    EXPECT_EQ(heard.consents, 3);
    form->ShowAllGiven();
    EXPECT_FALSE(form->All().IsOn());
    EXPECT_TRUE(form->Consent(0).IsOn());

    // The quiet setter leaves the count at 3. The toggle was left off by ShowAllGiven, so
    // switching it on is a real change and is heard once.
    form->SetConsentsWithoutNotify(true);
    form->All().SetOn(true);
    EXPECT_EQ(heard.consents, 3);
    EXPECT_EQ(heard.all, 1);

    // With the listener gone, neither loud change below is counted: 3 consents and 1 toggle still
    // make 4.
    form->StopListening(&heard);
    form->SetConsents(false);
    form->All().SetOn(false);
    EXPECT_EQ(heard.consents + heard.all, 4);
}

TEST_F(PhoneConsentFormTest, ExpandingShowsTheRowsAndTheButtonThatCollapsesThem) {
    const auto shown = [&](const char* name) { return root->Require(name).ActiveSelf(); };
    // The third pass expands again after a collapse, so the rows must come back and not just start
    // out right.
    for (bool expand : {true, false, true}) {
        form->ExpandTerms(expand);
        EXPECT_EQ(form->TermsExpanded(), expand);
        EXPECT_EQ(shown("FirstRow") && shown("SecondRow"), expand);
        EXPECT_EQ(shown("close_terms_button"), expand);
        EXPECT_EQ(shown("open_terms_button"), !expand);
    }
}

TEST_F(PhoneConsentFormTest, TheKeyboardIsMeasuredInTheCanvassUnitsAndAFewPixelsMayCountForNone) {
    const float scale = root->Require<Canvas>().ScaleFactor();
    // The scale is the divisor in the cases below.
    ASSERT_GT(scale, 0);
    // Keyboard pixels, the least that counts, and the height expected. A keyboard equal to the
    // least is taken as none, while one pixel more counts in full: 11 over 10 gives 11 / scale,
    // not 1 / scale.
    const std::tuple<int, int, float> cases[] = {
        {0, 0, 0}, {400, 0, 400 / scale}, {10, 10, 0}, {11, 10, 11 / scale}, {5, 0, 5 / scale},
    };
    for (auto [pixels, least, height] : cases) {
        Screen::Set({.size = {540, 960}, .safeArea = {{0, 0}, {540, 960}}, .keyboardHeight = pixels});
        EXPECT_FLOAT_EQ(form->KeyboardHeight(least), height) << pixels << " over " << least;
    }
    EXPECT_FLOAT_EQ(form->ScreenHeight(), 960 / scale);
}

}  // namespace
}  // namespace plinth
