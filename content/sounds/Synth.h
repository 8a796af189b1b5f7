#pragma once

#include <cstdint>
#include <vector>

namespace plinth::content {

/// A stereo sound being made, at the engine's mixing rate. A track that loops carries what runs past its end round to
/// its start, so that it joins up without a seam.
class Track {
public:
    static constexpr int Rate = 48000;

    Track(double seconds, bool loops);

    int Frames() const { return frames; }
    /// Adds `sample` to the frame at `index`, each channel scaled by its side of `pan` (-1 left, 1 right).
    void Add(std::int64_t index, float sample, float pan = 0);

    /// Freeverb-like room: `wet` of the sound goes through it. Loops run the room round twice, so its tail wraps.
    void Reverberate(float wet, float size);
    /// Scales to a peak of `peak`.
    void Normalise(float peak);
    /// A fade over the last `seconds`, for a track that ends.
    void FadeOut(double seconds);

    /// Interleaved.
    const std::vector<float>& Samples() const { return samples; }

private:
    int frames;
    bool loops;
    std::vector<float> samples;
};

/// Randomness from a seed, the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    /// In [0, 1).
    float Next();
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint64_t state;
};

/// The frequency of a MIDI note number.
float Pitch(float note);

/// A struck string: harmonics that fade, the upper ones faster, with a soft hammer.
void AddPiano(Track& track, double start, float note, float strength, double length, float pan);
/// A slow, warm chord tone of detuned partials that swells in and out.
void AddPad(Track& track, double start, double length, float note, float strength, float pan);
/// A metal bar: partials that are not harmonic, ringing for `length`.
void AddBell(Track& track, double start, float note, float strength, double length);
/// Noise through a band-pass filter, with an envelope that rises in `attack` and decays with time constant `decay`.
void AddNoiseBurst(Track& track, Dice& dice, double start, float centre, float width, float strength, double attack,
                   double decay);
/// A sine whose pitch falls from `from` to `to` Hz while it decays: the body of a tap or a step.
void AddThump(Track& track, double start, float from, float to, float strength, double decay);

}  // namespace plinth::content
