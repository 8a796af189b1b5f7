/*
 * Plays a list of videos over the whole tour through a player component of its own. `Begin` picks
 * the list, covers the tour and silences the music, then waits for the player's sign-in before the
 * first load; the player's load events lead to `StartVideo` or `ShowUnavailable`. `Do` keeps the
 * picture's shape and the seek bar in step with the film. Two routines, one waiting and one
 * fading, take turns with the controls. Both the close button and the end of the last video go
 * through `Hide`, which puts the screen's orientation back, and then `Close`, which gives back
 * sound and tour.
 */
#include "modelhouse/screens/VimeoFullScreenUI.h"

#include "engine/Engine.h"
#include "engine/assets/Image.h"
#include "engine/async/Waits.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Screen.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/core/TourAudio.h"
#include "modelhouse/core/TourCover.h"
#include "modelhouse/core/TourVideo.h"
#include "modelhouse/screens/IVideoWall.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {

namespace {

// The canvas is laid out against the same two lengths either way up, only swapped, so turning the
// screen keeps the scale of the controls.
constexpr Vec2 PortraitResolution{1080, 1920}, LandscapeResolution{1920, 1080};

}  // namespace

// Keeps plain pointers without owning them, so both must outlive this screen. It has to run before
// `Initialize`, which already takes the audio output from `tourAudio`.
void VimeoFullScreenUI::Construct(const TourAudio& audio, ITourCovering& tour) {
    tourAudio = &audio;
    tourCovering = &tour;
}

void VimeoFullScreenUI::Initialize() {
    ScreenUI::Initialize();
    backupOrientation = Screen::CurrentOrientation();
    VideoPlayer& engine = Object().AddComponent<VideoPlayer>();
    vimeoPlayer = Object().AddComponent<PlinthVimeoPlayer>();
    vimeoPlayer->videoPlayer = engine;
    vimeoPlayer->selectedResolution = StreamingResolutionFor(Service<PlinthQualitySetting>().quality);
    // Loading alone must not start the film: `StartVideo` does so, together with the controls, the
    // picture's colour and the indicator.
    vimeoPlayer->autoPlay = false;
    // The load handlers are in place before the sign-in below is started.
    vimeoPlayer->OnLoadSuccess.Add(this, &VimeoFullScreenUI::StartVideo);
    vimeoPlayer->OnLoadError.Add(this, &VimeoFullScreenUI::ShowUnavailable);
    engine.ended.Add(this, &VimeoFullScreenUI::FinishCurrentVideo);
    engine.audioOutput = tourAudio->Controller().vimeoAudioSource;
    vimeoPlayer->SignIn(Settings::Current().Text("video.accessToken"));

    if (const Ref<Graphic> background = Find<Graphic>("Background")) {
        backGround = background->Object();
        backGround->GetOrAddComponent<EventTrigger>().pointerUp.Add(this,
                                                                    [this](const PointerEvent&) { OnPointerUp(); });
    }
    videoImage = Find<RawImage>("Screen");
    videoImage->SetTexture(engine.Output());
    autoResize = videoImage->Object().Require<AspectRatioFitter>();

    playToggle = AddToggleClickEvent("PlayToggle", [this](const std::string&, bool) {
        ShowAndFadeController();
        TogglePlay();
    });
    rotateToggle = AddToggleClickEvent("RotateToggle", [this](const std::string&, bool) {
        ShowAndFadeController();
        RotateOrientation();
    });
    controlButtonsGroup = Find<CanvasGroup>("Controllers");
    uiButtonsGroup = Find<CanvasGroup>("UIButtons");
    controlButtons = controlButtonsGroup->Object();
    controlButtons->SetActive(false);

    seekBar = Find<Slider>("SeekBar");
    seekSliderObject = seekBar->Object();
    // Turns a drag into a seek: 0.25 on the bar with a duration of 200 seeks to 50. The flag
    // confines this to the time the bar is held.
    seekBar->valueChanged.Add(this, [this](float value) {
        if (seeking)
            vimeoPlayer->videoPlayer->Seek(value * vimeoPlayer->videoPlayer->Duration());
    });
    EventTrigger& presses = seekSliderObject->GetOrAddComponent<EventTrigger>();
    // While the bar is held the controls neither wait nor fade, and `Do` leaves the handle alone;
    // letting go starts the waiting time afresh.
    presses.pointerDown.Add(this, [this](const PointerEvent&) {
        seeking = true;
        StopShowAndFadeController();
    });
    presses.pointerUp.Add(this, [this](const PointerEvent&) {
        seeking = false;
        ShowAndFadeController();
    });
    seekSliderObject->SetActive(false);

    prevVideoButton = AddButtonClickEvent("PrevButton", [this] { PlayPrevVideo(); });
    nextVideoButton = AddButtonClickEvent("NextButton", [this] { PlayNextVideo(); });
    // The search does the assignment as well: the right side of `&&` runs just for an object of
    // that name.
    Object().AnyDescendant([this](SceneObject& it) { return it.Name() == "Indicator" && (indicator = it); });
    canvas = Object().GetComponent<Canvas>();
    // The canvas stays off between openings; `Begin` turns it on and `Close` off again.
    if (canvas)
        canvas->SetEnabled(false);
    AddButtonClickEvent("Close", [this] { OnClickExit(); });
}

