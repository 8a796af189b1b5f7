#pragma once

#include "engine/assets/Image.h"
#include "engine/media/AudioConverter.h"

#include <memory>
#include <optional>
#include <stop_token>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace plinth::inline engine {

/// A picture of a video, and when it is on show, in seconds.
struct VideoFrame {
    double start = 0;
    double end = 0;
    Image image;
};

/// Sound of a video, in `AudioFormat`, from the frame `start` of its timeline on.
struct SoundChunk {
    std::int64_t start = 0;
    std::vector<float> samples;
};

/// Reads the pictures and the sound of a video at an http or https address. Every call may block, and throws
/// std::runtime_error when it fails or `stop` is requested.
class VideoDecoder {
public:
    VideoDecoder(const std::string& url, std::stop_token stop);
    VideoDecoder(const VideoDecoder&) = delete;

    /// In seconds; 0 when the file does not say.
    double Duration() const;
    /// None at the end. The picture is written into `reused` when that has its size, which spares making and freeing
    /// a picture's worth of memory for each frame.
    std::optional<VideoFrame> Next(Image reused = {});
    /// Makes the picture on show at `seconds` the next one.
    void Seek(double seconds);
    /// The sound decoded so far on the way to the pictures. A video without sound, or with sound that cannot be
    /// decoded, plays silently.
    std::vector<SoundChunk> TakeSound() { return std::exchange(sound, {}); }

private:
    struct Free {
        void operator()(AVFormatContext*) const;
        void operator()(AVCodecContext*) const;
        void operator()(AVPacket*) const;
        void operator()(AVFrame*) const;
        void operator()(SwsContext*) const;
    };

    void OpenFile(const std::string& url);
    void OpenCodec();
    void OpenSound();
    bool Decode();
    void Feed();
    void DecodeSound(const AVPacket* packet);
    Image Convert(Image reused);

    std::stop_token stop;
    std::unique_ptr<AVFormatContext, Free> file;
    std::unique_ptr<AVCodecContext, Free> codec;
    std::unique_ptr<AVPacket, Free> packet;
    std::unique_ptr<AVFrame, Free> frame;
    std::unique_ptr<SwsContext, Free> scaler;
    /// What the scaler writes, kept from one picture to the next of its size.
    std::unique_ptr<AVFrame, Free> converted;
    std::unique_ptr<AVCodecContext, Free> soundCodec;
    AudioConverter converter;
    std::vector<SoundChunk> sound;
    int streamIndex = 0;
    int soundIndex = -1;
    double soundTickSeconds = 0;
    /// Where the next sound goes when it follows on, in frames of `AudioFormat`.
    std::int64_t nextSoundFrame = 0;
    std::int64_t firstTick = 0;
    double tickSeconds = 0;
    double frameSeconds = 0;
    double skipUntil = 0;
    double nextStart = 0;
};

}  // namespace plinth::inline engine
