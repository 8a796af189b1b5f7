#pragma once

#include "engine/assets/Image.h"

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

/// Reads the pictures of a video at an http or https address. Every call may block, and throws std::runtime_error when
/// it fails or `stop` is requested.
class VideoDecoder {
public:
    VideoDecoder(const std::string& url, std::stop_token stop);
    VideoDecoder(const VideoDecoder&) = delete;

    /// In seconds; 0 when the file does not say.
    double Duration() const;
    /// None at the end.
    std::optional<VideoFrame> Next();
    /// Makes the picture on show at `seconds` the next one.
    void Seek(double seconds);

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
    bool Decode();
    void Feed();
    Image Convert();

    std::stop_token stop;
    std::unique_ptr<AVFormatContext, Free> file;
    std::unique_ptr<AVCodecContext, Free> codec;
    std::unique_ptr<AVPacket, Free> packet;
    std::unique_ptr<AVFrame, Free> frame;
    std::unique_ptr<SwsContext, Free> scaler;
    int streamIndex = 0;
    std::int64_t firstTick = 0;
    double tickSeconds = 0;
    double frameSeconds = 0;
    double skipUntil = 0;
    double nextStart = 0;
};

}  // namespace plinth::inline engine
