// Keeps decoded pictures from one playroom to the next. A long run would otherwise spend most of its time
// decoding the same files.
#pragma once

#include <map>
#include <mutex>

#include "engine/services.h"

namespace zentaqo {

class PictureStore {
public:
    /// May be called from any thread. Links to one file share its picture.
    std::optional<Image> decode(const std::filesystem::path& file, const Media& media) {
        std::error_code missing;
        const std::filesystem::path target = canonical(file, missing);
        if (missing) return media.decodePicture(file);

        const std::scoped_lock lock(mutex);
        if (!pictures.contains(target)) pictures[target] = media.decodePicture(file);
        return pictures[target];
    }

private:
    std::mutex mutex;
    std::map<std::filesystem::path, std::optional<Image>> pictures;
};

}  // namespace zentaqo
