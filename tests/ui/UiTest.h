/*
 * Sets up a scene with the UI roots and lets a component in it drive the managers. In each engine
 * frame Driver passes on input before the screens take their step, and finishes with LastDo in the
 * late update. The fixture itself plays the framework that the common screens are registered with.
 */
#pragma once

#include "engine/assets/Theme.h"
#include "engine/scene/Scenes.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/input/InputManager.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/HostMessageManager.h"
#include "framework/util/Text.h"
#include "tests/engine/canvas/CanvasTest.h"
#include "ui/UiComponents.h"
#include "ui/core/UIManager.h"

namespace plinth {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A scene with the shipped screens, whose managers are driven as the framework drives them.
class UiTest : public CanvasTest, public IPlinthFramework {
protected:
    UiTest() {
        Theme::Select("hestara");
        Service<StringTable>() = StringTable(SplitLines(BuiltInAssets().Read("StringTable.csv")));
        RegisterUiComponents();
        // Registration comes before Initialize and Begin, and the first frame runs only after
        // both, since Driver calls into `ui` from then on.
        RegisterCommonScreens(ui, input, *this);
        screen = Service<Scenes>().Active().Container();
        Instantiate(BuiltInAssets().Template("ui/Roots.json")).AddComponent<Driver>(this);
        ui.Initialize();
        ui.Begin();
        RunFrames();
    }

    ~UiTest() override {
        ui.End(true);
        ui.Release(ReleaseReason::SESSION_END);
        // Driver points back at this fixture, so the engine must go before `ui`, `input` and
        // `provider` do. Left to the base class, it would outlive them.
        engine.reset();
    }

    /// Lets whatever is appearing come to rest.
    void Settle() { RunSeconds(0.4); }

    // Waits for movement to end, so that the position found is still right when the tap lands. The
    // text must match exactly, and the first match wins; without one the test is marked as failed
    // but carries on.
    void TapText(std::string_view text) {
        Settle();
        for (const VisibleText& visible : FindVisibleTexts())
            if (visible.text == text)
                return Tap(visible.screenRect.Center());
        ADD_FAILURE() << "No text " << text << " among " << testing::PrintToString(Texts());
    }

    static void HostBack() {
        HostMessageManager::Instance().OnRNMessage(R"(@UnityMessage@{"target": "unity", "data": "back"})");
    }

    bool IsInitialized() const override { return true; }
    int GetInstanceID() const override { return 1; }
    // Only counted, so a test can check for the request and keep running.
    void Quit() override { ++quits; }

    // Declared ahead of `ui`, which is constructed with a reference to it.
    PlinthDataProvider provider;
    InputManager input;
    UIManager ui{provider};
    int quits = 0;

private:
    struct Driver : Component {
        void Construct(UiTest* owner) { test = owner; }
        void Update() override {
            test->input.Do();
            test->ui.Do();
        }
        void LateUpdate() override { test->ui.LastDo(); }

        UiTest* test = nullptr;
    };
};

/// Counts the back presses that reach it.
struct BackCounter : Component, IBackButtonEventReceiver {
    // Makes a new object on each call, so a test can stack several receivers.
    static BackCounter& PushOn(IUICollection& ui) {
        auto& counter = SceneObject::Create("BackCounter").AddComponent<BackCounter>();
        ui.PushBackButtonEventReceiver(counter);
        return counter;
    }

    void OnBackButtonEventReceived() override { ++presses; }

    int presses = 0;
};

}  // namespace plinth
