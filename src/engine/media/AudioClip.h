#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plinth::inline engine {

class AssetSource;

/// The one format in which the engine holds and mixes sound: interleaved stereo 32-bit floats at 48 kHz.
struct AudioFormat {
    static constexpr int Rate = 48000;
    static constexpr int Channels = 2;
};

/// A decoded sound, in `AudioFormat`. It never changes, so sources share it.
class AudioClip {
public:
    explicit AudioClip(std::vector<float> samples);

    /// Decodes a file of any format that the decoder knows, such as WAV. Throws `AssetError` naming `name`.
    static AudioClip Decode(std::string_view bytes, const std::string& name);
    /// For `AssetSource::Load` and templates: `"clip": "sounds/click.wav"`.
    static std::shared_ptr<AudioClip> Load(AssetSource& source, const std::string& path);

    /// Interleaved, `AudioFormat::Channels` to a frame.
    std::span<const float> Samples() const { return samples; }
    std::int64_t Frames() const { return std::ssize(samples) / AudioFormat::Channels; }
    /// In seconds.
    double Length() const { return double(Frames()) / AudioFormat::Rate; }

private:
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace plinth::inline engine
