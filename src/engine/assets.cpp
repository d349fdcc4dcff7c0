/*
 * Finds, decodes and caches the files of the asset tree. Both caches go through cached, which
 * makes an entry once, stamps it with the current scene and notes a failure; releaseUnused later
 * goes by that stamp. Workers only decode: the Texture itself is made in cachedTexture, on the
 * thread that asks for it or delivers a finished load. Lookups in the tree pass through locate,
 * which tells the watcher.
 */
#include "engine/assets.h"

#include <fstream>
#include <future>
#include <sstream>

#include "engine/picture_loader.h"
#include "engine/services.h"
#include "engine/sprite_sheet.h"

namespace zentaqo {

namespace fs = std::filesystem;

std::string besideFile(const std::string& path, const std::string& name) {
    // Normalised so that one file has one cache key: "../b.png" beside "res/a/x.plist" becomes
    // "res/b.png".
    return (fs::path(path).parent_path() / name).lexically_normal();
}

Assets::Assets(const Services& services)
    : services(services), loader(std::make_unique<PictureLoader>(services.media)) {}

Assets::~Assets() = default;

fs::path Assets::locate(const std::string& path) const {
    onUse(path);
    return services.assetRoot / path;
}

std::shared_ptr<const void> Assets::cached(Cache& cache, const std::string& key,
                                           const std::function<std::shared_ptr<const void>()>& make) {
    auto entry = cache.find(key);
    // A failed make is stored as a null value, so a missing file is not tried again until
    // releaseUnused drops the entry.
    if (entry == cache.end()) entry = cache.emplace(key, Entry{make()}).first;
    if (!entry->second.value) noteMissing(key);
    entry->second.lastScene = scene;
    return entry->second.value;
}

std::shared_ptr<const Texture> Assets::texture(const std::string& path) {
    return cachedTexture(path, [&] { return loader->take(locate(path)); });
}

std::shared_ptr<const Texture> Assets::cachedTexture(
    const std::string& path, const std::function<std::optional<PreparedImage>()>& decode) {
    return std::static_pointer_cast<const Texture>(cached(textures, path, [&] {
        const auto prepared = decode();
        return prepared ? std::make_shared<Texture>(services.renderer, *prepared, path) : nullptr;
    }));
}

std::optional<Image> Assets::image(const std::string& path) {
    // Not cached: each call decodes the file again.
    auto decoded = services.media.decodePicture(locate(path));
    if (!decoded) noteMissing(path);
    return decoded;
}

std::optional<std::string> Assets::read(const std::string& path) {
    std::ostringstream content;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file counts as
    // missing, just like one that cannot be opened.
    if (content << std::ifstream(locate(path), std::ios::binary).rdbuf()) return std::move(content).str();
    noteMissing(path);
    return std::nullopt;
}

void Assets::loadTexture(const std::string& path, TextureCallback done) {
    // The texture is made at delivery, not on the worker, and comes from the cache if someone
    // asked for it in the meantime.
    loader->request(locate(path), [this, path, done = std::move(done)] { done(texture(path)); });
}

void Assets::preload(const std::string& prefix) {
    // "res/game/balloon/b_3_" gives "res/game/balloon/"; a prefix that ends in a slash takes in
    // the whole folder.
    const std::string folder = prefix.substr(0, prefix.rfind('/') + 1);
    // Sorted, so the loads are requested in the same order whatever order the directory lists its
    // files in.
    std::set<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator file(locate(folder), error), end; !error && file != end;
         file.increment(error)) {
        const std::string path = folder + file->path().filename().string();
        if (path.starts_with(prefix)) paths.insert(path);
    }
    if (paths.empty()) noteMissing(prefix);
    for (const std::string& path : paths) preloadFile(path);
}

void Assets::preloadFile(const std::string& path) {
    if (path.ends_with(".mp3")) {
        services.audio.preload(locate(path));
    } else if (textures.contains(path)) {
        // Already loaded, so it only gets the new stamp, which keeps releaseUnused from dropping
        // it.
        textures[path].lastScene = scene;
    } else if (path.ends_with(".png")) {
        // The callback has nothing to do, as loadTexture fills the cache by itself.
        loadTexture(path, [](const auto&) {});
    }
}

void Assets::loadTogether(const std::vector<std::string>& paths) {
    std::map<std::string, std::future<std::optional<PreparedImage>>> decoding;
    for (const std::string& path : paths) {
        if (textures.contains(path)) continue;
        decoding[path] =
            std::async(std::launch::async, &Media::preparePicture, &services.media, locate(path));
    }
    // The jobs all run by now, so waiting for them in turn costs about as long as the slowest; the
    // textures are made on this thread.
    for (auto& job : decoding) cachedTexture(job.first, [&] { return job.second.get(); });
}

void Assets::addSheet(const std::string& path) {
    auto sheet = parseSpriteSheet(read(path).value_or(""));
    if (!sheet) return noteMissing(path);
    const auto page = texture(besideFile(path, sheet->textureFile));
    for (SpriteFrame& frame : sheet->frames) {
        // The frames stay registered and share the page, so its use count keeps releaseUnused from
        // dropping it.
        frame.texture = page;
        frames[frame.name] = frame;
    }
}

SpriteFrame Assets::frame(const std::string& name) {
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
    noteMissing(name);
    // A frame with a name but no texture, which callers can test for.
    return {name};
}

SpriteFrame Assets::picture(const std::string& path) {
    auto whole = texture(path);
    return whole ? SpriteFrame::of(std::move(whole)) : SpriteFrame{path};
}

void Assets::deliverLoaded() {
    loader->deliverOne();
}

bool Assets::isLoading() const {
    return loader->isBusy();
}

void Assets::finishLoading() {
    loader->finishAll();
}

void Assets::releaseUnused() {
    const auto unused = [this](const auto& item) {
        // The cache itself accounts for one use, and a null value for none.
        return item.second.lastScene != scene && item.second.value.use_count() <= 1;
    };
    std::erase_if(definitions, unused);  // first, since they hold textures
    std::erase_if(textures, unused);
}

}  // namespace zentaqo
