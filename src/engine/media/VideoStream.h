#pragma once

#include "engine/media/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace plinth::inline engine {

/// Decodes a video a few pictures ahead, on a thread of its own. After the end it goes on from the start, so that a
/// loop has no gap.
class VideoStream {
public:
    struct Opened {
        double duration;
    };
    struct End {};
    /// Nothing follows it.
    struct Failure {
        std::string message;
    };
    using Item = std::variant<Opened, VideoFrame, End, Failure>;

    explicit VideoStream(std::string url);

    /// The next item; none while it is still being decoded.
    std::optional<Item> Take();
    /// Drops the pictures decoded so far.
    void Seek(double seconds);

private:
    void Run(std::stop_token stop, const std::string& url);
    bool WaitForRoom(std::stop_token stop);
    std::optional<double> TakeSeek();
    void Push(Item item);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Item> items;
    std::optional<double> seek;
    std::jthread thread;
};

}  // namespace plinth::inline engine
