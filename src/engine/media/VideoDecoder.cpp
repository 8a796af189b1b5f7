/*
 * Reads a video over http or https with FFmpeg and turns it into RGBA pictures and interleaved
 * sound, both timed from the start of the picture stream. Next pulls the work along: Decode asks
 * the picture codec for a frame, and whenever the codec wants input, Feed reads one packet and
 * passes it to the codec it belongs to. Sound is thus decoded only as a by-product of asking for
 * pictures, and gathers in `sound` until it is taken. The steps share one packet, one frame and
 * the codecs without a lock, so calls must not overlap.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/media/AudioClip.h"
#include "engine/net/Url.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace plinth::inline engine {
namespace {

// Handed to FFmpeg as the address is opened. The timeout of 30 seconds makes a read fail when the
// server goes silent, instead of blocking for good.
constexpr std::pair<const char*, const char*> OpenOptions[] = {
    {"protocol_whitelist", "http,https,tcp,tls"},  // A playlist must not reach local files.
    {"tls_verify", "1"},
    {"rw_timeout", "30000000"},  // Microseconds.
};
constexpr double FallbackFrameRate = 30;
// Sound that lands this far from where the last ended has a gap or an overlap; nearer, it is taken to follow on.
constexpr std::int64_t SoundSlackFrames = AudioFormat::Rate / 50;
constexpr int MaxSide = 4096;
// The scaler writes whole vectors, which may reach past the end of a row.
constexpr int RowAlignment = 64;

// Hands results that are not negative through, so a call that returns an index can be wrapped in
// place. `action` completes the sentence of the error.
int Check(int result, std::string_view action) {
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(fmt::format("Cannot {} the video: {}", action, text));
}

}  // namespace

// FFmpeg takes the address of the pointer and nulls it; here that is only the parameter, as the
// unique_ptr has already let go.
void VideoDecoder::Free::operator()(AVFormatContext* file) const {
    avformat_close_input(&file);
}

void VideoDecoder::Free::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void VideoDecoder::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void VideoDecoder::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void VideoDecoder::Free::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}

VideoDecoder::VideoDecoder(const std::string& url, std::stop_token stop)
    : stop(std::move(stop)), packet(av_packet_alloc()), frame(av_frame_alloc()) {
    if (!IsHttpUrl(url))
        throw std::runtime_error("A video needs an http or https address");

    // The log level belongs to the whole process, so one call serves every decoder.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    OpenFile(url);
    OpenCodec();
    OpenSound();
}

void VideoDecoder::OpenFile(const std::string& url) {
    AVDictionary* options = nullptr;
    for (const auto& [key, value] : OpenOptions)
        av_dict_set(&options, key, value, 0);

    // Made by hand, not by avformat_open_input, so that the callback is in place while the opening
    // itself blocks. It keeps the address of the member `stop`, so the decoder must stay where it
    // is in memory.
    AVFormatContext* opening = avformat_alloc_context();
    opening->interrupt_callback = {
        [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &stop};
    const int result = avformat_open_input(&opening, url.c_str(), nullptr, &options);
    // Entries that FFmpeg did not use are still in here, so it is freed before Check can throw.
    av_dict_free(&options);
    // A failed opening frees the context and nulls `opening`, so nothing is freed twice.
    file.reset(opening);

    Check(result, "open");
    Check(avformat_find_stream_info(file.get(), nullptr), "read");
}

void VideoDecoder::OpenCodec() {
    const AVCodec* decoder = nullptr;
    streamIndex = Check(av_find_best_stream(file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0), "decode");
    AVStream* stream = file->streams[streamIndex];

    codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar), "decode");
    // The codec refuses pictures of more than 4096 * 4096 = 16,777,216 pixels, which bounds the
    // memory that a file can ask for.
    codec->max_pixels = MaxSide * MaxSide;
    Check(avcodec_open2(codec.get(), decoder, nullptr), "decode");

    // An unknown rate comes back as 0 and falls back to 30 pictures a second. A rate of 25 gives
    // 0.04 seconds a picture.
    const double rate = av_q2d(av_guess_frame_rate(file.get(), stream, nullptr));
    frameSeconds = 1 / (rate > 0 ? rate : FallbackFrameRate);
    tickSeconds = av_q2d(stream->time_base);
    firstTick = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

void VideoDecoder::OpenSound() {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, streamIndex, &decoder, 0);
    if (index < 0)
        return;
    std::unique_ptr<AVCodecContext, Free> opening(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(opening.get(), file->streams[index]->codecpar) < 0 ||
        avcodec_open2(opening.get(), decoder, nullptr) < 0)
        return;
    // The members are set only once the codec is open, so a failure on the way leaves the video
    // silent, with no index that Feed would match.
    soundCodec = std::move(opening);
    soundIndex = index;
    soundTickSeconds = av_q2d(file->streams[index]->time_base);
}

double VideoDecoder::Duration() const {
    // FFmpeg counts in millionths of a second: 12,500,000 is 12.5 seconds. Its mark for an unknown
    // duration is negative and gives 0.
    return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
}

// Decodes on until a picture ends after `skipUntil`; those before it are not converted. At 4
// pictures a second, after a seek to 1.1, the picture from 0.75 to 1.0 is passed over and the one
// from 1.0 to 1.25 is returned.
std::optional<VideoFrame> VideoDecoder::Next(Image reused) {
    while (Decode()) {
        const std::int64_t tick = frame->best_effort_timestamp;
        // A picture without a timestamp starts where the last one ended. The ticks become doubles
        // before the subtraction, so extreme values cannot overflow.
        const double start = tick == AV_NOPTS_VALUE ? nextStart : (double(tick) - double(firstTick)) * tickSeconds;
        nextStart = start + frameSeconds;
        if (nextStart > skipUntil)
            return VideoFrame{start, nextStart, Convert(std::move(reused))};
    }
    // Still 0 at the end means that no picture has come since the opening. Reporting a plain end
    // would let a looping caller open the file over and over.
    if (nextStart == 0)
        throw std::runtime_error("The video has no pictures");
    return std::nullopt;
}

void VideoDecoder::Seek(double seconds) {
    const std::int64_t tick = firstTick + static_cast<std::int64_t>(seconds / tickSeconds);
    // Lands on a key picture at or before the target, since decoding cannot begin in between; Next
    // then skips up to `skipUntil`.
    Check(av_seek_frame(file.get(), streamIndex, tick, AVSEEK_FLAG_BACKWARD), "seek in");
    // The codecs still hold data from the old position. Flushing also makes a codec that has
    // reached its end accept packets again.
    avcodec_flush_buffers(codec.get());
    if (soundCodec)
        avcodec_flush_buffers(soundCodec.get());
    sound.clear();
    skipUntil = nextStart = seconds;
}

bool VideoDecoder::Decode() {
    int result = 0;
    // EAGAIN asks for more input. The loop ends because Feed sends the end of the file on as well,
    // after which the codec gives its last pictures and then AVERROR_EOF.
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN))
        Feed();
    return result != AVERROR_EOF && Check(result, "decode") == 0;
}

void VideoDecoder::Feed() {
    av_packet_unref(packet.get());
    const int result = av_read_frame(file.get(), packet.get());
    if (result == AVERROR_EOF) {
        // A null packet tells the codec that no more will come, so that it lets go of the pictures
        // it holds back.
        Check(avcodec_send_packet(codec.get(), nullptr), "decode");
        DecodeSound(nullptr);
        return;
    }

    Check(result, "read");
    if (packet->stream_index == streamIndex)
        Check(avcodec_send_packet(codec.get(), packet.get()), "decode");
    else if (packet->stream_index == soundIndex)
        DecodeSound(packet.get());
}

// Broken sound costs the sound, not the pictures.
void VideoDecoder::DecodeSound(const AVPacket* given) {
    if (!soundCodec || avcodec_send_packet(soundCodec.get(), given) < 0)
        return;
    const std::unique_ptr<AVFrame, Free> decoded(av_frame_alloc());
    // Takes out all that is ready, which leaves the codec room for the next packet.
    while (avcodec_receive_frame(soundCodec.get(), decoded.get()) == 0) {
        const std::int64_t tick = decoded->best_effort_timestamp;
        if (tick != AV_NOPTS_VALUE) {
            const double seconds = double(tick) * soundTickSeconds - double(firstTick) * tickSeconds;
            const auto frame = std::llround(seconds * AudioFormat::Rate);
            // Within 20 ms the sound is joined without a seam, so rounded timestamps cause no
            // clicks: 5 ms off is ignored, 50 ms off moves the place.
            if (std::abs(frame - nextSoundFrame) > SoundSlackFrames)
                nextSoundFrame = frame;
        }
        SoundChunk chunk{nextSoundFrame, {}};
        try {
            converter.Convert(*decoded, chunk.samples);
        } catch (const std::runtime_error&) {
            // Without the codec, later calls return at once; chunks decoded before stay in
            // `sound`.
            soundCodec.reset();
            return;
        }
        nextSoundFrame += std::ssize(chunk.samples) / AudioFormat::Channels;
        if (!chunk.samples.empty())
            sound.push_back(std::move(chunk));
    }
}

Image VideoDecoder::Convert(Image reused) {
    const int width = frame->width, height = frame->height;
    // The call reuses or frees the old scaler, so ownership is released to it and the result is
    // taken back. A picture of another size or format gets a new one.
    scaler.reset(sws_getCachedContext(scaler.release(), width, height, static_cast<AVPixelFormat>(frame->format), width,
                                      height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        throw std::runtime_error("Cannot convert the video's pixels");
    const int* colors = sws_getCoefficients(frame->colorspace);
    constexpr int Unchanged = 1 << 16;
    // The output has full range; the input has it only when the picture says so. Contrast and
    // saturation are 16.16 fixed point, where 1 << 16 is 1.
    sws_setColorspaceDetails(scaler.get(), colors, frame->color_range == AVCOL_RANGE_JPEG, colors, 1, 0, Unchanged,
                             Unchanged);

    if (!converted || converted->width != width || converted->height != height) {
        converted.reset(av_frame_alloc());
        if (!converted)
            throw std::runtime_error("Cannot convert the video's pixels");
        converted->format = AV_PIX_FMT_RGBA;
        converted->width = width;
        converted->height = height;
        Check(av_frame_get_buffer(converted.get(), RowAlignment), "convert");
    }
    const AVFrame& rgba = *converted;
    Check(sws_scale(scaler.get(), frame->data, frame->linesize, 0, height, rgba.data, rgba.linesize), "convert");

    // Every row is written, so a picture given back needs no clearing.
    const bool fits = reused.Size() == IVec2(width, height) && reused.Format() == PixelFormat::RGBA8;
    Image image = fits ? std::move(reused) : Image(width, height);
    for (int y = 0; y < height; y++) {
        // The picture is turned upside down: of 720 rows, the top one goes to row 719. Rows are
        // copied one by one because those of the scaler may be padded.
        const std::span row = image.Row(height - 1 - y);
        std::copy_n(rgba.data[0] + y * rgba.linesize[0], row.size(), row.begin());
    }
    return image;
}

}  // namespace plinth::inline engine
