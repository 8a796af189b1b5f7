#pragma once

#include "engine/async/Task.h"
#include "modelhouse/walkthrough/ISpeechBubbleFinder.h"

#include <functional>
#include <vector>

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

class ModelhouseInteraction;
class ModelhouseMainUI;
class ModelhouseNpc;
class ModelhouseSpeechBubbleUI;

/// The tour's controls in front of the scene: the main screen with its white layer, open from the start, and the
/// bubbles of the beacons and guides, up from the start of the tour. It finds the beacons' and guides' bubbles.
class TourControls final : public ISpeechBubbleFinder {
public:
    explicit TourControls(IUICollection& uiCollection) : uiCollection(uiCollection) {}

    /// Opens the main screen, its tour's controls hidden.
    void OpenMain();
    /// The main screen, once open.
    const Ref<ModelhouseMainUI>& MainUI() const { return mainUI; }
    /// Puts up a bubble over each beacon and guide, which opens it when tapped.
    void OpenSpeechBubbleUI(const std::vector<Ref<ModelhouseInteraction>>& beacons,
                            const std::vector<Ref<ModelhouseNpc>>& npcs);

    /// The bubble of the beacon or guide `owner`; none before the tour or for an object without one.
    Ref<SpeechBubble> GetSpeechBubble(const SceneObject& owner) const override;
    /// Shows or hides all the bubbles at once, as the tutorial does.
    void SetVisibleSpeechBubbleUI(bool visible);
    /// The tour's controls answer taps, or not while the joystick is held.
    void EnableUIButtons(bool enable);
    /// Fades the main screen's white layer in (`fadeOut`) and keeps it blocking input, or out and releases it.
    void RunWhiteFade(bool fadeOut, float duration, std::function<void()> onComplete = {});

private:
    Task<> WhiteFade(bool fadeOut, float duration, std::function<void()> onComplete);

    IUICollection& uiCollection;
    Ref<ModelhouseMainUI> mainUI;
    Ref<ModelhouseSpeechBubbleUI> speechBubbleUI;
};

}  // namespace plinth::modelhouse
