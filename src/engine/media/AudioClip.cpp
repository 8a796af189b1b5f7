#include "engine/media/AudioClip.h"

#include "engine/assets/AssetSource.h"
#include "engine/media/AudioConverter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace plinth::inline engine {
namespace {

constexpr int ReadBlockBytes = 1 << 14;
// Sounds are held whole; longer ones are music or mistakes, and this bounds what a bad file can cost.
constexpr double LongestSeconds = 600;
// How far into a file its sound is searched for a coded stream in a plain container, once the container is known. The
// demuxer's own reach is megabytes, which for plain samples means searching nearly the whole file several times over.
constexpr std::int64_t StreamProbeBytes = 1 << 12;

/// The bytes of a file in memory, read by the demuxer as if from a file.
struct MemoryFile {
    std::string_view bytes;
    std::int64_t at = 0;

    static int Read(void* opaque, std::uint8_t* to, int size) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        const auto count = std::min<std::int64_t>(size, std::ssize(file.bytes) - file.at);
        if (count <= 0)
            return AVERROR_EOF;
        std::copy_n(file.bytes.data() + file.at, count, to);
        file.at += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        const auto size = std::ssize(file.bytes);
        if (whence & AVSEEK_SIZE)
            return size;
        const std::int64_t base = (whence & 3) == SEEK_CUR ? file.at : (whence & 3) == SEEK_END ? size : 0;
        if (base + offset < 0 || base + offset > size)
            return AVERROR(EINVAL);
        return file.at = base + offset;
    }
};

struct Free {
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

class Decoding {
public:
    explicit Decoding(std::string_view bytes) : memory{bytes} {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(ReadBlockBytes));
        io.reset(avio_alloc_context(buffer, ReadBlockBytes, 0, &memory, &MemoryFile::Read, nullptr, &MemoryFile::Seek));
        AVFormatContext* opening = avformat_alloc_context();
        opening->pb = io.get();
        opening->flags |= AVFMT_FLAG_CUSTOM_IO;
        Check(avformat_open_input(&opening, nullptr, nullptr, nullptr), "read");
        file.reset(opening);
        file->probesize = std::min(file->probesize, StreamProbeBytes);
        Check(avformat_find_stream_info(file.get(), nullptr), "read");

        const AVCodec* decoder = nullptr;
        stream = Check(av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0), "find the sound in");
        codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec.get(), file->streams[stream]->codecpar), "decode");
        Check(avcodec_open2(codec.get(), decoder, nullptr), "decode");
    }

    std::vector<float> Run() {
        std::vector<float> samples;
        samples.reserve(ExpectedSamples());
        for (bool more = true; more;) {
            more = Feed();
            while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
                converter.Convert(*frame, samples);
                if (std::ssize(samples) > LongestSeconds * AudioFormat::Rate * AudioFormat::Channels)
                    throw std::runtime_error("it is too long");
            }
        }
        converter.Flush(samples);
        return samples;
    }

private:
    /// What the file says it holds, in `AudioFormat`, so that the samples are not moved as they grow; none if it says
    /// nothing sensible.
    std::size_t ExpectedSamples() const {
        const double seconds = double(file->duration) / AV_TIME_BASE;
        if (file->duration == AV_NOPTS_VALUE || !(seconds > 0) || seconds > LongestSeconds)
            return 0;
        // A frame to spare for the resampler's rounding.
        return std::size_t(seconds * AudioFormat::Rate + 1) * AudioFormat::Channels;
    }

    static int Check(int result, std::string_view action) {
        if (result >= 0)
            return result;
        char text[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(fmt::format("cannot {} it: {}", action, text));
    }

    /// False once the decoder has been told that the file has ended.
    bool Feed() {
        av_packet_unref(packet.get());
        const int result = av_read_frame(file.get(), packet.get());
        if (result == AVERROR_EOF) {
            Check(avcodec_send_packet(codec.get(), nullptr), "decode");
            return false;
        }
        Check(result, "read");
        if (packet->stream_index == stream)
            Check(avcodec_send_packet(codec.get(), packet.get()), "decode");
        return true;
    }

    MemoryFile memory;
    Owned<AVIOContext> io;
    Owned<AVFormatContext> file;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    AudioConverter converter;
    int stream = 0;
};

}  // namespace

AudioClip::AudioClip(std::vector<float> samples) : samples(std::move(samples)) {
    if (this->samples.size() % AudioFormat::Channels)
        throw std::invalid_argument("A clip's samples must make whole frames");
}

AudioClip AudioClip::Decode(std::string_view bytes, const std::string& name) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    try {
        std::vector<float> samples = Decoding(bytes).Run();
        if (samples.empty())
            throw std::runtime_error("it holds no sound");
        return AudioClip(std::move(samples));
    } catch (const std::runtime_error& error) {
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, const std::string& path) {
    return std::make_shared<AudioClip>(Decode(source.Read(path), path));
}

}  // namespace plinth::inline engine
