#pragma once

#include "engine/media/AudioMixer.h"
#include "engine/scene/Component.h"

#include <array>

namespace plinth::inline engine {

/// Plays a clip, and one-shots over it, into the mixer. It is heard only while active and enabled; disabling it stops
/// it. Volume and mute changes are eased over a frame, so they do not click.
class AudioSource : public Component, private IAudioInput {
public:
    /// One-shots that can sound together; another one takes the place of the oldest.
    static constexpr std::size_t MaxOneShots = 8;

    AudioClipPtr clip;
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;
    /// Silences the source without stopping it: it plays on, unheard.
    bool mute = false;
    /// Plays `clip` whenever the source is enabled.
    bool playOnAwake = false;

    /// Plays `clip` from the start. Nothing happens while the source is not active and enabled.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    /// Plays `oneShot` once over whatever plays, at `volume` × `volumeScale`, whatever `loop` says.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    /// While the clip or any one-shot sounds, paused or not.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    /// What it is heard at: its volume, or 0 when muted.
    float Gain() const;
    /// Of the clip, in seconds.
    double Position() const;
    void Seek(double seconds);

    void Describe(Fields& fields) override;

private:
    struct Voice {
        AudioClipPtr clip;
        std::int64_t frame = 0;
        float scale = 1;
        std::uint64_t order = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void MixInto(std::span<float> out) override;
    /// Gives false when the voice has ended.
    static bool MixVoice(Voice& voice, bool loops, std::span<float> out, float from, float to);

    Voice main;
    std::array<Voice, MaxOneShots> oneShots;
    std::uint64_t nextOrder = 0;
    bool paused = false;
    float appliedGain = 0;
};

}  // namespace plinth::inline engine
