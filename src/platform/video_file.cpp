#include "platform/video_file.h"

#include <dlfcn.h>

#include "platform/video/video_module.h"

namespace zentaqo {
namespace {

/// The module lies beside the library or program that this code is part of.
decltype(&zentaqoOpenVideo) loadModule() {
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&loadModule), &self);
    const auto file = std::filesystem::path(self.dli_fname).replace_filename(ZENTAQO_VIDEO_MODULE);
    void* module = dlopen(file.c_str(), RTLD_LAZY);
    return module ? reinterpret_cast<decltype(&zentaqoOpenVideo)>(dlsym(module, "zentaqoOpenVideo"))
                  : nullptr;
}

}  // namespace

std::unique_ptr<VideoStream> openVideoFile(const std::filesystem::path& file) {
    static const auto open = loadModule();
    return std::unique_ptr<VideoStream>(open ? open(file.c_str()) : nullptr);
}

}  // namespace zentaqo