void VimeoFullScreenUI::Begin(const UIParam& param) {
    // The orientation at this opening is the one to return to, and being equal to
    // `currentOrientation` it also means "not turned" to `RotateOrientation`.
    backupOrientation = currentOrientation = Screen::CurrentOrientation();
    // The film covers the tour's controls and bubbles; the scene behind it stays as it is.
    tourCovering->CoverTour({.hud = true});
    vimeoFullscreenUIParam = param.Require<VimeoFullScreenUIParam>();
    if (canvas)
        canvas->SetEnabled(true);
    controlButtons->SetActive(false);
    seekSliderObject->SetActive(false);
    ScreenUI::Begin(param);

    const VimeoFullScreenUIParam& opened = *vimeoFullscreenUIParam;
    // Without `customUrls` the list comes from `vimeoController`, which must then be set.
    streamURLs = !opened.customUrls.empty() ? opened.customUrls : opened.vimeoController->StreamURLs();
    const bool inList = opened.AutoPlayIndex >= 0 && opened.AutoPlayIndex < int(streamURLs.size());
    currentPlayingIndex = inList ? opened.AutoPlayIndex : 0;
    SetStepButtons();
    isResized = false;
    videoImage->SetColor(colors::Black);
    indicator->SetActive(true);

    ModelhouseAudioController& audio = tourAudio->Controller();
    // Remembers whether the sound was off before, so that `Close` does not turn on what this
    // screen did not turn off.
    muteAlready = audio.Mute();
    if (!muteAlready)
        audio.MuteSound();
    // An index outside the list is handed on as it is, while the step buttons count from 0. With
    // three videos and an index of 5, `LoadAndPlay` finds no address at 5 and falls back on the
    // video id of `vimeoController`.
    StartRoutine(WaitForVimeoPlayerReady(inList ? currentPlayingIndex : opened.AutoPlayIndex));
}

Task<> VimeoFullScreenUI::WaitForVimeoPlayerReady(int index) {
    const Ref<PlinthVimeoPlayer> player = vimeoPlayer;
    co_await WaitUntil([&] { return player->IsSignedIn(); });
    LoadAndPlay(index);
}

void VimeoFullScreenUI::Do() {
    ScreenUI::Do();
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    // The output's size is read once per video, when it is playing; `Begin` and `StepTo` clear the
    // flag for the next. A 1920 by 1080 film gives a ratio of about 1.78, and the test on the
    // height keeps out a division by zero.
    if (!isResized && engine.IsPlaying()) {
        const IVec2 size = engine.Output()->Size();
        if (size.y > 0)
            autoResize->SetAspectRatio(float(size.x) / float(size.y));
        isResized = true;
    }
    // Set without notifying, so that the bar following the film is not taken for a change by the
    // user. A duration of 0 is passed over, as it would be divided by.
    if (engine.IsPlaying() && !seeking && engine.Duration() > 0)
        seekBar->SetValueWithoutNotify(float(engine.Position() / engine.Duration()));
}

// Reached from the player's load event and also straight from `LoadAndPlay` when the wanted video
// is already loaded. In the second case the film may stand anywhere, hence the seek to 0.
void VimeoFullScreenUI::StartVideo() {
    controlButtons->SetActive(true);
    seekSliderObject->SetActive(true);
    videoImage->SetColor(colors::White);
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    vimeoPlayer->Play();
    if (engine.IsPrepared())
        engine.Seek(0);
    engine.Play();
    // Without notifying, as the toggle's click handler would otherwise pause the film that has
    // just started.
    playToggle->SetOnWithoutNotify(true);
    TogglePlaybuttonImage();
    indicator->SetActive(false);
    ShowAndFadeController();
}

