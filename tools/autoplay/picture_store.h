// Remembers the measures of pictures, without their pixels, from one playroom to the next. A long run that
// draws nothing would otherwise spend most of its time decoding the same files.
#pragma once

#include <map>
#include <mutex>

#include "engine/services.h"

namespace zentaqo {

class PictureStore {
public:
    /// May be called from any thread. Links to one file share its picture.
    std::optional<PreparedImage> prepare(const std::filesystem::path& file, const Media& media) {
        std::error_code missing;
        const std::filesystem::path target = canonical(file, missing);
        if (missing) return media.preparePicture(file);

        const std::scoped_lock lock(mutex);
        const auto [entry, isNew] = pictures.try_emplace(target);
        std::optional<PreparedImage>& picture = entry->second;
        if (isNew) picture = media.preparePicture(file);
        if (picture) picture->levels.clear();
        return picture;
    }

private:
    std::mutex mutex;
    std::map<std::filesystem::path, std::optional<PreparedImage>> pictures;
};

}  // namespace zentaqo
