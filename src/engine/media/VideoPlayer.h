#pragma once

#include "engine/media/AudioMixer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {

class AudioSource;
class VideoStream;

/// Where a player is. A video that cannot be opened or decoded ends in `Failed`, never in waiting for ever.
enum class VideoState {
    /// Nothing is open.
    Idle,
    /// Opening the video.
    Preparing,
    /// Open and ready, but its clock stands: not yet asked to play, paused, waiting for its first picture, or ended.
    Prepared,
    /// Its first picture is on show and its clock runs.
    Playing,
    /// It could not be played; `Error` says why. `Prepare` or `Play` tries again.
    Failed,
};

/// Plays the pictures of a video at an http or https address into a texture, by unscaled frame time, and its sound
/// through the mixer, in time with the pictures. When decoding falls behind, the video waits. Events are raised from
/// its update.
class VideoPlayer : public Component, private IAudioInput {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Read when the video is prepared; `Stop` first to change to another.
    std::string url;
    bool loop = false;
    /// Of the sound, from 0 to 1.
    float volume = 1;
    bool mute = false;
    /// When set, the sound is heard as if from this source: its volume and mute apply as well.
    Ref<AudioSource> audioOutput;

    /// The same texture for the player's whole life; transparent until the first picture.
    const TexturePtr& Output() const { return output; }

    /// Opens the video and shows its first picture, unless that has been asked for already.
    void Prepare();
    /// Prepares if need be. After the end, it starts again.
    void Play();
    void Pause() { playing = announcedStart = false; }
    /// Closes the video.
    void Stop();
    void Seek(double seconds);

    VideoState State() const;
    bool IsPrepared() const { return duration.has_value(); }
    bool IsPlaying() const { return State() == VideoState::Playing; }
    /// Why it failed; empty unless it has.
    const std::string& Error() const { return error; }
    /// In seconds.
    double Position() const { return position; }
    double Duration() const { return duration.value_or(0); }

    Event<> prepared;
    /// Playing has begun: the first picture is on show and the clock runs. Raised again when it plays after a pause,
    /// a stop or its end, but not after a seek or when it loops.
    Event<> started;
    /// The end was reached, whether or not the video loops.
    Event<> ended;
    /// The player has stopped, for this reason.
    Event<std::string> failed;

    void Describe(Fields& fields) override;

private:
    /// The first picture after opening or seeking is awaited.
    static constexpr double Unshown = -1;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void MixInto(std::span<float> out) override;
    float SoundGain() const;
    bool TakeNext();
    void OnEnd();

    TexturePtr output;
    std::unique_ptr<VideoStream> stream;
    std::optional<double> duration;
    std::string error;
    bool playing = false;
    bool announcedStart = false;
    double position = 0;
    /// When the picture on show gives way to the next.
    double shownUntil = Unshown;
    /// Held while that first picture is awaited, so that a simulated clock gives it real time.
    std::shared_ptr<void> expected;
    /// The run through the video whose picture is on show, and the frame of its sound that the mixer takes next.
    std::uint32_t soundPass = 0;
    std::int64_t soundFrame = 0;
    float appliedGain = 0;
};

void RegisterMediaComponents();

}  // namespace plinth::inline engine
