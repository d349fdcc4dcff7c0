// Keeps the complaints of display and sound drivers off the terminal while SDL tries them one by one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace zentaqo {

class MutedStderr {
public:
    MutedStderr() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved;
};

}  // namespace zentaqo
