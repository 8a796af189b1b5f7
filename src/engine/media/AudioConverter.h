#pragma once

#include <memory>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace plinth::inline engine {

/// Turns decoded sound of any layout, sample format and rate into `AudioFormat`.
class AudioConverter {
public:
    AudioConverter();
    AudioConverter(const AudioConverter&) = delete;
    ~AudioConverter();

    /// Appends what `frame` holds, as far as the rate conversion lets it out yet. Throws std::runtime_error.
    void Convert(const AVFrame& frame, std::vector<float>& to);
    /// Appends what the rate conversion still holds back.
    void Flush(std::vector<float>& to);

private:
    void Open(const AVFrame& frame);
    void Run(const std::uint8_t* const* input, int inputFrames, std::vector<float>& to);

    SwrContext* context = nullptr;
};

}  // namespace plinth::inline engine
