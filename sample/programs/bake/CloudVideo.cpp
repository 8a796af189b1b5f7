/*
 * Writes an eight-second video of clouds rising over a sky gradient, made to run in a loop. Two
 * layers of cloud cover are computed once, and each frame only reads them at shifted rows. The
 * near layer passes twice in the time the far one passes once, which gives depth. If there is
 * sound, each picture is followed by its own share of the samples, and Finish comes after the last
 * of them.
 */
#include "sample/programs/bake/CloudVideo.h"

#include "content/kit/Noise.h"
#include "engine/media/AudioClip.h"
#include "sample/programs/bake/Mp4Writer.h"

namespace plinth::sample {
namespace {

constexpr int Width = 272, Height = 480;
constexpr int FramesPerSecond = 30, Frames = 240;
constexpr double SoundEaseSeconds = 1;
constexpr Color Zenith = Color::Hex(0x4F94DC), Horizon = Color::Hex(0xA9D0F2);

/// A sheet of cloud that repeats upwards, and passes a whole number of times in one run of the video.
class CloudLayer {
public:
    // Cover is stored row by row, from 0 to `opacity`. Both coordinates are divided by the height,
    // so the noise is not stretched; it has to repeat after 1 in y for the wrap in Row to be
    // seamless.
    CloudLayer(content::Noise noise, float opacity, int passes) : passes(passes) {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                cover.push_back(SmoothStep(0, opacity, InverseLerp(0.44f, 0.76f, noise(Vec2(x, y) / float(Height)))));
    }

    const float* Row(int y, int frame) const {
        // With one pass the sheet rises 480 / 240 = 2 rows a frame. Frame 240 would be back at 0,
        // so the last frame leads into the first; this needs a whole number of passes.
        const int risen = frame * passes * Height / Frames % Height;
        // Adding the height before the remainder keeps the row from going negative.
        return &cover[(y + Height - risen) % Height * Width];
    }

private:
    int passes;
    std::vector<float> cover;
};

/// A picture's worth of `sound`, eased in at the start of the video and out at its end.
std::vector<float> SoundOf(std::span<const float> sound, int frame) {
    constexpr std::size_t Channels = AudioFormat::Channels, PerPicture = AudioFormat::Rate / FramesPerSecond;
    std::vector<float> part(PerPicture * Channels);
    for (std::size_t i = 0; i < PerPicture; ++i) {
        const std::size_t at = std::size_t(frame) * PerPicture + i;
        const double seconds = double(at) / AudioFormat::Rate, length = double(Frames) / FramesPerSecond;
        // The lowest of the three wins: 0.5 at half a second, 1 in the middle, 0.25 at 7.75
        // seconds. The sound is thus quiet where the loop joins.
        const auto ease = float(std::min({1.0, seconds / SoundEaseSeconds, (length - seconds) / SoundEaseSeconds}));
        // Samples of the channels alternate. Where `sound` ends before the video, the part keeps
        // its zeros, which are silence.
        for (std::size_t channel = 0; channel < Channels; ++channel)
            if (at * Channels + channel < sound.size())
                part[i * Channels + channel] = sound[at * Channels + channel] * ease;
    }
    return part;
}

}  // namespace

void WriteCloudVideo(const std::filesystem::path& path, std::span<const float> sound) {
    const CloudLayer far({3, {4, 7}, 5}, 0.6f, 1), near({8, {2, 3}, 6}, 0.92f, 2);
    // The folder has to be there before the writer is given the path.
    std::filesystem::create_directories(path.parent_path());
    Mp4Writer video(path, {Width, Height}, FramesPerSecond, !sound.empty());

    Image picture = Image::Filled(Width, Height, colors::White);
    for (int frame = 0; frame < Frames; ++frame) {
        for (int y = 0; y < Height; ++y) {
            const Color sky = Lerp(Horizon, Zenith, float(y) / Height);
            // Each layer scales down what the sky lacks to white, so clouds only lighten: a
            // channel of 79 lacks 176, and two covers of 0.5 leave 44, which gives 211.
            const float belowWhite[] = {255 * (1 - sky.r), 255 * (1 - sky.g), 255 * (1 - sky.b)};
            const float *farCover = far.Row(y, frame), *nearCover = near.Row(y, frame);
            std::uint8_t* pixels = picture.Row(y).data();
            for (int x = 0; x < Width; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    pixels[4 * x + channel] = 255 - belowWhite[channel] * (1 - farCover[x]) * (1 - nearCover[x]);
        }
        video.Add(picture);
        if (!sound.empty())
            video.AddSound(SoundOf(sound, frame));
    }
    video.Finish();
}

}  // namespace plinth::sample
