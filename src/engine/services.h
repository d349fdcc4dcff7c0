// What the engine needs of the machine. platform/ implements these; tests script them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/texture.h"
#include "engine/view.h"

namespace zentaqo {

/// A renderer's copy of a picture. It must not outlive the renderer.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    /// A picture with premultiplied alpha, and all its mipmaps or none. It is sampled smoothly and clamped at
    /// its edges.
    virtual std::unique_ptr<GpuTexture> upload(std::span<const Image> levels) = 0;
    /// Draws the frame over black.
    virtual void draw(const DrawList& list) = 0;
};

struct TextStyle {
    int size = 0;
    Color color = white;
    int outlineWidth = 0;
    Color outlineColor = black;
};

class VideoStream {
public:
    virtual ~VideoStream() = default;
    /// The picture that is due after `seconds` more, or nothing while the last one still holds.
    virtual std::optional<Image> advance(float seconds) = 0;
};

/// Decoders. Images have straight alpha; a missing or damaged file gives nothing.
class Media {
public:
    virtual ~Media() = default;
    /// May be called from any thread.
    virtual std::optional<Image> decodePicture(const std::filesystem::path& file) const = 0;
    /// The same, made ready for upload.
    virtual std::optional<PreparedImage> preparePicture(const std::filesystem::path& file) const {
        auto image = decodePicture(file);
        if (!image) return std::nullopt;
        return PreparedImage(std::move(*image));
    }
    /// One line of UTF-8, as high as the font's line plus the outline.
    virtual std::optional<Image> renderText(const std::filesystem::path& font, const std::string& text,
                                            const TextStyle& style) = 0;
    virtual std::unique_ptr<VideoStream> openVideo(const std::filesystem::path& file) = 0;
};

using SoundId = int;
inline constexpr SoundId noSound = -1;

enum class Playback { Once, Looped };

class Audio {
public:
    virtual ~Audio() = default;
    /// Decodes the file in the background, so that playing it later costs the frame nothing.
    virtual void preload(const std::filesystem::path& file) = 0;
    /// Ids are never reused. `noSound` when nothing plays.
    virtual SoundId play(const std::filesystem::path& file, Playback playback) = 0;
    /// Does nothing for `noSound` and for a sound that has ended.
    virtual void stop(SoundId id) = 0;
    virtual void stopAll() = 0;
};

/// The values that outlast a run. Every write is made lasting without a further call.
class Settings {
public:
    virtual ~Settings() = default;
    virtual int getInt(const std::string& key, int fallback) const = 0;
    virtual bool getBool(const std::string& key, bool fallback) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
};

/// The application around the game: its ads, its store and its way out.
class Host {
public:
    virtual ~Host() = default;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual bool willShowLocalAds() = 0;
    virtual bool isAppInstalled(const std::string& storeId) = 0;
    virtual void showMoreApp(const std::string& storeId) = 0;
    virtual void showGDPR() = 0;
    virtual void reviewApp() = 0;
    virtual void quitApp() = 0;
};

struct LocalDate {
    int year = 0;       ///< such as 2017
    int dayOfYear = 0;  ///< 0 is 1 January
};

/// The references must outlive the engine.
struct Services {
    View view;
    std::filesystem::path assetRoot;
    Renderer& renderer;
    Media& media;
    Audio& audio;
    Settings& settings;
    Host& host;
    std::string deviceLanguage;  ///< two letters, such as "vi"
    std::function<LocalDate()> today;
    std::function<std::uint32_t()> random;
    /// Gives the memory that has been freed back to the system; called once a scene is gone. May be empty.
    std::function<void()> returnFreedMemory = [] {};
};

}  // namespace zentaqo
