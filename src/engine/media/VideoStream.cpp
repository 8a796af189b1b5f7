#include "engine/media/VideoStream.h"

namespace plinth::inline engine {
namespace {

constexpr std::size_t ItemsAhead = 4;

bool DependsOnPosition(const VideoStream::Item& item) {
    return std::holds_alternative<VideoFrame>(item) || std::holds_alternative<VideoStream::End>(item);
}

}  // namespace

VideoStream::VideoStream(std::string url) : thread(std::bind_front(&VideoStream::Run, this), std::move(url)) {}

std::optional<VideoStream::Item> VideoStream::Take() {
    std::scoped_lock lock(mutex);
    if (items.empty())
        return std::nullopt;

    Item item = std::move(items.front());
    items.pop_front();
    changed.notify_one();
    return item;
}

void VideoStream::Seek(double seconds) {
    std::scoped_lock lock(mutex);
    seek = seconds;
    std::erase_if(items, DependsOnPosition);
    changed.notify_one();
}

void VideoStream::Run(std::stop_token stop, const std::string& url) {
    try {
        std::optional<VideoDecoder> decoder(std::in_place, url, stop);
        Push(Opened{decoder->Duration()});

        for (bool ended = false; WaitForRoom(stop);) {
            if (const std::optional<double> position = TakeSeek())
                decoder->Seek(*position);
            else if (ended)
                decoder.emplace(url, stop);  // Unlike seeking, this works with any server.

            std::optional<VideoFrame> frame = decoder->Next();
            ended = !frame;
            Push(frame ? Item(std::move(*frame)) : End{});
        }
    } catch (const std::exception& error) {
        Push(Failure{error.what()});
    }
}

bool VideoStream::WaitForRoom(std::stop_token stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return items.size() < ItemsAhead; });
    return !stop.stop_requested();
}

std::optional<double> VideoStream::TakeSeek() {
    std::scoped_lock lock(mutex);
    return std::exchange(seek, std::nullopt);
}

void VideoStream::Push(Item item) {
    std::scoped_lock lock(mutex);
    if (!seek || !DependsOnPosition(item))
        items.push_back(std::move(item));
}

}  // namespace plinth::inline engine
