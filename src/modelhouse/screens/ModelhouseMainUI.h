#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Button;
class CanvasGroup;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseManager;
class ModelhouseZoneSpot;

/// The screen over the model house: a header with the way out, the tour's controls, and the white layer of the
/// controls' fades. It opens before the scene exists, with the tour's controls hidden.
class ModelhouseMainUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(ModelhouseManager& manager) { modelhouseManager = &manager; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;
    void OnBackButtonEventReceived() override { OnClickExit(); }

    void ShowMain(bool show);
    /// Covers the tour with how to walk, until a tap; the joystick rests meanwhile.
    void ShowTutorial();
    /// While the joystick is held, the tour's buttons do not answer.
    void EnableInteraction(bool enable);
    ModelhouseManager& Manager() const { return *modelhouseManager; }

    /// Covers the whole screen.
    Ref<CanvasGroup> WhiteFader;

private:
    void OnCreate() override;

    void OnClickExit();
    void OnClickInquire();
    void OnHide(bool hide);
    void HideTutorial();
    void OnSoundToggle(bool isOn);
    void OnClickMoveToPrev();
    void OnClickMoveToNext();
    void MoveToNeighbour(const Ref<ModelhouseZoneSpot>& spot, const char* buttonName);
    void OnChangeZone(const Ref<ModelhouseZoneSpot>& previous, const Ref<ModelhouseZoneSpot>& next);
    void SetZoneButton(const Ref<Button>& button, const Ref<SceneObject>& icon, const Ref<SceneObject>& disabledIcon,
                       bool enabled);

    Ref<SceneObject> Header, Main, SoundOff, tutorialBG;
    Ref<CanvasGroup> CanvasGroup;
    Ref<Button> MoveToPrevPointButton, MoveToNextPointButton, tutorial;
    Ref<SceneObject> MoveToPrevPointButtonIcon, MoveToPrevPointButtonDisabledIcon;
    Ref<SceneObject> MoveToNextPointButtonIcon, MoveToNextPointButtonDisabledIcon;
    ModelhouseManager* modelhouseManager = nullptr;
};

}  // namespace plinth::modelhouse
