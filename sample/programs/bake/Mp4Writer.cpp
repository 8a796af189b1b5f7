/*
 * Turns pictures and float sound into an MP4 through FFmpeg. The constructor opens the encoders
 * before the file, because each stream copies its parameters from an opened codec. Pictures are
 * converted into one reused YUV frame, and sound is cut into frames of the codec's size; both then
 * pass through the same packet loop, which interleaves them into the file. Finishing drains the
 * encoders before the trailer is written, so it comes last.
 */
#include "sample/programs/bake/Mp4Writer.h"

#include "engine/media/AudioClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace plinth::sample {
namespace {

constexpr int BitsPerSecond = 1'500'000, SoundBitsPerSecond = 128'000;

// FFmpeg reports failure as a negative number. Zero and above pass, since some calls return a
// count, as sws_scale does with its rows.
void Check(int result, std::string_view what) {
    if (result < 0)
        throw std::runtime_error(fmt::format("Cannot {} (error {})", what, result));
}

}  // namespace

// The converter changes only the pixel format, never the size, so each picture added must have the
// size given here.
Mp4Writer::Mp4Writer(const std::filesystem::path& path, IVec2 size, int framesPerSecond, bool withSound)
    : packet(av_packet_alloc()),
      frame(av_frame_alloc()),
      converter(sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                               nullptr, nullptr, nullptr)) {
    // This sets the log level for the whole process, not just for this writer.
    av_log_set_level(AV_LOG_ERROR);
    OpenCodec(size, framesPerSecond);
    if (withSound)
        OpenSoundCodec();
    OpenFile(path);

    frame->format = codec->pix_fmt;
    frame->width = size.x;
    frame->height = size.y;
    // Timestamps count pictures, since the codec's time base is one picture long: at 30 a second,
    // picture 30 starts at one second.
    frame->pts = 0;
    Check(av_frame_get_buffer(frame.get(), 0), "allocate a video frame");
}

void Mp4Writer::Add(const Image& picture) {
    // The encoder may still hold the buffer of the previous picture. This gives the frame a buffer
    // of its own again, so that the conversion doesn't overwrite a picture still in use.
    Check(av_frame_make_writable(frame.get()), "allocate a video frame");
    // Row 0 of an Image is its bottom, but the encoder wants the top first. Reading starts at the
    // last row and steps backwards: 360 RGBA pixels make a stride of -1440 bytes.
    const std::span topRow = picture.Row(picture.Height() - 1);
    const std::uint8_t* planes[4] = {topRow.data()};
    const int strides[4] = {-int(topRow.size())};
    Check(sws_scale(converter.get(), planes, strides, 0, picture.Height(), frame->data, frame->linesize),
          "convert a picture");
    Encode(frame.get());
    ++frame->pts;
}

// Needs a writer opened with sound, as the sound frame exists only then. Samples may come in any
// amount: if the codec takes 1024 a channel, 3200 stereo floats fill one frame of 2048, and 1152
// wait for the next call.
void Mp4Writer::AddSound(std::span<const float> samples) {
    constexpr int Channels = AudioFormat::Channels;
    pendingSound.insert(pendingSound.end(), samples.begin(), samples.end());
    const auto frameSamples = std::size_t(soundFrame->nb_samples) * Channels;
    std::size_t used = 0;
    for (; pendingSound.size() - used >= frameSamples; used += frameSamples) {
        Check(av_frame_make_writable(soundFrame.get()), "allocate a sound frame");
        // Samples arrive interleaved, left and right in turn, but the codec's format is planar,
        // with one array for each channel.
        for (int i = 0; i < soundFrame->nb_samples; ++i)
            for (int channel = 0; channel < Channels; ++channel)
                reinterpret_cast<float*>(soundFrame->data[channel])[i] =
                    pendingSound[used + std::size_t(i * Channels + channel)];
        EncodeSound(soundFrame.get());
        // Sound timestamps count samples per channel, matching the time base of one over the
        // sample rate.
        soundFrame->pts += soundFrame->nb_samples;
    }
    pendingSound.erase(pendingSound.begin(), pendingSound.begin() + std::ptrdiff_t(used));
}

void Mp4Writer::Finish() {
    // The encoder may be holding pictures back, and their packets must reach the file before the
    // trailer.
    Encode(nullptr);
    if (soundCodec) {
        // The last, partial frame is made whole with silence.
        pendingSound.resize(std::size_t(soundFrame->nb_samples) * AudioFormat::Channels);
        // No new samples are needed, because the loop encodes what is already pending. Less than a
        // frame was left over, so the resize could only grow it; with nothing left over, it makes
        // a whole frame of silence.
        AddSound({});
        EncodeSound(nullptr);
    }
    Check(av_write_trailer(file.get()), "finish the video");
}

