#include "hosts/desktop/AudioOutput.h"

#include <SDL.h>

namespace plinth::host {
namespace {

// Frames come unevenly; this much in hand rides over a late one. Beyond the most, the device has fallen behind the
// module's clock, and what waits is dropped rather than heard ever later.
constexpr double LeadSeconds = 0.08, MostQueuedSeconds = 0.3;

}  // namespace

AudioOutput::AudioOutput(int rate, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fmt::print(stderr, "plinth: no sound ({})\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = 1024;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        fmt::print(stderr, "plinth: no sound ({})\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    bytesPerSecond = rate * channels * int(sizeof(float));
    SDL_PauseAudioDevice(device, 0);
}

AudioOutput::~AudioOutput() {
    if (!device)
        return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Play(std::span<const float> samples) {
    if (!device)
        return;
    const Uint32 queued = SDL_GetQueuedAudioSize(device);
    if (queued > Uint32(MostQueuedSeconds * bytesPerSecond))
        SDL_ClearQueuedAudio(device);
    if (queued == 0 || queued > Uint32(MostQueuedSeconds * bytesPerSecond)) {
        const std::vector<std::uint8_t> lead(std::size_t(LeadSeconds * bytesPerSecond) / sizeof(float) * sizeof(float));
        SDL_QueueAudio(device, lead.data(), Uint32(lead.size()));
    }
    SDL_QueueAudio(device, samples.data(), Uint32(samples.size_bytes()));
}

}  // namespace plinth::host
