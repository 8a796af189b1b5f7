#include "sample/programs/bake/LoungeClips.h"

#include "content/modelhouse/gallery/Pictures.h"
#include "engine/media/AudioMixer.h"
#include "sample/programs/bake/Mp4Writer.h"

#include <numbers>

namespace plinth::sample {
namespace {

constexpr IVec2 Size{640, 360};
constexpr int FramesPerSecond = 30, Frames = 90, PaintingSide = 512;
constexpr float SoundEaseSeconds = 0.15f, Loudness = 0.18f;

/// The pitch of each clip's tone, in hertz, far enough apart to be told apart in a few hundredths of a second.
constexpr float Pitches[LoungeClipCount] = {220, 370, 600};

/// A picture's worth of the clip's tone, with its octave and twelfth softly over it, eased in and out over the clip.
std::vector<float> ToneFor(int frame, float pitch) {
    constexpr std::size_t Channels = AudioFormat::Channels, PerPicture = AudioFormat::Rate / FramesPerSecond;
    const double length = double(Frames) / FramesPerSecond;
    std::vector<float> part(PerPicture * Channels);
    for (std::size_t i = 0; i < PerPicture; ++i) {
        const double seconds = double(std::size_t(frame) * PerPicture + i) / AudioFormat::Rate;
        const double ease = std::min({1.0, seconds / SoundEaseSeconds, (length - seconds) / SoundEaseSeconds});
        const double phase = 2 * std::numbers::pi * pitch * seconds;
        const double value = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        for (std::size_t channel = 0; channel < Channels; ++channel)
            part[i * Channels + channel] = float(value * ease) * Loudness;
    }
    return part;
}

}  // namespace

void WriteLoungeClip(const std::filesystem::path& path, int number) {
    const Image painting = content::modelhouse::Harbour(PaintingSide, number % 2 == 0).ToImage();
    std::filesystem::create_directories(path.parent_path());
    Mp4Writer video(path, Size, FramesPerSecond, true);
    Image frame(Size.x, Size.y);
    // The camera pans slowly along the shore, each clip from a little further along.
    const float height = 0.5f, width = height * float(Size.x) / float(Size.y);
    for (int i = 0; i < Frames; ++i) {
        const float progress = float(i) / float(Frames - 1);
        const Vec2 corner{(1 - width) * (0.15f * float(number) + 0.2f * progress), 0.3f};
        for (int y = 0; y < Size.y; ++y)
            for (int x = 0; x < Size.x; ++x) {
                const Vec2 at = corner + (Vec2(x, y) + 0.5f) / Vec2(Size) * Vec2(width, height);
                const IVec2 pixel = glm::clamp(IVec2(at * float(PaintingSide)), IVec2(0), IVec2(PaintingSide - 1));
                frame.SetPixel(x, y, painting.Pixel(pixel.x, pixel.y));
            }
        // A bar along the bottom tells the clips apart at a glance: one, two or three marks.
        for (int mark = 0; mark <= number; ++mark)
            for (int y = 16; y < 28; ++y)
                for (int x = 16 + mark * 40; x < 48 + mark * 40; ++x)
                    frame.SetPixel(x, y, Color::Hex(0xFFFFFF));
        video.Add(frame);
        video.AddSound(ToneFor(i, Pitches[number]));
    }
    video.Finish();
}

}  // namespace plinth::sample
