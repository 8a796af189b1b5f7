#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"

#include <array>

namespace plinth::content {
namespace {

using Chord = std::array<float, 4>;

struct Held {
    double start, length;
    Chord notes;
};

constexpr float MusicPeak = 0.45f;

void AddChord(Track& track, const Held& chord, float strength) {
    float pan = -0.3f;
    for (const float note : chord.notes) {
        AddPad(track, chord.start, chord.length, note, strength, pan);
        pan += 0.2f;
    }
}

/// A short piece that opens the tour: a chord climbs on the piano over a swelling pad, and comes to rest.
Track Opening() {
    constexpr Held Chords[] = {
        {0.0, 4.4, {53, 57, 60, 64}},  // F major seventh
        {3.4, 3.8, {50, 57, 60, 65}},  // D minor seventh
        {6.2, 4.3, {46, 53, 57, 62}},  // B flat major seventh, which the loop's F answers.
    };
    constexpr std::array<float, 5> Climbs[] = {{65, 69, 72, 76, 79}, {62, 65, 69, 72, 74}, {58, 62, 65, 69, 72}};
    constexpr double NoteGap = 0.42;

    Track track(10.5, false);
    Dice dice(11);
    for (std::size_t chord = 0; chord < std::size(Chords); ++chord) {
        AddChord(track, Chords[chord], 0.1f);
        AddPiano(track, Chords[chord].start, Chords[chord].notes[0] - 12, 0.2f, 3.5, -0.1f);
        for (std::size_t step = 0; step < Climbs[chord].size(); ++step) {
            const double start = Chords[chord].start + 0.2 + NoteGap * double(step) + dice.Between(-0.02f, 0.02f);
            const bool last = step + 1 == Climbs[chord].size();
            AddPiano(track, start, Climbs[chord][step], 0.24f - 0.02f * float(step), last ? 3.2 : 2.2,
                     dice.Between(-0.35f, 0.35f));
        }
    }
    track.Reverberate(0.3f, 0.86f);
    track.Normalise(MusicPeak);
    track.FadeOut(1.5);
    return track;
}

/// Eight calm bars that join up with themselves: pads, a soft bass and a few piano notes that wander.
Track Loop() {
    constexpr Chord Bars[] = {
        {53, 57, 60, 64}, {52, 55, 59, 62}, {50, 57, 60, 65}, {48, 55, 59, 64},
        {46, 53, 57, 62}, {45, 52, 55, 60}, {43, 50, 53, 58}, {48, 53, 55, 60},
    };
    constexpr float Melody[] = {65, 67, 69, 72, 74, 76, 77, 79};
    constexpr double BarSeconds = 3, BeatSeconds = BarSeconds / 4;

    Track track(BarSeconds * std::size(Bars), true);
    Dice dice(23);
    int place = 3;
    for (std::size_t bar = 0; bar < std::size(Bars); ++bar) {
        const double start = BarSeconds * double(bar);
        // Each pad overlaps the next; the first one's swell wraps round from the end.
        AddChord(track, {start - 0.5, BarSeconds + 1, Bars[bar]}, 0.09f);
        AddPiano(track, start, Bars[bar][0] - 12, 0.16f, 2.8, -0.15f);
        for (const double beat : {0.0, 1.5, 2.0, 3.0}) {
            if (beat > 0 && dice.Next() < 0.45f)
                continue;
            // A walk of up to two notes either way, turned back at the ends of the range.
            const int step = int(std::floor(dice.Between(-2, 3)));
            place += place + step < 0 || place + step >= int(std::size(Melody)) ? -step : step;
            AddPiano(track, start + beat * BeatSeconds + dice.Between(0, 0.03f), Melody[place],
                     dice.Between(0.13f, 0.19f), 2.4, dice.Between(-0.3f, 0.3f));
        }
    }
    track.Reverberate(0.35f, 0.86f);
    track.Normalise(MusicPeak);
    return track;
}

/// A soft, short tap, as of a finger on glass.
Track Click() {
    Track track(0.09, false);
    Dice dice(3);
    AddThump(track, 0, 1500, 1100, 1, 0.006);
    AddThump(track, 0, 520, 420, 0.5f, 0.01);
    AddNoiseBurst(track, dice, 0, 5000, 3000, 0.3f, 0.0005, 0.0015);
    track.Normalise(0.3f);
    return track;
}

/// A heel on stone, then the sole's tick, in a room of hard walls.
Track Step(std::uint64_t seed, float weight) {
    Track track(0.4, false);
    Dice dice(seed);
    AddThump(track, 0, 150 + 30 * weight, 70, 0.7f + 0.3f * weight, 0.03 - 0.01 * weight);
    AddNoiseBurst(track, dice, 0.002, 2600 + 600 * weight, 2200, 0.7f, 0.001, 0.012 - 0.003 * weight);
    AddNoiseBurst(track, dice, 0.028 - 0.008 * weight, 6000, 3000, 0.25f, 0.0005, 0.004);
    track.Reverberate(0.12f, 0.5f);
    track.Normalise(0.35f + 0.1f * weight);
    track.FadeOut(0.1);
    return track;
}

/// Two bright notes, rising a fifth.
Track Select() {
    Track track(1.4, false);
    AddBell(track, 0, 88, 0.6f, 1.2);
    AddBell(track, 0.09, 95, 0.5f, 1.1);
    track.Reverberate(0.25f, 0.7f);
    track.Normalise(0.4f);
    track.FadeOut(0.3);
    return track;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<float>>> MakeSounds() {
    std::vector<std::pair<std::string, std::vector<float>>> sounds;
    sounds.emplace_back("opening.wav", Opening().Samples());
    sounds.emplace_back("loop.wav", Loop().Samples());
    sounds.emplace_back("click.wav", Click().Samples());
    sounds.emplace_back("walk.wav", Step(5, 0).Samples());
    sounds.emplace_back("run.wav", Step(7, 1).Samples());
    sounds.emplace_back("select.wav", Select().Samples());
    return sounds;
}

}  // namespace plinth::content
