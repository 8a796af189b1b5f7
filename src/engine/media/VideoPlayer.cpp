#include "engine/media/VideoPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/async/Mailbox.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoStream.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

VideoPlayer::VideoPlayer() : output(std::make_shared<Texture>(Image(1, 1), Sampling::Flat())) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields("url", url);
    fields("loop", loop);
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

void VideoPlayer::Stop() {
    stream.reset();
    error.clear();
    duration.reset();
    playing = false;
    position = 0;
    shownUntil = Unshown;
}

void VideoPlayer::Seek(double seconds) {
    Prepare();
    position = std::max(0.0, Duration() > 0 ? std::min(seconds, Duration()) : seconds);
    shownUntil = Unshown;
    stream->Seek(position);
}

void VideoPlayer::Update() {
    if (playing && shownUntil != Unshown)
        position += Time::UnscaledDelta();

    while (stream && position >= shownUntil) {
        if (!TakeNext()) {
            position = shownUntil == Unshown ? position : shownUntil;
            break;
        }
    }
    expected = stream && shownUntil == Unshown ? Engine::Current().Mail().Expect() : nullptr;

    const bool isPlaying = IsPlaying();
    if (isPlaying && !std::exchange(announcedStart, true))
        started.Raise();
    announcedStart = isPlaying;
}

bool VideoPlayer::TakeNext() {
    std::optional<VideoStream::Item> item = stream->Take();
    if (!item)
        return false;

    if (auto* frame = std::get_if<VideoFrame>(&*item)) {
        shownUntil = frame->end;
        output->SetPixels(std::move(frame->image));
    } else if (const auto* opened = std::get_if<VideoStream::Opened>(&*item)) {
        duration = opened->duration;
        prepared.Raise();
    } else if (auto* failure = std::get_if<VideoStream::Failure>(&*item)) {
        std::string message = std::move(failure->message);
        Stop();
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
    shownUntil = playing ? 0 : std::numeric_limits<double>::min();
    ended.Raise();
}

void RegisterMediaComponents() {
    RegisterComponents<VideoPlayer, AudioSource>();
}

}  // namespace plinth::inline engine
