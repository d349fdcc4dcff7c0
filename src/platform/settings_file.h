// The settings as one JSON object in a file. A writer in the background replaces the file whole, so no frame
// waits for the disk and a kill at any moment leaves the old file or the new one.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/memory_settings.h"

namespace zentaqo {

class SettingsFile final : public MemorySettings {
public:
    /// "zentaqo/settings.json" in the user's data directory; empty for a user who has none.
    static std::filesystem::path usualPlace();
    /// Nothing for a damaged text. Values that are neither int nor bool are left out.
    static std::optional<Values> parse(std::string_view text);

    /// A damaged file is kept aside, with ".damaged" after its name. Where nothing can be written, the values
    /// last as long as this object, whose destruction waits for the last write.
    explicit SettingsFile(std::filesystem::path file);

private:
    void keep(const Values& all) override;
    void writeChanges(const std::stop_token& stop);

    std::filesystem::path file;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<Values> unwritten;
    std::jthread writer;
};

}  // namespace zentaqo
