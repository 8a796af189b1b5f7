#pragma once

#include <span>

namespace plinth::host {

/// Plays the module's sound on the default device, queued from the main thread. Without a device it stays silent.
class AudioOutput {
public:
    AudioOutput(int rate, int channels);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    void Play(std::span<const float> samples);

private:
    unsigned device = 0;
    int bytesPerSecond = 0;
};

}  // namespace plinth::host
