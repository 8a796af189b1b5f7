/*
 * Cycles messages over a video while loading goes on, then gives way to the camera behind a white
 * panel. `OnCreate` gathers the messages before `Start` sets the cycle and the video going.
 * `FadeOut` only turns the panel on and waits. When the panel has faded in, its event destroys
 * this object, which ends that wait, and sends the message that starts the camera.
 */
#include "danji/camera/DanjiIntro.h"

#include "danji/core/Messages.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "framework/messaging/FrameworkMessages.h"
#include "ui/widgets/CanvasFadeIn.h"

namespace plinth::danji {

namespace {

constexpr const char* DefaultVideoPath = "/custom/loadingCloud.mp4";
constexpr float MessageShowSeconds = 3, FadesPerSecond = 3;

}  // namespace

Task<> DanjiIntro::FadeOut() {
    whitePanel->Object().SetActive(true);

    // Ending sooner would unload the cover before it has started the camera.
    const Ref<DanjiIntro> self = this;
    // Captures a `Ref` because the test must still work after the component is destroyed, when it
    // reads as null. A captured `this` would dangle.
    co_await WaitUntil([self] { return !self; });
}

void DanjiIntro::Describe(Fields& fields) {
    fields("video", video);
    fields("whitePanel", whitePanel);
}

void DanjiIntro::OnCreate() {
    messageGroup = Object().Require<CanvasGroup>("Canvas/Panel");
    messages = Object().Require("Canvas/Panel/Messages").Children();
    // With the splash in front the list has at least one entry, so `front` is valid and the modulo
    // in `CycleMessages` never divides by zero.
    messages.insert(messages.begin(), Object().Require("Canvas/Panel/Splash"));
    for (const Ref<SceneObject>& message : messages)
        message->SetActive(message == messages.front());

    Object().Require<Button>("Close").clicked.Add([] { Dispatcher::Get<MessageClickExit>().Dispatch(); });
    whitePanel->OnCompleteFadeInEvent.Add(this, &DanjiIntro::OnCompleteFadeIn);
}

void DanjiIntro::Start() {
    StartRoutine(CycleMessages());
    if (video)
        PlayVideo();
}

// Until there is a picture, and for good if none comes, the backdrop shows.
void DanjiIntro::PlayVideo() {
    VideoPlayer& player = video->Require<VideoPlayer>();
    const std::string mediaHost = Settings::Current().Text("hosts.media");
    // An address already set on the player wins. The host is needed only to build the default one,
    // and with neither there is nothing to play.
    if (player.url.empty() && mediaHost.empty())
        return;

    if (player.url.empty())
        player.url = mediaHost + DefaultVideoPath;
    // Connected before `Play`, so that the event cannot be missed. The fade-in is enabled only
    // once the image has the player's output to show.
    player.prepared.Add(this, [this, &player] {
        video->Require<RawImage>().SetTexture(player.Output());
        video->Require<CanvasFadeIn>().SetEnabled(true);
    });
    player.Play();
}

Task<> DanjiIntro::CycleMessages() {
    for (std::size_t index = 0;;) {
        co_await Delay(MessageShowSeconds);
        co_await FadeMessage(1, 0);

        // The swap happens between the fades, while the group is transparent. With three entries
        // the index runs 0, 1, 2 and back to 0.
        messages[index]->SetActive(false);
        index = (index + 1) % messages.size();
        messages[index]->SetActive(true);
        co_await FadeMessage(0, 1);
    }
}

Task<> DanjiIntro::FadeMessage(float from, float to) {
    for (float time = 0; time < 1;) {
        co_await NextFrame();
        // A fade lasts a third of a second, rounded up to whole frames: at 0.05 seconds each adds
        // 0.15, so it takes seven.
        time += Time::Delta() * FadesPerSecond;
        messageGroup->alpha = Lerp(from, to, time);
    }
}

void DanjiIntro::OnCompleteFadeIn() {
    // Nothing after this line may use a member, as the object has been given up. The dispatcher is
    // reached without it.
    Destroy(Object());
    Dispatcher::Get<MessageDanjiIntroFadeInCompleted>().Dispatch();
}

}  // namespace plinth::danji
