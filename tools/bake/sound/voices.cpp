/*
 * Turns a table of words into jobs that each write one MP3. A word is either spoken by espeak-ng
 * or read from a recording through ffmpeg; both arrive as 16-bit mono samples at the same rate and
 * become a `Sound` in `fromPcm`. From there `finish` gives them the same treatment, so spoken and
 * recorded words end up equally loud. `voiceJobs` only prepares the jobs; sound is made when a
 * job's `make` is called.
 */
#include "bake/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/command.h"
#include "bake/sound/sound.h"
#include "bake/table.h"

namespace zentaqo::bake {
namespace {

constexpr int speechRate = 22050;  // espeak-ng's own
constexpr double voiceLoudness = -16;

// Copies the bytes, since a string view need not be aligned for 16-bit reads; an odd last byte is
// dropped. The samples are first stored at their integer size, then scaled to full scale 1.
Sound fromPcm(std::string_view bytes) {
    std::vector<int16_t> pcm(bytes.size() / sizeof(int16_t));
    if (pcm.empty()) fail("nothing was said");
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(int16_t));
    Sound sound{speechRate, {pcm.begin(), pcm.end()}};
    sound.amplify(1.0 / INT16_MAX);
    return sound;
}

Sound speak(const std::string& word, const std::string& speaker) {
    constexpr size_t wavHeaderSize = 44;
    // Slowly, and softly enough that the synthesiser itself never clips.
    const std::string wav = runCommand("espeak-ng --stdout -b 1 -s 125 -a 60 -v " + shellWord(speaker), word);
    // `substr` throws if it starts beyond the end, so output shorter than the header is cut to
    // nothing and fails in `fromPcm` with a clearer reason.
    return fromPcm(std::string_view(wav).substr(std::min(wavHeaderSize, wav.size())));
}

Sound readRecording(const Path& file) {
    return fromPcm(runCommand(
        fmt::format("ffmpeg -v error -i {} -ac 1 -ar {} -f s16le -", shellWord(file.string()), speechRate)));
}

// Cuts the silence off both ends, and fades the little that is left of it.
void trim(Sound& sound) {
    // Relative to the peak, so faint recordings are cut like loud ones. In pure silence the limit
    // is 0 and no sample exceeds it, which the check below catches.
    const double quiet = sound.peak() * 0.015;
    const auto isHeard = [&](float sample) { return std::abs(sample) > quiet; };
    std::vector<float>& samples = sound.samples;
    if (std::ranges::none_of(samples, isHeard)) fail("nothing was said");
    const size_t margin = sound.samplesIn(0.01);
    // Each pass trims the front and then reverses, so the second trims the end and restores the
    // order. The zeros go in first so that stepping back by the margin from the first heard sample
    // can't pass the beginning. At 22050 samples a second the margin is 220 samples.
    for (int end = 0; end < 2; ++end) {
        samples.insert(samples.begin(), margin, 0);
        samples.erase(samples.begin(),
                      std::ranges::find_if(samples, isHeard) - static_cast<ptrdiff_t>(margin));
        for (size_t i = 0; i < margin; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(margin);
        std::ranges::reverse(samples);
    }
}

// Bends the few highest peaks down in place of letting them clip.
void roundOffPeaks(Sound& sound) {
    constexpr float knee = 0.6F;
    constexpr float room = 0.25F;
    for (float& sample : sound.samples) {
        const float over = std::abs(sample) - knee;
        if (over > 0) sample = std::copysign(knee + room * std::tanh(over / room), sample);
    }
}

// The order matters. Silence goes first, the gain then brings the sound to the target (one at -22
// dB is raised by 6), and the peaks come last because that gain may push them past full scale.
std::string finish(Sound sound) {
    trim(sound);
    sound.amplify(fromDecibels(voiceLoudness - sound.loudness()));
    roundOffPeaks(sound);
    return encodeMp3(sound);
}

Job wordJob(const Path& table, const Path& output, const std::string& word, const std::string& speaker) {
    Job job{.sources = {table}, .outputs = {output}};
    // A word with an extension, such as `7.wav`, names a recording beside the table. It is read
    // here already, so a missing one fails before any job runs. The lambdas capture by value
    // because they outlive this call.
    if (Path(word).has_extension()) {
        const Path recording = table.parent_path() / word;
        job.ingredients = readFile(recording);
        job.make = [=](const auto& files) { writeFile(files[0], finish(readRecording(recording))); };
    } else {
        job.ingredients = speaker + " " + word;
        job.make = [=](const auto& files) { writeFile(files[0], finish(speak(word, speaker))); };
    }
    return job;
}

}  // namespace

std::vector<Job> voiceJobs(const Path& table) {
    std::vector<Job> jobs;
    for (const std::vector<Row>& language : groupRows(readTable(table), "out")) {
        // Runs on over all rows of a group: two words in the first row and three in the next fill
        // `{}` with 1 to 5. The output pattern and speaker come from the group's first row.
        int count = 0;
        for (const Row& row : language) {
            for (const std::string& word : split(row["words"], ',')) {
                const Path output = replaced(language.front()["out"], "{}", std::to_string(++count));
                jobs.push_back(wordJob(table, output, word, language.front()["speaker"]));
            }
        }
    }
    return jobs;
}

}  // namespace zentaqo::bake
