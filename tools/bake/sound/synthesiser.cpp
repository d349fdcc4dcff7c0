/*
 * Adds one note at a time to a sound, computing each sample from scratch. `play` picks a generator
 * by the note's instrument name, then for each sample asks `pitchAt` for the pitch, feeds it to
 * the generator and scales the result by gain, tremolo and envelope. The generators keep state
 * from one sample to the next (phase, or the filter's memory), so each note gets its own and must
 * be run in order, once a sample.
 */
#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace zentaqo::bake {
namespace {

using std::numbers::pi;

// Gives the next sample, for a pitch in cycles a sample and the note's progress from 0 to 1.
using Instrument = std::function<double(double pitch, double progress)>;

struct Partial {
    double ratio;  // to the note's pitch
    double gain;
    double damping;  // how much sooner than the note it dies away
};

const std::map<std::string, std::vector<Partial>> timbres{
    {"tone", {{1, 1, 0}, {2, 0.08, 0}}},
    {"wood", {{1, 1, 0}, {3.93, 0.35, 14}, {9.2, 0.08, 40}}},
    {"bell", {{1, 1, 0}, {2.003, 0.3, 2}, {3.01, 0.12, 5}, {5.4, 0.07, 14}}},
    {"reed", {{1, 0.7, 0}, {2, 0.55, 0}, {3, 0.45, 0}, {4, 0.3, 0}, {5, 0.2, 0}, {6, 0.12, 0}, {7, 0.06, 0}}},
};

// Adds up the pitch sample by sample instead of multiplying it by the time, so the phase stays
// continuous while the pitch glides or wavers. The partials are held by reference and must outlive
// the instrument; those in `timbres` do.
Instrument pitched(const std::vector<Partial>& partials) {
    return [&partials, cycles = 0.0](double pitch, double progress) mutable {
        cycles += pitch;
        double sample = 0;
        for (const Partial& partial : partials) {
            // The limit is in cycles a sample, below the 0.5 at which a sine folds back as a false
            // lower tone. At 44100 samples a second it is 17640 Hz, so wood at 2000 Hz loses its
            // 9.2 partial (18400 Hz) and keeps the others.
            if (pitch * partial.ratio > 0.4) continue;  // too high to be sampled
            sample += partial.gain * std::exp(-partial.damping * progress) *
                      std::sin(2 * pi * cycles * partial.ratio);
        }
        return sample;
    };
}

// Random kicks, on this share of the samples, through a band-pass filter around the pitch.
Instrument noisy(double density, unsigned seed) {
    return [density, random = std::mt19937(seed), low = 0.0, band = 0.0](double pitch, double) mutable {
        const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
        // Rarer kicks are made stronger, by the root of the density, so their average power stays
        // the same: at 0.012 each is about 9 times as high as at 1.
        const double kick = chance() < density ? (2 * chance() - 1) / std::sqrt(density) : 0;
        // The cap keeps the filter's step just below 1 (about 0.96), however high the note is.
        const double step = 2 * std::sin(pi * std::min(pitch, 0.16));
        low += step * band;
        band += step * (kick - low - 0.6 * band);
        return band / std::sqrt(step);  // as loud at any pitch
    };
}

Instrument instrumentFor(const Note& note, unsigned seed) {
    if (note.instrument == "noise") return noisy(1, seed);
    if (note.instrument == "crackle") return noisy(0.012, seed);
    if (!timbres.contains(note.instrument)) fail("\"{}\" is not an instrument", note.instrument);
    return pitched(timbres.at(note.instrument));
}

double rise(double progress) {
    return std::pow(std::sin(pi / 2 * std::min(progress, 1.0)), 2);
}

// Every shape starts and ends in silence, so that nothing clicks.
double envelope(const Note& note, double time) {
    constexpr double attack = 0.003;
    const double progress = time / note.seconds;
    // Rises within 3 ms, decays to about 2% (e to the power -4) and closes over the last quarter.
    // `rise` stays at 1 once its argument passes 1, so the two ramps leave the middle alone.
    if (note.shape == "hit") return rise(time / attack) * std::exp(-4 * progress) * rise((1 - progress) * 4);
    if (note.shape == "swell") return std::sin(pi * progress);
    if (note.shape == "hold") return rise(progress * 10) * rise((1 - progress) * 5);
    fail("\"{}\" is not a shape", note.shape);
}

// Spaces the pitches evenly over the note and glides by ratio, as the ear hears intervals. With
// 100, 200 and 800 Hz, three quarters through gives position 1.5, halfway from 200 to 800, which
// is 400 Hz. With a single pitch the `min` makes `to` equal `from`, and it holds.
double pitchAt(const Note& note, double time) {
    const double position = time / note.seconds * static_cast<double>(note.pitches.size() - 1);
    const auto index = static_cast<size_t>(position);
    const double from = note.pitches[index];
    const double to = note.pitches[std::min(index + 1, note.pitches.size() - 1)];
    const double waver = 1 + 0.03 * std::sin(2 * pi * note.vibrato * time);
    return from * std::pow(to / from, position - std::floor(position)) * waver;
}

}  // namespace

void play(const Note& note, Sound& sound) {
    const size_t first = sound.samplesIn(note.start);
    const size_t count = sound.samplesIn(note.seconds);
    // Only ever grows, and the new samples are zero, so overlapping notes simply add up.
    sound.samples.resize(std::max(sound.samples.size(), first + count));
    // The seed is the sample at which the note ends: noise repeats exactly from run to run, yet
    // differs between notes that end at different times.
    const Instrument instrument = instrumentFor(note, first + count);
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sound.rate;
        // Swings between 0.2 and 1; without tremolo the cosine stays at 1 and the beat has no
        // effect.
        const double beat = 0.6 + 0.4 * std::cos(2 * pi * note.tremolo * time);
        const double sample = instrument(pitchAt(note, time) / sound.rate, time / note.seconds);
        sound.samples[first + i] += static_cast<float>(sample * note.gain * beat * envelope(note, time));
    }
}

}  // namespace zentaqo::bake
