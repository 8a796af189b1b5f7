/*
 * Runs a VideoDecoder on its own thread and passes on what it yields through two queues under one
 * mutex. Run fills `items`, waiting while enough lie ready, and Take empties it and wakes the
 * thread. Seek only leaves a request and drops stale items; the thread carries it out on its next
 * turn, and until then Push and PushSound discard what belongs to the old position. Sound lies in
 * its own queue, marked with the pass it came from, so that MixSound can match it to the picture
 * on show.
 */
#include "engine/media/VideoStream.h"

#include "engine/media/AudioClip.h"
#include "engine/system/ThreadName.h"

namespace plinth::inline engine {
namespace {

// Bounds the memory held by waiting pictures; sound is not counted.
constexpr std::size_t ItemsAhead = 4;
// Sound comes interleaved with the pictures; more than this ahead of them means a file that is laid out badly.
constexpr std::size_t MostSoundChunks = 1000;
constexpr std::size_t Channels = AudioFormat::Channels;

// The opening and a failure hold wherever the video stands, so a seek must not drop them.
bool DependsOnPosition(const VideoStream::Item& item) {
    return std::holds_alternative<VideoStream::Picture>(item) || std::holds_alternative<VideoStream::End>(item);
}

}  // namespace

// The thread is the last member: it starts when the queues exist, and is stopped and joined before
// they are destroyed.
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
    // A newer request replaces one not yet carried out.
    seek = seconds;
    std::erase_if(items, DependsOnPosition);
    changed.notify_one();
}

void VideoStream::Recycle(Image picture) {
    std::scoped_lock lock(mutex);
    spares.push_back(std::move(picture));
}

Image VideoStream::TakeSpare() {
    std::scoped_lock lock(mutex);
    if (spares.empty())
        return {};
    Image spare = std::move(spares.back());
    spares.pop_back();
    return spare;
}

void VideoStream::Run(std::stop_token stop, const std::string& url) {
    NameThisThread("video decoder");
    try {
        std::optional<VideoDecoder> decoder(std::in_place, url, stop);
        Push(Opened{decoder->Duration()});

        for (bool ended = false; WaitForRoom(stop);) {
            // A seek comes before reopening, so seeking after the end costs no new connection.
            if (const std::optional<double> position = TakeSeek())
                decoder->Seek(*position);
            else if (ended) {
                decoder.emplace(url, stop);  // Unlike seeking, this works with any server.
                std::scoped_lock lock(mutex);
                ++pass;
            }

            std::optional<VideoFrame> frame = decoder->Next(TakeSpare());
            ended = !frame;
            // Goes in before the picture, so the sound is there when that picture is shown.
            PushSound(decoder->TakeSound());
            Push(frame ? Item(Picture{std::move(*frame), pass}) : End{});
        }
    } catch (const std::exception& error) {
        // Failures to open, read or decode all arrive here, and the thread ends with this item as
        // its last.
        Push(Failure{error.what()});
    }
}

bool VideoStream::WaitForRoom(std::stop_token stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return items.size() < ItemsAhead; });
    // The wait also returns when a stop is requested, whether or not there is room.
    return !stop.stop_requested();
}

std::optional<double> VideoStream::TakeSeek() {
    std::scoped_lock lock(mutex);
    if (seek) {
        // Everything queued belongs to an older pass now, so the next line clears it; sound of the
        // old position would play at the wrong time.
        ++pass;
        std::erase_if(sound, [this](const auto& chunk) { return chunk.first != pass; });
    }
    return std::exchange(seek, std::nullopt);
}

void VideoStream::PushSound(std::vector<SoundChunk> chunks) {
    std::scoped_lock lock(mutex);
    if (seek)
        return;
    for (SoundChunk& chunk : chunks)
        sound.emplace_back(pass, std::move(chunk));
    while (sound.size() > MostSoundChunks)
        sound.pop_front();
}

void VideoStream::MixSound(std::span<float> out, std::uint32_t wanted, std::int64_t from, float gainFrom,
                           float gainTo) {
    const auto frames = std::int64_t(out.size() / Channels);
    if (frames == 0)
        return;
    const float step = (gainTo - gainFrom) / float(frames);
    std::scoped_lock lock(mutex);
    // Passes only go up, so an older one is done with and a newer one waits for the pictures to reach it.
    while (!sound.empty() &&
           (sound.front().first < wanted ||
            (sound.front().first == wanted &&
             sound.front().second.start + std::ssize(sound.front().second.samples) / std::ptrdiff_t(Channels) <= from)))
        sound.pop_front();

    // Chunks are read without being removed, as one may reach into the next block. Stopping at the
    // first that begins too late relies on their order in time.
    for (const auto& [chunkPass, chunk] : sound) {
        const std::int64_t length = std::ssize(chunk.samples) / std::int64_t(Channels);
        if (chunkPass != wanted || chunk.start >= from + frames)
            break;
        // The part that block and chunk share: for 50 frames from 100 and a chunk of 100 frames
        // from 120, it is 120 to 150, written to frames 20 to 49 of `out`.
        const std::int64_t begin = std::max(from, chunk.start), end = std::min(from + frames, chunk.start + length);
        for (std::int64_t frame = begin; frame < end; ++frame) {
            // Reaches `gainTo` on the last frame: from 0 to 1 over 4 frames gives 0.25, 0.5, 0.75
            // and 1.
            const float gain = gainFrom + step * float(frame - from + 1);
            for (std::size_t channel = 0; channel < Channels; ++channel)
                out[std::size_t(frame - from) * Channels + channel] +=
                    chunk.samples[std::size_t(frame - chunk.start) * Channels + channel] * gain;
        }
    }
}

void VideoStream::Push(Item item) {
    std::scoped_lock lock(mutex);
    if (!seek || !DependsOnPosition(item))
        items.push_back(std::move(item));
}

}  // namespace plinth::inline engine
