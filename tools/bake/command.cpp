#include "bake/command.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "bake/text.h"

namespace zentaqo::bake {
namespace {

// A file in memory that another process can open by its path. Unlike a pipe, it cannot fill up.
class MemoryFile {
public:
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    std::string path() const { return fmt::format("/proc/{}/fd/{}", getpid(), descriptor); }

private:
    int descriptor = memfd_create("bake", MFD_CLOEXEC);
};

}  // namespace

std::string runCommand(const std::string& command, std::string_view input) {
    const MemoryFile in;
    const MemoryFile out;
    const MemoryFile errors;
    writeFile(in.path(), input);
    const std::string line = fmt::format("({}) <{} >{} 2>{}", command, in.path(), out.path(), errors.path());
    if (std::system(line.c_str()) != 0) {
        fail("{} failed: {}", words(command).front(), trimmed(readFile(errors.path())));
    }
    return readFile(out.path());
}

std::string shellWord(const std::string& text) {
    return "'" + replaced(text, "'", R"('\'')") + "'";
}

}  // namespace zentaqo::bake
