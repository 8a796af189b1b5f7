#pragma once

#include "engine/assets/Image.h"

#include <filesystem>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace plinth::sample {

/// Writes a silent video, picture by picture. Every call throws `std::runtime_error` when it fails.
class Mp4Writer {
public:
    Mp4Writer(const std::filesystem::path& path, IVec2 size, int framesPerSecond);

    void Add(const Image& picture);
    /// Without this the file cannot be played.
    void Finish();

private:
    struct Free {
        void operator()(AVFormatContext*) const;
        void operator()(AVCodecContext*) const;
        void operator()(AVPacket*) const;
        void operator()(AVFrame*) const;
        void operator()(SwsContext*) const;
    };

    void OpenCodec(IVec2 size, int framesPerSecond);
    void OpenFile(const std::filesystem::path& path);
    /// Null drains the codec.
    void Encode(const AVFrame* picture);

    std::unique_ptr<AVCodecContext, Free> codec;
    std::unique_ptr<AVFormatContext, Free> file;
    std::unique_ptr<AVPacket, Free> packet;
    std::unique_ptr<AVFrame, Free> frame;
    std::unique_ptr<SwsContext, Free> converter;
};

}  // namespace plinth::sample
