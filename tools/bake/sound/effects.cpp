#include "bake/sound/effects.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/synthesiser.h"
#include "bake/table.h"

namespace zentaqo::bake {
namespace {

// Well under the voice, which often speaks over an effect.
constexpr double effectLoudness = -22;
constexpr double highestPeak = 0.5;
// MP3 smears a sharp start backwards in time. With no silence to smear into, the file would open on a click.
constexpr double leadIn = 0.012;

double numberOr(const std::string& cell, double fallback) {
    return cell.empty() ? fallback : number(cell);
}

// "440", "A4" or "F#5".
double hertz(const std::string& pitch) {
    const size_t semitone = std::string_view("C.D.EF.G.A.B").find(pitch.front());
    if (semitone == std::string_view::npos) return number(pitch);
    const bool isSharp = pitch[1] == '#';
    const double octave = number(pitch.substr(isSharp ? 2 : 1));
    return 440 * std::exp2(octave - 4 + (static_cast<double>(semitone + isSharp) - 9) / 12);
}

// "0 0.1 0.3", or "0.2+0.1x4" for four, a tenth of a second apart.
std::vector<double> startTimes(const std::string& cell) {
    std::vector<double> times;
    for (const std::string& word : words(cell.empty() ? "0" : cell)) {
        if (word.find('x') == std::string::npos) {
            times.push_back(number(word));
            continue;
        }
        const std::vector<double> run = numbers(replaced(replaced(word, "+", " "), "x", " "), 3);
        for (int i = 0; i < run[2]; ++i) times.push_back(run[0] + i * run[1]);
    }
    return times;
}

void playRow(const Row& row, Sound& sound) {
    const std::vector<std::string> pitches = words(row["pitch"]);
    if (pitches.empty()) fail("the pitch is missing");
    size_t played = 0;
    for (const double start : startTimes(row["at"])) {
        Note note{.instrument = row["play"],
                  .shape = row["shape"].empty() ? "hit" : row["shape"],
                  .start = start,
                  .seconds = number(row["for"]),
                  .gain = numberOr(row["gain"], 1),
                  .tremolo = numberOr(row["tremolo"], 0),
                  .vibrato = numberOr(row["vibrato"], 0)};
        for (const std::string& pitch : words(pitches[played++ % pitches.size()], ">")) {
            note.pitches.push_back(hertz(pitch));
        }
        if (start < 0 || note.seconds <= 0) fail("a note starts at 0 or later, and lasts a while");
        if (note.pitches.empty() || std::ranges::min(note.pitches) <= 0) fail("a pitch is above 0");
        play(note, sound);
    }
}

// What rings on past the end is heard at the start, as it would be from the round before. A loop has no
// silence to start from, so it starts where its wave is closest to still, and its first round begins
// without a click. Turning a loop round leaves it as seamless as it was.
void closeLoop(Sound& sound, double seconds) {
    std::vector<float> loop(std::max<size_t>(sound.samplesIn(seconds), 1));
    for (size_t i = 0; i < sound.samples.size(); ++i) loop[i % loop.size()] += sound.samples[i];
    const auto around = [&](size_t i) {
        return std::abs(loop[i]) + std::abs(loop[(i + loop.size() - 1) % loop.size()]);
    };
    size_t quietest = 0;
    for (size_t i = 1; i < loop.size(); ++i) {
        if (around(i) < around(quietest)) quietest = i;
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<ptrdiff_t>(quietest), loop.end());
    sound.samples = std::move(loop);
}

Sound synthesise(const std::vector<Row>& recipe) {
    Sound sound;
    for (const Row& row : recipe) at(row.place, [&] { playRow(row, sound); });
    const Row& first = recipe.front();
    if (first["loop"].empty()) {
        sound.samples.insert(sound.samples.begin(), sound.samplesIn(leadIn), 0);
    } else {
        closeLoop(sound, number(first["loop"]));
    }
    if (sound.peak() == 0) fail("{}: the sound is silent", first.place);
    const double wanted = effectLoudness - numberOr(first["softer"], 0);
    sound.amplify(std::min(fromDecibels(wanted - sound.loudness()), highestPeak / sound.peak()));
    return sound;
}

}  // namespace

std::vector<Job> effectJobs(const Path& table) {
    std::vector<Job> jobs;
    for (const std::vector<Row>& recipe : groupRows(readTable(table), "out")) {
        Job job{.sources = {table}, .outputs = {recipe.front()["out"]}, .make = [recipe](const auto& files) {
                    writeFile(files[0], encodeMp3(synthesise(recipe)));
                }};
        for (const Row& row : recipe) {
            for (const auto& [heading, value] : row.cells)
                job.ingredients += fmt::format("{}={}|", heading, value);
            job.ingredients += "\n";
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace zentaqo::bake
