/*
 * Builds sounds by adding voices into one stereo buffer and then treating the whole. The voice
 * functions turn a start and a length into frames, compute one mono sample a frame and hand it to
 * Track::Add, which pans it and wraps or drops what lies outside the track. Piano, pad and bell
 * sum rotating partials under a shared envelope shape, while the noise burst and the thump keep
 * their own running state. Reverberate, Normalise and FadeOut rework only what has been added so
 * far, so they come after the voices, and the room can move the peak that Normalise sets.
 */
#include "content/sounds/Synth.h"

#include <complex>
#include <numbers>

namespace plinth::content {
namespace {

using Phasor = std::complex<double>;
constexpr double Tau = 2 * std::numbers::pi;

std::int64_t FrameAt(double seconds) {
    return std::llround(seconds * Track::Rate);
}

/// A decaying sine by rotation: one complex multiplication a sample.
struct Partial {
    // Starts on the imaginary axis, so the first sample is the full amplitude, not zero; the
    // callers' Envelope, 0 at time 0, keeps the onset from clicking. Each step turns by one
    // sample's angle and shrinks by one sample's decay.
    Partial(double frequency, double decayPerSecond, double amplitude)
        : value(0, amplitude),
          step(std::polar(std::exp(-decayPerSecond / Track::Rate), Tau * frequency / Track::Rate)) {}

    float Next() {
        const float sample = float(value.imag());
        value *= step;
        return sample;
    }

    Phasor value, step;
};

/// From 0 to 1 as `x` goes from 0 to 1, as a raised cosine.
double Ease(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

/// Rises over `attack` and falls over `release` at the end of `length`.
float Envelope(double time, double length, double attack, double release) {
    return float(Ease(time / attack) * Ease((length - time) / release));
}

// Delays of a well-liked room, in samples at 44.1 kHz.
constexpr int CombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int AllpassDelays[] = {556, 441, 341, 225};
constexpr int StereoSpread = 23;
constexpr float RoomInputGain = 0.015f, Damping = 0.25f;

int Scaled(int delay) {
    // Multiplies before dividing, as 48000 / 44100 in integers would be 1: a delay of 1116 becomes
    // 1214.
    return delay * Track::Rate / 44100;
}

struct Comb {
    explicit Comb(int delay) : buffer(std::size_t(Scaled(delay))) {}

    // The slot is read before it is overwritten, so the delay is the buffer's length. The low-pass
    // in `store` leaves a steady level unchanged, so `feedback` sets the loop's gain there and
    // must stay below 1 for the tail to die.
    float Process(float input, float feedback) {
        const float output = buffer[at];
        store = output * (1 - Damping) + store * Damping;
        buffer[at] = input + store * feedback;
        at = (at + 1) % buffer.size();
        return output;
    }

    std::vector<float> buffer;
    std::size_t at = 0;
    float store = 0;
};

struct Allpass {
    explicit Allpass(int delay) : buffer(std::size_t(Scaled(delay))) {}

    float Process(float input) {
        const float held = buffer[at];
        buffer[at] = input + held * 0.5f;
        at = (at + 1) % buffer.size();
        return held - input;
    }

    std::vector<float> buffer;
    std::size_t at = 0;
};

}  // namespace

Track::Track(double seconds, bool loops)
    : frames(int(FrameAt(seconds))), loops(loops), samples(std::size_t(frames) * 2) {}

void Track::Add(std::int64_t index, float sample, float pan) {
    // The remainder of a negative index is negative, hence the second step: with 100 frames, -30
    // becomes 70.
    if (loops)
        index = (index % frames + frames) % frames;
    else if (index < 0 || index >= frames)
        return;
    // The far side is turned down and the near side is not raised: a pan of 0.5 gives 0.5 left and
    // 1 right.
    samples[std::size_t(index) * 2] += sample * std::min(1.0f, 1 - pan);
    samples[std::size_t(index) * 2 + 1] += sample * std::min(1.0f, 1 + pan);
}

void Track::Reverberate(float wet, float size) {
    // The room is gathered apart and mixed in last, so both channels and both passes are fed the
    // dry sound only.
    std::vector<float> room(samples.size());
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<Comb> combs;
        for (const int delay : CombDelays)
            combs.emplace_back(delay + channel * StereoSpread);
        std::vector<Allpass> allpasses;
        for (const int delay : AllpassDelays)
            allpasses.emplace_back(delay + channel * StereoSpread);

        // The filters keep their state between passes, so the second starts with the tail of the
        // first and overwrites what that one left in `room`.
        const int passes = loops ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (int frame = 0; frame < frames; ++frame) {
                const float input =
                    (samples[std::size_t(frame) * 2] + samples[std::size_t(frame) * 2 + 1]) * RoomInputGain;
                float output = 0;
                for (Comb& comb : combs)
                    output += comb.Process(input, size);
                for (Allpass& allpass : allpasses)
                    output = allpass.Process(output);
                room[std::size_t(frame) * 2 + channel] = output;
            }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += room[i] * wet;
}

void Track::Normalise(float peak) {
    float largest = 0;
    for (const float sample : samples)
        largest = std::max(largest, std::abs(sample));
    // Silence is left as it is, since there is no peak to divide by.
    if (largest > 0)
        for (float& sample : samples)
            sample *= peak / largest;
}

void Track::FadeOut(double seconds) {
    const std::int64_t length = FrameAt(seconds);
    // A fade longer than the track starts at frame 0, already part of the way down.
    for (std::int64_t frame = std::max<std::int64_t>(frames - length, 0); frame < frames; ++frame) {
        const auto gain = float(Ease(double(frames - frame) / Rate / seconds));
        samples[std::size_t(frame) * 2] *= gain;
        samples[std::size_t(frame) * 2 + 1] *= gain;
    }
}

float Dice::Next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and cannot
    // round up to 1.
    return float(mixed >> 40) / float(1 << 24);
}

float Pitch(float note) {
    // Twelve notes double the frequency: 69 gives 440 and 81 gives 880.
    return 440 * std::exp2((note - 69) / 12);
}

void AddPiano(Track& track, double start, float note, float strength, double length, float pan) {
    // Stiff strings run a little sharp in their upper harmonics, and higher notes die away sooner.
    constexpr double Stiffness = 0.0003, HammerSeconds = 0.004, DampSeconds = 0.25;
    const double frequency = Pitch(note), brightness = std::sqrt(frequency / 261.6);
    std::vector<Partial> partials;
    for (int k = 1; k <= 8; ++k) {
        const double harmonic = k * frequency * std::sqrt(1 + Stiffness * k * k);
        // Harmonics rise with k, so the first one too high ends the loop: note 96, at about 2093
        // Hz, keeps five.
        if (harmonic > 12000)
            break;
        const double decay = (0.6 + 0.55 * k) * brightness;
        const double amplitude = strength / std::pow(k, 1.6);
        partials.emplace_back(harmonic, decay, amplitude);
        if (k <= 2)  // A second string, a shade apart, makes the slow beat of a real unison.
            partials.emplace_back(harmonic * 1.0007, decay * 1.1, amplitude * 0.6);
    }
    const std::int64_t first = FrameAt(start), count = FrameAt(length);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        float sample = 0;
        for (Partial& partial : partials)
            sample += partial.Next();
        track.Add(first + frame, sample * Envelope(double(frame) / Track::Rate, length, HammerSeconds, DampSeconds),
                  pan);
    }
}

