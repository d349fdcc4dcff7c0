// The asset tree and its caches. Paths are relative to the tree, such as "res/bg/bg_1.png".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace zentaqo {

class PictureLoader;
struct Services;

/// The path of the file `name` in the folder of `path`.
std::string besideFile(const std::string& path, const std::string& name);

class Assets {
public:
    explicit Assets(const Services& services);
    ~Assets();

    /// Nothing, here and below, when the file is missing or damaged; `missing` then lists it.
    std::shared_ptr<const Texture> texture(const std::string& path);
    std::optional<Image> image(const std::string& path);
    std::optional<std::string> read(const std::string& path);

    /// Decodes on a worker; `done` runs on the main thread at the start of a later frame.
    using TextureCallback = std::function<void(const std::shared_ptr<const Texture>&)>;
    void loadTexture(const std::string& path, TextureCallback done);
    /// Loads in the background every picture and sound whose path starts with `prefix`, subfolders aside.
    void preload(const std::string& prefix);

    /// Loads now, side by side, large pictures that are all needed at once.
    void loadTogether(const std::vector<std::string>& paths);

    /// Registers the frames of a ".plist" sprite sheet for good.
    void addSheet(const std::string& path);
    SpriteFrame frame(const std::string& name);
    /// A whole picture file as a frame.
    SpriteFrame picture(const std::string& path);

    /// Runs `parse` once for `key` and shares the result among all who ask.
    template <class T>
    std::shared_ptr<const T> parsed(const std::string& key,
                                    const std::function<std::shared_ptr<const T>()>& parse) {
        return std::static_pointer_cast<const T>(cached(definitions, key, parse));
    }

    std::filesystem::path locate(const std::string& path) const;
    /// For tools: from now on `watcher` hears of every file that is looked for.
    void watch(std::function<void(const std::string& path)> watcher) { onUse = std::move(watcher); }
    /// What was asked for and not found: files, frames, and names within skeletons.
    const std::set<std::string>& missing() const { return missing_; }
    void noteMissing(const std::string& what) { missing_.insert(what); }

    /// Hands one finished background load over; the engine calls it every frame.
    void deliverLoaded();
    bool isLoading() const;
    /// Waits for all background loads, which makes a run independent of the worker's pace.
    void finishLoading();
    /// What is asked for from now on belongs to a new scene.
    void beginScene() { ++scene; }
    /// Lets go of what nothing holds and the newest scene has not asked for.
    void releaseUnused();

private:
    struct Entry {
        std::shared_ptr<const void> value;
        int lastScene = 0;
    };
    using Cache = std::map<std::string, Entry>;

    std::shared_ptr<const void> cached(Cache& cache, const std::string& key,
                                       const std::function<std::shared_ptr<const void>()>& make);
    std::shared_ptr<const Texture> cachedTexture(const std::string& path,
                                                 const std::function<std::optional<PreparedImage>()>& decode);
    void preloadFile(const std::string& path);

    const Services& services;
    Cache textures;
    Cache definitions;
    std::map<std::string, SpriteFrame> frames;
    std::set<std::string> missing_;
    std::function<void(const std::string&)> onUse = [](const std::string&) {};
    int scene = 0;
    std::unique_ptr<PictureLoader> loader;
};

}  // namespace zentaqo
