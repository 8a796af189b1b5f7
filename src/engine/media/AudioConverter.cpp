#include "engine/media/AudioConverter.h"

#include "engine/media/AudioClip.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace plinth::inline engine {
namespace {

void Check(int result, std::string_view action) {
    if (result < 0)
        throw std::runtime_error(fmt::format("Cannot {} the sound (error {})", action, result));
}

}  // namespace

AudioConverter::AudioConverter() = default;

AudioConverter::~AudioConverter() {
    swr_free(&context);
}

void AudioConverter::Convert(const AVFrame& frame, std::vector<float>& to) {
    if (!context)
        Open(frame);
    Run(frame.extended_data, frame.nb_samples, to);
}

void AudioConverter::Flush(std::vector<float>& to) {
    if (context)
        Run(nullptr, 0, to);
}

void AudioConverter::Open(const AVFrame& frame) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout given{};
    // A file that does not say how its channels are laid out gets the usual layout for their number.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&given, frame.ch_layout.nb_channels);
    else
        Check(av_channel_layout_copy(&given, &frame.ch_layout), "read");
    const int made = swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, AudioFormat::Rate, &given,
                                         static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&given);
    Check(made, "convert");
    // A single channel is heard whole on both sides, rather than at half power on each.
    if (frame.ch_layout.nb_channels == 1) {
        constexpr double BothSides[] = {1, 1};  // One row for each side, of one column.
        Check(swr_set_matrix(context, BothSides, 1), "convert");
    }
    Check(swr_init(context), "convert");
}

void AudioConverter::Run(const std::uint8_t* const* input, int inputFrames, std::vector<float>& to) {
    const int room = swr_get_out_samples(context, inputFrames);
    Check(room, "convert");
    const std::size_t start = to.size();
    to.resize(start + std::size_t(room) * AudioFormat::Channels);
    auto* output = reinterpret_cast<std::uint8_t*>(to.data() + start);
    const int converted = swr_convert(context, &output, room, const_cast<const std::uint8_t**>(input), inputFrames);
    Check(converted, "convert");
    to.resize(start + std::size_t(converted) * AudioFormat::Channels);
}

}  // namespace plinth::inline engine
