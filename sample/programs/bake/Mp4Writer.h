#pragma once

#include "engine/assets/Image.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace plinth::sample {

/// Writes a video, picture by picture, silent or with sound. Every call throws `std::runtime_error` when it fails.
class Mp4Writer {
public:
    Mp4Writer(const std::filesystem::path& path, IVec2 size, int framesPerSecond, bool withSound = false);

    void Add(const Image& picture);
    /// Sound in the engine's `AudioFormat`, best given a picture's worth at a time, so that the two interleave.
    void AddSound(std::span<const float> samples);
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
    void OpenSoundCodec();
    void OpenFile(const std::filesystem::path& path);
    /// Null drains the codec.
    void Encode(const AVFrame* picture);
    void EncodeSound(const AVFrame* sound);
    void Write(AVCodecContext& encoder, int stream);

    std::unique_ptr<AVCodecContext, Free> codec;
    std::unique_ptr<AVCodecContext, Free> soundCodec;
    std::unique_ptr<AVFrame, Free> soundFrame;
    std::vector<float> pendingSound;
    std::unique_ptr<AVFormatContext, Free> file;
    std::unique_ptr<AVPacket, Free> packet;
    std::unique_ptr<AVFrame, Free> frame;
    std::unique_ptr<SwsContext, Free> converter;
};

}  // namespace plinth::sample