// A video that the service cannot describe leaves the screen dark, with the controls to step on or close, rather than
// an indicator that would say for ever that it is coming.
void VimeoFullScreenUI::ShowUnavailable() {
    controlButtons->SetActive(true);
    indicator->SetActive(false);
    ShowAndFadeController();
}

// Closes the screen after the last video; an earlier one stays at its end until the user steps on.
// In a list of three, index 2 gives 3 >= 3 and hides, index 0 gives 1 and does nothing. An empty
// list hides too, which covers a video that came from the fallback.
void VimeoFullScreenUI::FinishCurrentVideo() {
    if (currentPlayingIndex + 1 >= int(streamURLs.size()))
        Hide();
}

void VimeoFullScreenUI::PlayPrevVideo() {
    StepTo(currentPlayingIndex - 1);
}

void VimeoFullScreenUI::PlayNextVideo() {
    StepTo(currentPlayingIndex + 1);
}

// A button that has been pressed twice in one frame, or pressed from outside, must not leave the list.
void VimeoFullScreenUI::StepTo(int index) {
    if (index < 0 || index >= int(streamURLs.size()))
        return;
    currentPlayingIndex = index;
    SetStepButtons();
    // The last video falls silent at once, rather than play on while the next one is looked up.
    vimeoPlayer->videoPlayer->Stop();
    videoImage->SetColor(colors::Black);
    isResized = false;
    indicator->SetActive(true);
    LoadAndPlay(index);
}

// With three videos, index 0 leaves just the next button usable, and index 2 just the previous
// one. The size is cast to int before 1 is taken off, so an empty list gives -1 instead of a huge
// unsigned number, and both buttons are off.
void VimeoFullScreenUI::SetStepButtons() {
    if (prevVideoButton)
        prevVideoButton->SetInteractable(currentPlayingIndex > 0);
    if (nextVideoButton)
        nextVideoButton->SetInteractable(currentPlayingIndex < int(streamURLs.size()) - 1);
}

// Takes the address from the list, or, failing that, the wall's own video id. An empty result
// still goes to the player.
void VimeoFullScreenUI::LoadAndPlay(int index) {
    std::string url = index >= 0 && index < int(streamURLs.size()) ? streamURLs[index] : std::string();
    const Ref<IVideoWall>& controller = vimeoFullscreenUIParam->vimeoController;
    if (url.empty() && controller)
        url = controller->PlayerVideoId();
    // The service is not asked again for the video that is loaded; it starts from the beginning.
    if (vimeoPlayer->IsVideoMetadataLoaded() && !url.empty() && FindVideoId(url) == vimeoPlayer->vimeoVideoId)
        StartVideo();
    else
        vimeoPlayer->PlayVideo(std::move(url));
}

void VimeoFullScreenUI::TogglePlay() {
    TogglePlayback(*vimeoPlayer);
    TogglePlaybuttonImage();
}

void VimeoFullScreenUI::TogglePlaybuttonImage() {
    // The target graphic is the picture of the off state, so it turns transparent while the toggle
    // is on.
    if (const Ref<Graphic> graphic = playToggle->TargetGraphic())
        graphic->SetAlpha(playToggle->IsOn() ? 0.f : 1.f);
}

void VimeoFullScreenUI::ToggleRotateImage() {
    if (const Ref<Graphic> graphic = rotateToggle->TargetGraphic())
        graphic->SetAlpha(rotateToggle->IsOn() ? 0.f : 1.f);
}

void VimeoFullScreenUI::RotateOrientation() {
    ShowAndFadeController();
    // Switches between the orientation found at opening and landscape left. The canvas resolution
    // changes along with it, since the layout is scaled against it.
    if (currentOrientation == backupOrientation) {
        currentOrientation = Orientation::LandscapeLeft;
        SetReferenceResolution(LandscapeResolution);
    } else {
        currentOrientation = backupOrientation;
        SetReferenceResolution(PortraitResolution);
    }
    Screen::SetOrientation(currentOrientation);
    ToggleRotateImage();
}

void VimeoFullScreenUI::SetReferenceResolution(Vec2 resolution) {
    if (const Ref<CanvasScaler> scaler = Object().GetComponentInParent<CanvasScaler>())
        scaler->referenceResolution = resolution;
}

