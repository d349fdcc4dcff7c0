// The command line, and where the assets are.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/window.h"

namespace zentaqo {

struct Options {
    WindowOptions window;
    std::filesystem::path assets;  ///< absolute
};

/// Nothing when the arguments only asked for help or the version, which then went to `out`. Unless they name
/// the assets, these are looked for around `libraryFolder`, built or installed. Throws std::runtime_error,
/// with a line for the user, at a bad option or when there are no assets.
std::optional<Options> parseOptions(int argc, const char* const* argv,
                                    const std::filesystem::path& libraryFolder, std::ostream& out);

/// The window of a size such as "1280x720". Throws std::runtime_error for anything else.
WindowOptions parseWindowSize(const std::string& text);

}  // namespace zentaqo
