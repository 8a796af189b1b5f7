/*
 * Plays the opening music and cross-fades it into a loop with a routine that adjusts both volumes
 * frame by frame. Muting works on the sources' mute flags, apart from the volumes, so a fade goes
 * on unheard while muted.
 */
#include "modelhouse/core/ModelhouseAudioController.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/media/AudioSource.h"
#include "engine/system/Time.h"

namespace plinth::modelhouse {

namespace {

/// The opening fades out, and the loop in, over the opening's last tenth.
constexpr float CrossFadeShare = 0.1f;

}  // namespace

void ModelhouseAudioController::Describe(Fields& fields) {
    fields("startBGMAudioSource", startBGMAudioSource);
    fields("loopBGMAudioSource", loopBGMAudioSource);
    fields("UIAudioSource", UIAudioSource);
    fields("vimeoAudioSource", vimeoAudioSource);
}

void ModelhouseAudioController::MuteSound() {
    mute = true;
    // `vimeoAudioSource` is left out, so a video's own sound stays audible. The three listed are
    // dereferenced unchecked and must be set.
    for (const Ref<AudioSource>& source : {startBGMAudioSource, loopBGMAudioSource, UIAudioSource})
        source->mute = true;
}

void ModelhouseAudioController::UnmuteSound() {
    mute = false;
    for (const Ref<AudioSource>& source : {startBGMAudioSource, loopBGMAudioSource, UIAudioSource})
        source->mute = false;
}

void ModelhouseAudioController::PlayUISFX() {
    UIAudioSource->volume = 1;
    UIAudioSource->loop = false;
    UIAudioSource->PlayOneShot(UIAudioSource->clip);
}

void ModelhouseAudioController::PlayAudioSource(AudioSource& source, AudioClipPtr clip) {
    source.mute = mute;
    source.volume = 1;
    source.PlayOneShot(std::move(clip));
}

void ModelhouseAudioController::PlayStartBGM() {
    // Ends a fade still running, so that two routines never set the same volumes.
    StopRoutines();
    StartRoutine(PlayBGM());
}

// Should the opening end before the loop has faded in, as when frames come slowly, the loop takes over at full volume.
Task<> ModelhouseAudioController::PlayBGM() {
    AudioSource& opening = *startBGMAudioSource;
    AudioSource& loop = *loopBGMAudioSource;
    opening.loop = false;
    opening.volume = 1;
    currentBGMSource = opening;
    opening.Play();

    const float length = opening.clip ? float(opening.clip->Length()) : 0;
    // For an opening of 60 seconds, the fade starts at 54 and takes 6; at 57, `t` is 0.5 and both
    // play at half volume.
    const float fadeStart = length * (1 - CrossFadeShare), fadeTime = length - fadeStart;
    for (float elapsed = 0; opening.IsPlaying(); co_await NextFrame()) {
        elapsed += Time::Delta();
        if (elapsed <= fadeStart)
            continue;
        const float t = std::clamp((elapsed - fadeStart) / fadeTime, 0.f, 1.f);
        opening.volume = 1 - t;
        if (loop.IsPlaying()) {
            loop.volume = t;
        } else {
            // The loop starts silent on the first frame of the fade; later frames raise it.
            currentBGMSource = loop;
            loop.loop = true;
            loop.volume = 0;
            loop.Play();
        }
    }
    opening.Stop();
    if (!loop.IsPlaying()) {
        currentBGMSource = loop;
        loop.loop = true;
        loop.Play();
    }
    // The opening may stop before `t` reaches 1, so the full volume is set here.
    loop.volume = 1;
}

}  // namespace plinth::modelhouse
