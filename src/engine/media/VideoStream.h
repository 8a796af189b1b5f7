#pragma once

#include "engine/async/InheritingMutex.h"
#include "engine/media/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <variant>

namespace plinth::inline engine {

/// Decodes a video a few pictures ahead, on a thread of its own. After the end it goes on from the start, so that a
/// loop has no gap. Its sound is kept beside the pictures, for the mixer to take by time.
class VideoStream {
public:
    struct Opened {
        double duration;
    };
    /// The pictures and sound of one run through the video, from its opening, a seek or a loop, share a pass.
    struct Picture {
        VideoFrame frame;
        std::uint32_t pass = 0;
    };
    struct End {};
    /// Nothing follows it.
    struct Failure {
        std::string message;
    };
    using Item = std::variant<Opened, Picture, End, Failure>;

    explicit VideoStream(std::string url);

    /// The next item; none while it is still being decoded.
    std::optional<Item> Take();
    /// Drops the pictures decoded so far.
    void Seek(double seconds);
    /// Takes back a picture that is no longer on show, for a later one to be decoded into, so that neither thread
    /// makes or frees a picture's memory for each frame.
    void Recycle(Image picture);
    /// Adds the sound of `pass` from frame `from` of its timeline to `out`, easing its gain from `gainFrom` to
    /// `gainTo`, and forgets what came before. Sound not decoded yet is silence. Does not allocate.
    void MixSound(std::span<float> out, std::uint32_t pass, std::int64_t from, float gainFrom, float gainTo);

private:
    void Run(std::stop_token stop, const std::string& url);
    bool WaitForRoom(std::stop_token stop);
    std::optional<double> TakeSeek();
    Image TakeSpare();
    void Push(Item item);
    void PushSound(std::vector<SoundChunk> chunks);

    /// The frame thread takes the pictures, and may run first in line, beside the decoder and the mixer.
    InheritingMutex mutex;
    std::condition_variable_any changed;
    std::deque<Item> items;
    std::deque<std::pair<std::uint32_t, SoundChunk>> sound;
    /// Given back by `Recycle`, to be decoded into: never more than were on their way and on show at once.
    std::vector<Image> spares;
    std::optional<double> seek;
    /// The decoding thread's; read under the lock.
    std::uint32_t pass = 0;
    std::jthread thread;
};

}  // namespace plinth::inline engine