void AddPad(Track& track, double start, double length, float note, float strength, float pan) {
    constexpr double DetuneCents[] = {-7, 0, 7};
    // At most a third of the length, so the rise and the fall never overlap: 3 seconds swells for
    // 1, and 9 seconds for 1.8.
    const double swell = std::min(1.8, length / 3);
    std::vector<Partial> partials;
    // These partials have no decay, so the envelope alone shapes the loudness; dividing by 3
    // shares the strength among the detuned voices.
    for (const double cents : DetuneCents)
        for (int k = 1; k <= 4; ++k)
            partials.emplace_back(k * Pitch(note) * std::exp2(cents / 1200), 0, strength / (k * k) / 3);
    const std::int64_t first = FrameAt(start), count = FrameAt(length);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        float sample = 0;
        for (Partial& partial : partials)
            sample += partial.Next();
        track.Add(first + frame, sample * Envelope(double(frame) / Track::Rate, length, swell, swell), pan);
    }
}

void AddBell(Track& track, double start, float note, float strength, double length) {
    constexpr double Ratios[] = {1, 2, 2.76, 5.4, 8.93}, Levels[] = {1, 0.5, 0.35, 0.2, 0.1};
    std::vector<Partial> partials;
    // Decay scales with the length: whatever `length` is, the lowest partial is down to exp(-3),
    // about 5%, at the end, and the higher ones die sooner.
    for (std::size_t i = 0; i < std::size(Ratios); ++i)
        partials.emplace_back(Pitch(note) * Ratios[i], (3 + 2.5 * double(i)) / length, strength * Levels[i]);
    const std::int64_t first = FrameAt(start), count = FrameAt(length);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        float sample = 0;
        for (Partial& partial : partials)
            sample += partial.Next();
        track.Add(first + frame, sample * Envelope(double(frame) / Track::Rate, length, 0.002, length / 4));
    }
}

void AddNoiseBurst(Track& track, Dice& dice, double start, float centre, float width, float strength, double attack,
                   double decay) {
    // A band-pass biquad with unit gain at its centre.
    const double w = Tau * centre / Track::Rate, q = centre / width, alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Eight time constants bring the envelope down to exp(-8), about 0.0003, so little is cut off.
    const std::int64_t first = FrameAt(start), count = FrameAt(attack + 8 * decay);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        const double x = dice.Between(-1, 1);
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        const double time = double(frame) / Track::Rate;
        // With an `attack` of 0 the first branch is not taken, so nothing divides by zero.
        const double envelope = time < attack ? time / attack : std::exp(-(time - attack) / decay);
        track.Add(first + frame, float(y * envelope * strength));
    }
}

void AddThump(Track& track, double start, float from, float to, float strength, double decay) {
    constexpr double AttackSeconds = 0.001;
    double phase = 0;
    const std::int64_t first = FrameAt(start), count = FrameAt(8 * decay);
    for (std::int64_t frame = 0; frame < count; ++frame) {
        const double time = double(frame) / Track::Rate;
        // The phase is summed step by step because the pitch moves. Going from 200 to 50 Hz, it is
        // at about 105 Hz after one `decay`.
        phase += Tau * (to + (from - to) * std::exp(-time / decay)) / Track::Rate;
        const double envelope = std::min(1.0, time / AttackSeconds) * std::exp(-time / decay);
        track.Add(first + frame, float(std::sin(phase) * envelope * strength));
    }
}

}  // namespace plinth::content
