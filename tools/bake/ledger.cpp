/*
 * Remembers a fingerprint for each output, read from the tree on construction and written back
 * only by save. A job is done while its outputs exist and bear the fingerprint of its present
 * ingredients and baker; markStarted breaks that until markDone restores it.
 */
#include "bake/ledger.h"

#include <algorithm>
#include <set>

namespace zentaqo::bake {
namespace {

constexpr auto ledgerName = ".baked";
constexpr std::hash<std::string> hash;

}  // namespace

Ledger::Ledger(Path assetTree, const std::string& baker)
    : assets(std::move(assetTree)), bakerHash(hash(baker)) {
    std::filesystem::create_directories(assets);
    if (!exists(assets / ledgerName)) return;
    for (const Line& line : readLines(assets / ledgerName)) {
        // An output path must not contain a bar, since it is read back only up to the first one.
        const std::vector<std::string> cells = split(line.text, '|');
        fingerprints[cells.front()] = cells.back();
    }
}

bool Ledger::isDone(const Job& job) const {
    const std::string wanted = fingerprint(job);
    return std::ranges::all_of(job.outputs, [&](const Path& output) {
        const auto entry = fingerprints.find(output);
        return entry != fingerprints.end() && entry->second == wanted && exists(assets / output);
    });
}

void Ledger::markStarted(const Job& job) {
    // Can never equal a real fingerprint, which is made of hex digits.
    for (const Path& output : job.outputs) fingerprints[output] = "unfinished";
}

void Ledger::markDone(const Job& job) {
    for (const Path& output : job.outputs) fingerprints[output] = fingerprint(job);
}

void Ledger::removeAllBut(const std::vector<Job>& jobs) {
    std::set<Path> wanted;
    for (const Job& job : jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
    std::erase_if(fingerprints, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        // Reaches only files that the ledger lists. One that is already gone is no error.
        std::filesystem::remove(assets / entry.first);
        return true;
    });
}

void Ledger::save() const {
    std::string text;
    for (const auto& [output, print] : fingerprints) text += fmt::format("{} | {}\n", output.string(), print);
    writeFile(assets / ledgerName, text);
}

std::string Ledger::fingerprint(const Job& job) const {
    // The baker's hash is mixed into each fingerprint, so a baker with another hash finds nothing
    // done.
    return fmt::format("{:016x}", hash(job.ingredients) ^ bakerHash);
}

}  // namespace zentaqo::bake
