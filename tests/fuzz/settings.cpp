/*
 * Parses arbitrary bytes as a settings file and aborts when a stored value reads back as neither
 * the same integer nor the same boolean.
 */
#include <cstdlib>

#include "fuzz/stage.h"
#include "platform/settings_file.h"

using namespace zentaqo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto values = SettingsFile::parse(asText(bytes, size));
    if (!values) return 0;
    const MemorySettings settings(*values);
    for (const auto& [key, value] : *values) {
        using Value = MemorySettings::Value;
        if (value != Value(settings.getInt(key, 0)) && value != Value(settings.getBool(key, false)))
            std::abort();
    }
    return 0;
}
