#include "sample/programs/bake/Mp4Writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace plinth::sample {
namespace {

constexpr int BitsPerSecond = 1'500'000;

void Check(int result, std::string_view what) {
    if (result < 0)
        throw std::runtime_error(fmt::format("Cannot {} (error {})", what, result));
}

}  // namespace

Mp4Writer::Mp4Writer(const std::filesystem::path& path, IVec2 size, int framesPerSecond)
    : packet(av_packet_alloc()),
      frame(av_frame_alloc()),
      converter(sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                               nullptr, nullptr, nullptr)) {
    av_log_set_level(AV_LOG_ERROR);
    OpenCodec(size, framesPerSecond);
    OpenFile(path);

    frame->format = codec->pix_fmt;
    frame->width = size.x;
    frame->height = size.y;
    frame->pts = 0;
    Check(av_frame_get_buffer(frame.get(), 0), "allocate a video frame");
}

void Mp4Writer::Add(const Image& picture) {
    Check(av_frame_make_writable(frame.get()), "allocate a video frame");
    const std::span topRow = picture.Row(picture.Height() - 1);
    const std::uint8_t* planes[4] = {topRow.data()};
    const int strides[4] = {-int(topRow.size())};
    Check(sws_scale(converter.get(), planes, strides, 0, picture.Height(), frame->data, frame->linesize),
          "convert a picture");
    Encode(frame.get());
    ++frame->pts;
}

void Mp4Writer::Finish() {
    Encode(nullptr);
    Check(av_write_trailer(file.get()), "finish the video");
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
    file.reset(context);
    // With its index at the front, it plays while it downloads.
    av_opt_set(file->priv_data, "movflags", "faststart", 0);

    AVStream* stream = avformat_new_stream(context, nullptr);
    stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "start a video");
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "write " + path.string());
    Check(avformat_write_header(context, nullptr), "write " + path.string());
}

void Mp4Writer::Encode(const AVFrame* picture) {
    Check(avcodec_send_frame(codec.get(), picture), "encode a picture");
    while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
        packet->duration = 1;
        av_packet_rescale_ts(packet.get(), codec->time_base, file->streams[0]->time_base);
        Check(av_interleaved_write_frame(file.get(), packet.get()), "write a picture");
    }
}

void Mp4Writer::Free::operator()(AVFormatContext* context) const {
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
