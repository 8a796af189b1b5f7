/*
 * Plays one main clip and a fixed set of one-shots as voices, each with its own position. Play and
 * PlayOneShot only fill voices; the sound is made when the mixer calls MixInto, which moves them
 * on through MixVoice and frees those that end. A voice with a null clip is free, and
 * `appliedGain` carries the gain from one block to the next.
 */
#include "engine/media/AudioSource.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"

namespace plinth::inline engine {
namespace {

constexpr std::size_t Channels = AudioFormat::Channels;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
    fields("mute", mute);
    fields("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    Service<AudioMixer>().Add(*this);
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The mixer may not be there, and then there is nothing to leave.
    if (AudioMixer* mixer = FindService<AudioMixer>())
        mixer->Remove(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip)
        return;
    // A sound that starts from silence starts at full strength; only changes while it sounds are eased.
    if (!IsPlaying())
        appliedGain = Gain();
    // Replaces only the main voice, so one-shots already sounding go on.
    main = {clip, 0, 1, nextOrder++};
    paused = false;
}

void AudioSource::Stop() {
    main.clip = nullptr;
    for (Voice& voice : oneShots)
        voice.clip = nullptr;
    paused = false;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot)
        return;
    if (!IsPlaying())
        appliedGain = Gain();
    // Takes the first free slot, or else the lowest `order`: with orders 3 to 10 in use, 3 is
    // replaced. A pause is left in place, so the new voice waits for it to end.
    const auto free = std::ranges::find(oneShots, nullptr, &Voice::clip);
    Voice& slot = free != oneShots.end() ? *free : *std::ranges::min_element(oneShots, {}, &Voice::order);
    slot = {std::move(oneShot), 0, std::max(volumeScale, 0.0f), nextOrder++};
}

bool AudioSource::IsPlaying() const {
    return main.clip || std::ranges::any_of(oneShots, [](const Voice& voice) { return voice.clip != nullptr; });
}

double AudioSource::Position() const {
    return main.clip ? double(main.frame) / AudioFormat::Rate : 0;
}

void AudioSource::Seek(double seconds) {
    // A time past the end lands on the clip's length, where the next mix ends the voice or, when
    // looping, wraps it to 0.
    if (main.clip)
        main.frame = std::clamp<std::int64_t>(std::llround(seconds * AudioFormat::Rate), 0, main.clip->Frames());
}

float AudioSource::Gain() const {
    return mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::MixInto(std::span<float> out) {
    const float gain = Gain();
    // Voices are not moved on here, so they resume where they paused.
    if (paused) {
        appliedGain = 0;  // To come back in without a click.
        return;
    }
    if (main.clip && !MixVoice(main, loop, out, appliedGain, gain))
        main.clip = nullptr;
    for (Voice& voice : oneShots)
        if (voice.clip && !MixVoice(voice, false, out, appliedGain, gain))
            voice.clip = nullptr;
    // Set only after all voices are mixed, since they share the same ramp.
    appliedGain = gain;
}

bool AudioSource::MixVoice(Voice& voice, bool loops, std::span<float> out, float from, float to) {
    const std::span<const float> samples = voice.clip->Samples();
    const std::int64_t length = voice.clip->Frames();
    const std::size_t frames = out.size() / Channels;
    const float step = (to - from) / float(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Checked before reading, because Seek can leave the position at the very end.
        if (voice.frame >= length) {
            if (!loops)
                return false;
            voice.frame = 0;
        }
        const float gain = (from + step * float(frame + 1)) * voice.scale;
        const float* sample = &samples[std::size_t(voice.frame) * Channels];
        for (std::size_t channel = 0; channel < Channels; ++channel)
            out[frame * Channels + channel] += sample[channel] * gain;
        ++voice.frame;
    }
    // Reports the end in the block that plays the last frame: a clip of 1000 frames in blocks of
    // 800 gives true, then false after 200 more.
    return loops || voice.frame < length;
}

}  // namespace plinth::inline engine
