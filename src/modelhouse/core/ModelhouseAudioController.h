#pragma once

#include "engine/media/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class AudioSource;
}

namespace plinth::modelhouse {

/// The model house's music, an opening piece that hands over to a loop, and the click of its buttons. Muting silences
/// both while a page or a video plays its own sound; the HUD's switch works on the listener instead.
class ModelhouseAudioController : public Component {
public:
    void Describe(Fields& fields) override;

    void MuteSound();
    void UnmuteSound();
    bool Mute() const { return mute; }
    /// Overlaps a click that still sounds.
    void PlayUISFX();
    /// Plays the clip once on the source, at full volume, muted or not as the music is.
    void PlayAudioSource(AudioSource& source, AudioClipPtr clip);
    /// Starts the music again from its opening.
    void PlayStartBGM();

    Ref<AudioSource> startBGMAudioSource, loopBGMAudioSource, UIAudioSource, vimeoAudioSource;

private:
    void Start() override { PlayStartBGM(); }

    Task<> PlayBGM();

    Ref<AudioSource> currentBGMSource;
    bool mute = false;
};

}  // namespace plinth::modelhouse
