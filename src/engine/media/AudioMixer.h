#pragma once

#include "engine/media/AudioClip.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <span>
#include <vector>

namespace plinth::inline engine {

/// Something that the mixer hears.
class IAudioInput {
public:
    virtual ~IAudioInput() = default;

    /// Adds the next `out.size() / AudioFormat::Channels` frames of its sound to `out`. Called on the main thread, at
    /// the end of a frame; it must not allocate.
    virtual void MixInto(std::span<float> out) = 0;
};

/// Mixes every input into one stream in `AudioFormat`, with no device: the frame clock says how much to make, so a
/// simulated clock gives the same samples every run. The host takes them from a bounded queue; when it takes none,
/// the oldest are dropped. While the app is in the background it is silent, and its inputs play on unheard.
class AudioMixer : public Tracked {
public:
    /// How much the queue holds for the host.
    static constexpr double QueueSeconds = 1;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    ~AudioMixer();

    /// Each input must be removed before it is destroyed. Adding one twice hears it once.
    void Add(IAudioInput& input);
    void Remove(IAudioInput& input);

    /// Scales everything, as the one listener's volume. From 0 to 1; changes are eased over a frame.
    float listenerVolume = 1;

    /// Moves up to `out.size() / AudioFormat::Channels` frames, the oldest first, into `out`; gives the count.
    std::size_t Take(std::span<float> out);
    /// Frames waiting in the queue.
    std::size_t Queued() const { return queued; }

    /// Sees every block as it is mixed, before the queue. For checking what was played.
    std::function<void(std::span<const float>)> tap;

    /// Mixes up to the frame clock's present. The engine calls it at the end of every frame.
    void Advance();

private:
    void Mix(std::span<float> block);
    void Enqueue(std::span<const float> block);

    std::vector<IAudioInput*> inputs;
    std::vector<float> block;
    std::vector<float> queue;
    std::size_t head = 0, queued = 0;
    std::int64_t mixedFrames = 0;
    float appliedListenerVolume = 1;
    bool inBackground = false;
};

/// The ears of the scene: `AudioListener::SetVolume(0)` silences everything.
struct AudioListener {
    static float Volume();
    static void SetVolume(float volume);
};

/// Moves a gain from `from` to `to` across the frames of `block`, multiplying and adding `source` into it.
void MixRamped(std::span<const float> source, std::span<float> block, float from, float to);

}  // namespace plinth::inline engine
