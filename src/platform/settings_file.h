// The settings as one JSON object in a file. A writer in the background replaces the file whole, so no frame
// waits for the disk and a kill at any moment leaves the old file or the new one.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <variant>

#include "engine/services.h"

namespace zentaqo {

class SettingsFile final : public Settings {
public:
    using Value = std::variant<int, bool>;
    using Values = std::map<std::string, Value>;

    /// "zentaqo/settings.json" in the user's data directory; empty for a user who has none.
    static std::filesystem::path usualPlace();
    /// Nothing for a damaged text. Values that are neither int nor bool are left out.
    static std::optional<Values> parse(std::string_view text);

    /// A damaged file is kept aside, with ".damaged" after its name. Where nothing can be written, the values
    /// last as long as this object, whose destruction waits for the last write.
    explicit SettingsFile(std::filesystem::path file);

    int getInt(const std::string& key, int fallback) const override { return get(key, fallback); }
    bool getBool(const std::string& key, bool fallback) const override { return get(key, fallback); }
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setBool(const std::string& key, bool value) override { set(key, value); }

private:
    template <class T>
    T get(const std::string& key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void set(const std::string& key, Value value);
    void writeChanges(const std::stop_token& stop);

    std::filesystem::path file;
    Values values;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<Values> unwritten;
    std::jthread writer;
};

}  // namespace zentaqo
