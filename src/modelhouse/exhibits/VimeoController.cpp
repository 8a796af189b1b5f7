/*
 * Runs a video wall: it creates the player, builds the display in front of it, and ties buttons
 * and lights to playback. `OnCreate` makes the player and `Start` the display, so the playback
 * methods need both to have run. A start may have to wait for the service's description of the
 * video; `startWhenLoaded` holds that request until `OnLoaded` uses it up. The lights follow the
 * engine's started and ended events, and a muted start plays them directly.
 */
#include "modelhouse/exhibits/VimeoController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/media/VideoPlayer.h"
#include "modelhouse/core/TourVideo.h"
#include "modelhouse/screens/VimeoFullScreenUI.h"
#include "ui/core/IUICollection.h"
#include "ui/video/PlinthVimeoPlayer.h"

namespace plinth::modelhouse {

namespace {

/// The picture and the buttons of a video wall: a canvas that stands in the scene.
constexpr const char* DisplayTemplate = "modelhouse/VideoWallDisplay.json";

/// The state of a light animation that plays with the video; its first state is the lights at rest.
constexpr const char* LightsState = "play";
constexpr const char* LightsAtRest = "idle";

}  // namespace

void VimeoController::Describe(Fields& fields) {
    fields("videoId", videoId);
    fields("loop", loop);
    fields("fullscreenType", fullscreenType);
    fields("hideBeforeTryItOut", hideBeforeTryItOut);
    fields("streamURLList", streamURLList);
    fields("width", width);
}

// A bundle names no player of its own, only which of the service's videos plays here. The player is there before
// anything beside it starts, so that what sets it up when it starts finds it.
void VimeoController::OnCreate() {
    // The engine is made before the Vimeo player, which is then pointed at it; everything below
    // reaches the engine through `vimeoPlayer->videoPlayer`.
    VideoPlayer& player = Object().AddComponent<VideoPlayer>();
    player.loop = loop;
    vimeoPlayer = Object().AddComponent<PlinthVimeoPlayer>();
    vimeoPlayer->videoPlayer = player;
    // An explicit `videoId` wins over the list. With neither, the player's id stays empty.
    vimeoPlayer->vimeoVideoId = videoId.empty() && !streamURLList.empty() ? streamURLList[0] : videoId;
}

void VimeoController::Start() {
    SceneObject& display = Instantiate(BuiltInAssets().Template(DisplayTemplate), Object());
    display.SetName("Display");
    // Scales canvas units to metres: a template 1600 units wide at a `width` of 4 gets 4 / 1600 =
    // 0.0025. The width is read only here, so later changes do not resize the display.
    display.SetLocalScale(Vec3(width / display.Require<RectTransform>().Width()));
    videoScreen = display.Require("Screen").Require<RawImage>();
    playButton = display.Require("Controls/PlayButton").Require<Button>();
    fullscreenButton = display.Require("Controls/FullscreenButton").Require<Button>();

    animations = Object().GetComponentsInChildren<Animator>(Inactive::Include);
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    // A wall without animators subscribes to neither event.
    if (!animations.empty()) {
        engine.started.Add(this, &VimeoController::PlayLightAnimations);
        engine.ended.Add(this, &VimeoController::RepeatLightAnimations);
    }
    vimeoPlayer->OnLoadSuccess.Add(this, &VimeoController::OnLoaded);
    videoScreen->SetTexture(engine.Output());
    // While the screen is hidden `CanPlay` is false, so `PlayVimeo` does nothing until the screen
    // is shown again.
    if (hideBeforeTryItOut)
        videoScreen->Object().SetActive(false);
    Object().AnyDescendant([this](SceneObject& it) {
        if (it.Name() == "TryItOutAnchor")
            tryItOutButtonAnchor = it;
        // Returning true ends the search at the first anchor found.
        return bool(tryItOutButtonAnchor);
    });
    playButton->clicked.Add(this, &VimeoController::ToggleVideoPlayback);
    fullscreenButton->clicked.Add(this, &VimeoController::OpenFullScreen);
}

bool VimeoController::isPlaying() const {
    return vimeoPlayer->IsPlaying();
}

// Needs the display, so it must not be called before `Start`.
bool VimeoController::CanPlay() const {
    return vimeoPlayer->Enabled() && vimeoPlayer->Object().ActiveInHierarchy() &&
           videoScreen->Object().ActiveInHierarchy();
}

void VimeoController::PlayVimeo(bool muteAudio) {
    if (!CanPlay())
        return;
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    engine.volume = muteAudio ? 0.f : 1.f;
    // Undoes the mute that `Stop` leaves on the engine.
    engine.mute = false;
    if (muteAudio)
        PlayLightAnimations();
    else
        vimeoPlayer->LoadAndPlayVideo();
    // Set after the load request, then checked against the metadata at once, since a video already
    // described may bring no further load event. `OnLoaded` clears the flag, so the two paths
    // together start the video once.
    startWhenLoaded = true;
    if (vimeoPlayer->IsVideoMetadataLoaded())
        OnLoaded();
}

// The service's answer prepares the player; playing from the start follows at once.
void VimeoController::OnLoaded() {
    // A load that nobody asked to play leaves the video still.
    if (!std::exchange(startWhenLoaded, false))
        return;
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    vimeoPlayer->Play();
    // Only a prepared engine can be sent back to the beginning; one that is not yet prepared is
    // simply played.
    if (engine.IsPrepared())
        engine.Seek(0);
    engine.Play();
}

void VimeoController::ToggleVideoPlayback() {
    // A described video is paused or resumed where it is; an undescribed one goes through the full
    // start with sound, which can wait for the service.
    if (vimeoPlayer->IsVideoMetadataLoaded())
        TogglePlayback(*vimeoPlayer);
    else
        PlayVimeo(false);
}

void VimeoController::MuteAudio() {
    vimeoPlayer->videoPlayer->volume = 0;
}

void VimeoController::Stop() {
    // Returning early keeps the `pauseTime` of the last real stop.
    if (!isPlaying())
        return;
    VideoPlayer& engine = *vimeoPlayer->videoPlayer;
    // Read before the engine stops, while the position is still that of the running video. The
    // fraction is dropped: 12.9 becomes 12.
    pauseTime = int(engine.Position());
    engine.mute = true;
    engine.Stop();
    StopLightAnimations();
}

void VimeoController::PlayLightAnimations() {
    for (const Ref<Animator>& animation : animations)
        if (animation) {
            // Going through the rest state first makes the lights begin again even when they are
            // already playing.
            animation->Play(LightsAtRest);
            animation->Play(LightsState, -1, 0);
        }
}

void VimeoController::StopLightAnimations() {
    for (const Ref<Animator>& animation : animations)
        if (animation)
            animation->Play(LightsAtRest);
}

void VimeoController::RepeatLightAnimations() {
    // The lights restart by hand at the end of each round, but only on a looping video; otherwise
    // they are not restarted.
    if (vimeoPlayer->videoPlayer->loop)
        PlayLightAnimations();
}

std::string VimeoController::PlayerVideoId() const {
    // Before `OnCreate` there is no player, and the answer is an empty id.
    return vimeoPlayer ? vimeoPlayer->vimeoVideoId : std::string();
}

void VimeoController::OpenFullScreen() {
    // Stopping first brings `PauseTime` up to date before the full-screen list receives this
    // controller, and keeps the two from playing at once.
    Stop();
    uiCollection->Open<VimeoFullScreenUI>(VimeoFullScreenUI::VimeoFullScreenUIParam{.vimeoController = *this});
}

}  // namespace plinth::modelhouse
