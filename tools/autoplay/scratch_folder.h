// A new, empty folder that lasts as long as the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zentaqo {

// Makes a uniquely named folder under the system's temporary one and deletes it with its contents
// at the end; it cannot be copied, since two owners would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zentaqo-XXXXXX";
        // Fills in the X's within name itself, so the real path is known only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ~ScratchFolder() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zentaqo