void Mp4Writer::OpenSoundCodec() {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder)
        throw std::runtime_error("Cannot find a sound encoder");
    soundCodec.reset(avcodec_alloc_context3(encoder));
    soundCodec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    soundCodec->sample_rate = AudioFormat::Rate;
    // AddSound spaces its samples by AudioFormat::Channels, which must agree with this layout.
    soundCodec->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    soundCodec->bit_rate = SoundBitsPerSecond;
    soundCodec->time_base = {1, AudioFormat::Rate};
    // MP4 keeps the codec's setup in the file header instead of repeating it in the packets, hence
    // the global header.
    soundCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(soundCodec.get(), encoder, nullptr), "open the sound encoder");

    soundFrame.reset(av_frame_alloc());
    soundFrame->format = soundCodec->sample_fmt;
    soundFrame->sample_rate = AudioFormat::Rate;
    // The codec knows its frame size only once it is open, and av_frame_get_buffer needs the size,
    // format and layout to be set first.
    soundFrame->nb_samples = soundCodec->frame_size;
    soundFrame->pts = 0;
    Check(av_channel_layout_copy(&soundFrame->ch_layout, &soundCodec->ch_layout), "allocate a sound frame");
    Check(av_frame_get_buffer(soundFrame.get(), 0), "allocate a sound frame");
}

void Mp4Writer::OpenCodec(IVec2 size, int framesPerSecond) {
    // The one codec for MP4 that every build of the library has.
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    codec.reset(avcodec_alloc_context3(encoder));
    codec->width = size.x;
    codec->height = size.y;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = {1, framesPerSecond};
    codec->bit_rate = BitsPerSecond;
    codec->qmin = 1;
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(codec.get(), encoder, nullptr), "open the video encoder");
}

void Mp4Writer::OpenFile(const std::filesystem::path& path) {
    AVFormatContext* context = nullptr;
    Check(avformat_alloc_output_context2(&context, nullptr, "mp4", path.c_str()), "start a video");
    // The context is owned from here on, so a later throw still frees it.
    file.reset(context);
    // With its index at the front, it plays while it downloads.
    av_opt_set(file->priv_data, "movflags", "faststart", 0);

    // Streams are numbered in the order they are made: pictures get 0 and sound gets 1, the
    // numbers that Encode and EncodeSound pass to Write.
    AVStream* stream = avformat_new_stream(context, nullptr);
    stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "start a video");
    if (soundCodec) {
        AVStream* sound = avformat_new_stream(context, nullptr);
        sound->time_base = soundCodec->time_base;
        Check(avcodec_parameters_from_context(sound->codecpar, soundCodec.get()), "start a video");
    }
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "write " + path.string());
    Check(avformat_write_header(context, nullptr), "write " + path.string());
}

void Mp4Writer::Encode(const AVFrame* picture) {
    Check(avcodec_send_frame(codec.get(), picture), "encode a picture");
    Write(*codec, 0);
}

void Mp4Writer::EncodeSound(const AVFrame* sound) {
    Check(avcodec_send_frame(soundCodec.get(), sound), "encode sound");
    Write(*soundCodec, 1);
}

// Takes packets until the encoder has no more ready. One frame sent may yield none, as encoders
// can buffer.
void Mp4Writer::Write(AVCodecContext& encoder, int stream) {
    while (avcodec_receive_packet(&encoder, packet.get()) == 0) {
        if (stream == 0)
            packet->duration = 1;
        packet->stream_index = stream;
        // The muxer may pick its own time base when the header is written. If it chose 1/15360 for
        // 30 pictures a second, a duration of 1 becomes 512, so the duration is set before this.
        av_packet_rescale_ts(packet.get(), encoder.time_base, file->streams[stream]->time_base);
        // This call takes over the packet's data and leaves the packet blank, ready for the next
        // round.
        Check(av_interleaved_write_frame(file.get(), packet.get()), "write the video");
    }
}

void Mp4Writer::Free::operator()(AVFormatContext* context) const {
    // A context whose file was never opened has a null handle here, which avio_closep accepts.
    avio_closep(&context->pb);
    avformat_free_context(context);
}

void Mp4Writer::Free::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}

void Mp4Writer::Free::operator()(AVPacket* owned) const {
    av_packet_free(&owned);
}

void Mp4Writer::Free::operator()(AVFrame* owned) const {
    av_frame_free(&owned);
}

void Mp4Writer::Free::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

}  // namespace plinth::sample
