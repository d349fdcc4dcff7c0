/*
 * Loads the settings from JSON at the start and writes later changes back from a thread of its
 * own. keep leaves the newest values in a single slot, unwritten, and wakes the writer, which
 * empties the slot, turns the values into text and replaces the file through a draft. The mutex
 * guards that slot and is released during the disk work.
 */
#include "platform/settings_file.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/owned.h"

namespace zentaqo {
namespace {

namespace fs = std::filesystem;

bool fitsInt(const nlohmann::json& value) {
    // Unsigned numbers are tested as such: read as signed, 18446744073709551615 would become -1
    // and pass.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

SettingsFile::Values load(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return {};
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    if (auto values = SettingsFile::parse(text.str())) return std::move(*values);
    // Moved aside, the damaged text is not overwritten by the next save. An empty file counts as
    // damaged too.
    fs::rename(file, file.string() + ".damaged", ignored);
    return {};
}

std::string toText(const SettingsFile::Values& values) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        object[key] = std::visit([](auto plain) { return nlohmann::json(plain); }, value);
    }
    return object.dump(2) + '\n';
}

bool writeToDisk(const fs::path& file, const std::string& text) {
    const Owned<FILE, std::fclose> out(std::fopen(file.c_str(), "we"));
    // fflush hands the text to the system and fsync waits for the disk, both before the rename
    // that puts the draft in place.
    return out && std::fputs(text.c_str(), out.get()) != EOF && std::fflush(out.get()) == 0 &&
           fsync(fileno(out.get())) == 0;
}

void replaceAtomically(const fs::path& file, const std::string& text) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The open directory serves as the lock, given up when it is closed on return, and for the
    // last fsync, which makes the rename itself durable. An empty path has no directory to open,
    // so nothing is written.
    const Owned<DIR, closedir> directory(opendir(file.parent_path().c_str()));
    if (!directory) return;
    flock(dirfd(directory.get()), LOCK_EX);  // a second running game would write the same draft

    const fs::path draft = file.string() + ".new";
    if (!writeToDisk(draft, text)) return;
    fs::rename(draft, file, ignored);
    fsync(dirfd(directory.get()));
}

}  // namespace

fs::path SettingsFile::usualPlace() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "zentaqo/settings.json";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share/zentaqo/settings.json" : fs::path();
}

std::optional<SettingsFile::Values> SettingsFile::parse(std::string_view text) {
    const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (fitsInt(value)) values[key] = value.get<int>();
    }
    return values;
}

// The writer is declared last: it starts once the mutex, the condition and the slot exist, and is
// stopped and joined before they go.
SettingsFile::SettingsFile(fs::path file)
    : MemorySettings(load(file)),
      file(std::move(file)),
      writer([this](const std::stop_token& stop) { writeChanges(stop); }) {}

void SettingsFile::keep(const Values& all) {
    const std::scoped_lock lock(mutex);
    // Values still waiting are replaced, so a burst of changes may cost a single write.
    unwritten = all;
    changed.notify_one();
}

// A request to stop is heeded only once nothing is left unwritten.
void SettingsFile::writeChanges(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return unwritten.has_value(); })) {
        const Values newest = *std::exchange(unwritten, std::nullopt);
        lock.unlock();
        replaceAtomically(file, toText(newest));
        lock.lock();
    }
}

}  // namespace zentaqo