void VimeoFullScreenUI::Hide() {
    StopShowAndFadeController();
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    // The next opening shows nothing of this video while its own loads.
    engine.Output()->SetPixels(Image(1, 1));
    engine.Stop();
    // Must look at the screen before it is turned back below. The portrait layout is restored only
    // if the screen was turned, and not when it was opened in landscape left.
    if (Screen::CurrentOrientation() != backupOrientation && backupOrientation != Orientation::LandscapeLeft)
        SetReferenceResolution(PortraitResolution);
    Screen::AllowAutoRotation(Orientation::LandscapeLeft, false);
    Screen::AllowAutoRotation(Orientation::LandscapeRight, false);
    currentOrientation = backupOrientation;
    Screen::SetOrientation(backupOrientation);
    if (rotateToggle->IsOn()) {
        // Without notifying, as the click handler would turn the screen once more; the image
        // therefore has to be updated by hand.
        rotateToggle->SetOnWithoutNotify(false);
        ToggleRotateImage();
    }
    Close();
}

void VimeoFullScreenUI::Close() {
    // Without parameters there is nothing to give back: the screen was not begun, or a `Close` has
    // already taken them.
    if (!vimeoFullscreenUIParam) {
        ScreenUI::Close();
        return;
    }
    // Moved out before anything else, so a second `Close`, even from within `onClose`, cannot
    // unmute, record or call back twice. The local copy stays valid throughout.
    const VimeoFullScreenUIParam opened = *std::exchange(vimeoFullscreenUIParam, std::nullopt);
    if (!opened.sectionName.empty())
        RecordTourEvent(PinpointEventType::HS_SCREEN_CLICK, ScreenType::PLINTH_SALE3DTOUR_VIEW_TYPE_INFORMATION, {},
                        {{"section_name", opened.sectionName}, {"button_name", "닫기"}, {"dialog_name", "영상"}});
    ModelhouseAudioController& audio = tourAudio->Controller();
    audio.PlayUISFX();
    if (!muteAlready)
        audio.UnmuteSound();
    // Runs while the screen is still up and the tour still covered.
    if (opened.onClose)
        opened.onClose();
    if (canvas)
        canvas->SetEnabled(false);
    ScreenUI::Close();
    // The tour's layers come back with the tour.
    tourCovering->UncoverTour({.hud = true});
}

// The waiting routine runs only while the controls are fully shown, so its state tells the two
// cases apart. A tap in the middle of a fade counts as "show again" and brings them back at full
// strength.
void VimeoFullScreenUI::OnPointerUp() {
    if (showController.IsRunning()) {
        showController.Stop();
        showController = {};
        fadeController = StartRoutine(FadeControllers());
    } else {
        fadeController.Stop();
        fadeController = {};
        ShowAndFadeController();
    }
}

// Also undoes whatever a fade had done so far; stopped halfway, it would leave the controls half
// transparent, and after its end they would take no input.
void VimeoFullScreenUI::StopShowAndFadeController() {
    showController.Stop();
    fadeController.Stop();
    for (CanvasGroup* group : {controlButtonsGroup.Get(), uiButtonsGroup.Get()}) {
        group->alpha = 1;
        group->interactable = group->blocksRaycasts = true;
    }
}

void VimeoFullScreenUI::ShowAndFadeController() {
    StopShowAndFadeController();
    showController = StartRoutine(ShowController());
}

Task<> VimeoFullScreenUI::ShowController() {
    controlButtonsGroup->alpha = uiButtonsGroup->alpha = 1;
    co_await Delay(ShowControllerSeconds);
    // Cleared as the fade takes over, so that `OnPointerUp` no longer sees the controls as
    // waiting.
    showController = {};
    fadeController = StartRoutine(FadeControllers());
}

Task<> VimeoFullScreenUI::FadeControllers() {
    // Takes one second, a step per frame: frames of 0.25 give an alpha of 0.75, 0.5, 0.25 and 0.
    // The clamp keeps a long frame from going below 0.
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = std::min(t + Time::Delta(), 1.f);
        controlButtonsGroup->alpha = uiButtonsGroup->alpha = 1 - t;
    }
    for (CanvasGroup* group : {controlButtonsGroup.Get(), uiButtonsGroup.Get()}) {
        group->alpha = 0;
        // Input is given up only once the controls are gone; during the fade the buttons still
        // answer. Invisible controls must not catch the tap on the background that brings them
        // back.
        group->interactable = group->blocksRaycasts = false;
    }
    showController = fadeController = {};
}

}  // namespace plinth::modelhouse
