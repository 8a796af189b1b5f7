/*
 * Turns elapsed clock time into blocks of sound and keeps them in a ring for the host. Advance
 * works out how many frames are due, Mix lets the inputs add to a cleared block and applies the
 * listener volume, and Enqueue stores the result until Take removes it. `head` counts samples
 * while `queued` counts frames, so sums of the two need the factor `Channels`.
 */
#include "engine/media/AudioMixer.h"

#include "engine/Engine.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {
namespace {

constexpr std::size_t Channels = AudioFormat::Channels;
// After a stall a frame stands for a third of a second at most, so one block of this size covers any frame.
constexpr std::size_t BlockFrames = AudioFormat::Rate / 2;
constexpr std::size_t QueueSamples = std::size_t(AudioMixer::QueueSeconds * AudioFormat::Rate) * Channels;

// Advance rounds the total time, not each step, so rounding errors do not build up.
std::int64_t FramesAt(double seconds) {
    return std::llround(seconds * AudioFormat::Rate);
}

}  // namespace

// The first frame is already one step past `from` and the last one reaches `to`: from 0 to 1 over
// four frames gives 0.25, 0.5, 0.75 and 1. `source` must hold at least as many samples as `block`.
void MixRamped(std::span<const float> source, std::span<float> block, float from, float to) {
    const std::size_t frames = block.size() / Channels;
    const float step = (to - from) / float(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float gain = from + step * float(frame + 1);
        for (std::size_t channel = 0; channel < Channels; ++channel)
            block[frame * Channels + channel] += source[frame * Channels + channel] * gain;
    }
}

// Starting at the present keeps the first Advance from mixing the time before the mixer existed.
AudioMixer::AudioMixer() : block(BlockFrames * Channels), queue(QueueSamples), mixedFrames(FramesAt(Time::Unscaled())) {
    Engine::Current().On(FramePhase::Finish).Add(this, &AudioMixer::Advance);
    Engine::Current().backgroundChanged.Add(this, [this](bool value) { inBackground = value; });
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::Add(IAudioInput& input) {
    if (std::ranges::find(inputs, &input) == inputs.end())
        inputs.push_back(&input);
}

void AudioMixer::Remove(IAudioInput& input) {
    std::erase(inputs, &input);
}

void AudioMixer::Advance() {
    const std::int64_t target = FramesAt(Time::Unscaled());
    while (mixedFrames < target) {
        const auto frames = static_cast<std::size_t>(std::min<std::int64_t>(target - mixedFrames, BlockFrames));
        const std::span<float> part(block.data(), frames * Channels);
        // Inputs add to what is there, so samples left from the last block would be heard again.
        std::ranges::fill(part, 0.0f);
        Mix(part);
        mixedFrames += std::int64_t(frames);
    }
}

void AudioMixer::Mix(std::span<float> part) {
    // An input must not add or remove inputs from within MixInto, as that would invalidate this
    // loop.
    for (IAudioInput* input : inputs)
        input->MixInto(part);

    const float volume = inBackground ? 0 : std::clamp(listenerVolume, 0.0f, 1.0f);
    const std::size_t frames = part.size() / Channels;
    const float step = (volume - appliedListenerVolume) / float(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float gain = appliedListenerVolume + step * float(frame + 1);
        for (std::size_t channel = 0; channel < Channels; ++channel) {
            float& sample = part[frame * Channels + channel];
            // Clamping waits until the inputs are summed and scaled, so a loud sum turned down
            // enough keeps its shape.
            sample = std::clamp(sample * gain, -1.0f, 1.0f);
        }
    }
    appliedListenerVolume = volume;

    if (tap)
        tap(part);
    Enqueue(part);
}

void AudioMixer::Enqueue(std::span<const float> samples) {
    if (samples.size() > queue.size())
        samples = samples.last(queue.size());

    // Makes room by dropping the oldest: with 95200 of 96000 samples filled, 1600 new ones push
    // `head` on by 800 and take 400 frames off `queued`.
    const std::size_t needed = queued * Channels + samples.size();
    const std::size_t overflow = needed > queue.size() ? needed - queue.size() : 0;
    head = (head + overflow) % queue.size();
    queued -= overflow / Channels;

    const std::size_t tail = (head + queued * Channels) % queue.size();
    // What does not fit before the end of the ring goes on at its start.
    const std::size_t first = std::min(samples.size(), queue.size() - tail);
    std::ranges::copy(samples.first(first), queue.begin() + std::ptrdiff_t(tail));
    std::ranges::copy(samples.subspan(first), queue.begin());
    queued += samples.size() / Channels;
}

// Samples of `out` past the returned count are left as they were.
std::size_t AudioMixer::Take(std::span<float> out) {
    const std::size_t frames = std::min(out.size() / Channels, queued);
    const std::size_t samples = frames * Channels;
    const std::size_t first = std::min(samples, queue.size() - head);
    std::copy_n(queue.begin() + std::ptrdiff_t(head), first, out.begin());
    std::copy_n(queue.begin(), samples - first, out.begin() + std::ptrdiff_t(first));
    head = (head + samples) % queue.size();
    queued -= frames;
    return frames;
}

float AudioListener::Volume() {
    return Service<AudioMixer>().listenerVolume;
}

// The value is stored as given; Mix limits it to 0 to 1 when it is applied.
void AudioListener::SetVolume(float volume) {
    Service<AudioMixer>().listenerVolume = volume;
}

}  // namespace plinth::inline engine
