/*
 * Shows a video in a texture and mixes its sound, both by one clock, `position`. Each Update moves
 * the clock on and takes items from the stream until the picture on show ends later than the
 * clock; TakeNext acts on each item, be it a picture, the opening, the end or a failure. MixInto
 * reads the same clock to decide how much sound is due. While `shownUntil` is Unshown, the clock
 * stands, so neither pictures nor sound run ahead of the first picture.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/async/Mailbox.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoStream.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

VideoPlayer::VideoPlayer() : output(std::make_shared<Texture>(Image(1, 1), Sampling::Flat())) {}

// Defined here because the header only declares VideoStream, and deleting one needs the whole
// type.
VideoPlayer::~VideoPlayer() = default;

namespace {

// The sound follows the pictures' clock; drifting further than this from it, it jumps back into step.
constexpr std::int64_t SoundSlackFrames = AudioFormat::Rate / 10;

}  // namespace

void VideoPlayer::Describe(Fields& fields) {
    fields("url", url);
    fields("loop", loop);
    fields("volume", volume);
    fields("mute", mute);
    fields("audioOutput", audioOutput);
}

void VideoPlayer::OnEnable() {
    Service<AudioMixer>().Add(*this);
}

void VideoPlayer::OnDisable() {
    expected.reset();
    if (AudioMixer* mixer = FindService<AudioMixer>())
        mixer->Remove(*this);
}

float VideoPlayer::SoundGain() const {
    const float own = mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
    return audioOutput ? own * audioOutput->Gain() : own;
}

void VideoPlayer::MixInto(std::span<float> out) {
    const float gain = SoundGain();
    if (!IsPlaying()) {
        // The next block after a pause then eases in from silence instead of starting with a
        // click.
        appliedGain = 0;
        return;
    }
    // The sound catches up with the pictures' clock, and waits while it stands, as when decoding falls behind.
    const auto frames = std::int64_t(out.size() / AudioFormat::Channels);
    const std::int64_t now = std::llround(position * AudioFormat::Rate);
    if (now - soundFrame > frames + SoundSlackFrames || soundFrame - now > SoundSlackFrames)
        soundFrame = std::max<std::int64_t>(now - frames, 0);
    // With blocks of 512 frames, the clock at 10,000 and the sound at 9,800, only 200 frames are
    // mixed and the rest of the block is left as it was.
    const std::int64_t due = std::clamp<std::int64_t>(now - soundFrame, 0, frames);
    stream->MixSound(out.first(std::size_t(due) * AudioFormat::Channels), soundPass, soundFrame, appliedGain, gain);
    soundFrame += due;
    appliedGain = gain;
}

void VideoPlayer::Prepare() {
    if (stream)
        return;
    error.clear();
    stream = std::make_unique<VideoStream>(url);
}

VideoState VideoPlayer::State() const {
    if (!stream)
        return error.empty() ? VideoState::Idle : VideoState::Failed;
    if (!IsPrepared())
        return VideoState::Preparing;
    return playing && shownUntil != Unshown ? VideoState::Playing : VideoState::Prepared;
}

void VideoPlayer::Play() {
    Prepare();
    playing = true;
}

// Leaves `output` alone, so the last picture stays on show.
void VideoPlayer::Stop() {
    stream.reset();
    error.clear();
    announcedStart = false;
    duration.reset();
    playing = false;
    position = 0;
    shownUntil = Unshown;
}

void VideoPlayer::Seek(double seconds) {
    Prepare();
    // An unknown duration counts as 0 and sets no upper limit.
    position = std::max(0.0, Duration() > 0 ? std::min(seconds, Duration()) : seconds);
    shownUntil = Unshown;
    stream->Seek(position);
}

void VideoPlayer::Update() {
    if (playing && shownUntil != Unshown)
        position += Time::UnscaledDelta();

    // Unshown is -1, so the first picture is taken as soon as it comes. A slow frame may pass over
    // several pictures. The stream is tested each time because a failure closes it inside
    // TakeNext.
    while (stream && position >= shownUntil) {
        if (!TakeNext()) {
            // Nothing is ready, so the clock goes back to the end of the picture on show and waits
            // there.
            position = shownUntil == Unshown ? position : shownUntil;
            break;
        }
    }
    expected = stream && shownUntil == Unshown ? Engine::Current().Mail().Expect() : nullptr;

    if (IsPlaying() && !std::exchange(announcedStart, true))
        started.Raise();
    // Pausing or ending arms the event again; a seek leaves `playing` set and does not.
    announcedStart = announcedStart && playing;
}

bool VideoPlayer::TakeNext() {
    std::optional<VideoStream::Item> item = stream->Take();
    if (!item)
        return false;

    if (auto* picture = std::get_if<VideoStream::Picture>(&*item)) {
        shownUntil = picture->frame.end;
        soundPass = picture->pass;
        // The pixels that the texture gives back return to the decoding thread for reuse.
        if (Image shown = output->SetPixels(std::move(picture->frame.image)); !shown.Empty())
            stream->Recycle(std::move(shown));
    } else if (const auto* opened = std::get_if<VideoStream::Opened>(&*item)) {
        duration = opened->duration;
        prepared.Raise();
    } else if (auto* failure = std::get_if<VideoStream::Failure>(&*item)) {
        std::string message = std::move(failure->message);
        Stop();
        // Set after Stop, which clears it.
        error = message.empty() ? "The video failed" : message;
        failed.Raise(error);
    } else {
        OnEnd();
    }
    return true;
}

void VideoPlayer::OnEnd() {
    // A video that stops keeps its last picture: the first one again is not due until the clock runs.
    playing = playing && loop;
    position = 0;
    // With 0 the loop in Update goes straight on to the first picture. The smallest positive
    // number holds it back while the clock is at 0, and lets it through with the first step after
    // Play.
    shownUntil = playing ? 0 : std::numeric_limits<double>::min();
    ended.Raise();
}

void RegisterMediaComponents() {
    RegisterComponents<VideoPlayer, AudioSource>();
}

}  // namespace plinth::inline engine
