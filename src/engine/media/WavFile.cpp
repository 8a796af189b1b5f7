/*
 * Builds a whole WAV file in memory, a header of 44 bytes and then the samples as 16-bit integers,
 * with Put writing each number.
 */
#include "engine/media/WavFile.h"

#include "engine/media/AudioClip.h"

namespace plinth::inline engine {
namespace {

constexpr int BytesPerSample = 2;
constexpr float Largest = 32767;

template <class T>
void Put(std::string& to, T value) {
    // Writes the lowest byte first whatever the machine's own order, as the format demands.
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        to += static_cast<char>((std::uint64_t(value) >> (8 * byte)) & 0xFF);
}

}  // namespace

std::string EncodeWav(std::span<const float> samples) {
    constexpr int Channels = AudioFormat::Channels;
    const auto dataBytes = std::uint32_t(samples.size() * BytesPerSample);
    std::string file;
    file.reserve(44 + dataBytes);
    file += "RIFF";
    // The size counts what follows it: the 44 bytes of the header less the 8 up to here.
    Put(file, std::uint32_t(36 + dataBytes));
    file += "WAVEfmt ";
    Put(file, std::uint32_t(16));
    Put(file, std::uint16_t(1));  // Integer PCM.
    Put(file, std::uint16_t(Channels));
    Put(file, std::uint32_t(AudioFormat::Rate));
    Put(file, std::uint32_t(AudioFormat::Rate * Channels * BytesPerSample));
    Put(file, std::uint16_t(Channels * BytesPerSample));
    Put(file, std::uint16_t(8 * BytesPerSample));
    file += "data";
    Put(file, dataBytes);
    for (const float sample : samples) {
        // Clamping would let NaN through, so whatever is not finite becomes silence. A sample of
        // 0.5 becomes 16384, and -1 becomes -32767.
        const float clipped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0;
        Put(file, std::uint16_t(std::int16_t(std::lround(clipped * Largest))));
    }
    return file;
}

}  // namespace plinth::inline engine
