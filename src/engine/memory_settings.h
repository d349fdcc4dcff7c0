// Settings that last as long as the object. A value of the other type reads as absent.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/services.h"

namespace zentaqo {

class MemorySettings : public Settings {
public:
    using Value = std::variant<int, bool>;
    using Values = std::map<std::string, Value>;

    MemorySettings() = default;
    explicit MemorySettings(Values values) : values(std::move(values)) {}

    int getInt(const std::string& key, int fallback) const final { return get(key, fallback); }
    bool getBool(const std::string& key, bool fallback) const final { return get(key, fallback); }
    void setInt(const std::string& key, int value) final { set(key, value); }
    void setBool(const std::string& key, bool value) final { set(key, value); }

protected:
    /// After every write, with all values.
    virtual void keep(const Values& /*all*/) {}

private:
    template <class T>
    T get(const std::string& key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void set(const std::string& key, Value value) {
        values[key] = value;
        keep(values);
    }

    Values values;
};

}  // namespace zentaqo
