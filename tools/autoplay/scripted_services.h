// Stand-ins for the machine that keep a record of what the game asked of them.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/memory_settings.h"
#include "engine/services.h"

namespace zentaqo {

// Lets the game run without a graphics card or a real host, and leaves what was asked of sound and
// host in public members for the caller to read. The renderer draws nothing and hands out blank
// textures. The audio gives out ids of its own and can pass the requests on to a real speaker. The
// host logs requests by name and answers questions from values set beforehand.
class NullRenderer final : public Renderer {
public:
    std::unique_ptr<GpuTexture> upload(std::span<const Image> /*levels*/) override {
        return std::make_unique<GpuTexture>();
    }
    void draw(const DrawList& /*list*/) override {}
};

class RecordingAudio final : public Audio {
public:
    /// Everything is passed on to the speaker, if there is one.
    explicit RecordingAudio(const std::filesystem::path& assetRoot, Audio* speaker = nullptr)
        : rootLength((assetRoot / "").native().size()), speaker(speaker) {}

    void preload(const std::filesystem::path& file) override {
        if (speaker) speaker->preload(file);
    }
    SoundId play(const std::filesystem::path& file, Playback playback) override {
        // The root's length includes a closing slash: with the root /a/assets, 10 characters go,
        // and /a/assets/res/x.ogg is noted as res/x.ogg.
        played.push_back(file.string().substr(rootLength));
        if (playback == Playback::Looped) loops.insert(nextId);
        // Gets one entry per call, even without a speaker, so that our id is the index of the
        // speaker's.
        speakerIds.push_back(speaker ? speaker->play(file, playback) : noSound);
        return nextId++;
    }
    void stop(SoundId id) override {
        if (speaker && id != noSound) speaker->stop(speakerIds.at(id));
        // Does nothing for a sound that was not looped, as those are not kept here.
        loops.erase(id);
    }
    void stopAll() override {
        if (speaker) speaker->stopAll();
        // The lists played and speakerIds stay as they are, so the record survives and earlier ids
        // can still be looked up.
        loops.clear();
        ++timesAllStopped;
    }

    int timesPlayed(const std::string& path) const {
        return static_cast<int>(std::ranges::count(played, path));
    }

    std::vector<std::string> played;  ///< asset paths, oldest first
    std::set<SoundId> loops;          ///< still sounding
    int timesAllStopped = 0;

private:
    std::size_t rootLength;
    Audio* speaker;
    std::vector<SoundId> speakerIds;  ///< by our own ids
    SoundId nextId = 0;
};

class ScriptedHost final : public Host {
public:
    void loadInterstitial() override { calls.emplace_back("loadInterstitial"); }
    void showInterstitial() override { calls.emplace_back("showInterstitial"); }
    bool willShowLocalAds() override {
        calls.emplace_back("willShowLocalAds");
        return prefersLocalAds;
    }
    // Leaves no entry in calls, unlike the other requests.
    bool isAppInstalled(const std::string& storeId) override { return installedApps.contains(storeId); }
    void showMoreApp(const std::string& storeId) override { calls.push_back("showMoreApp " + storeId); }
    void showGDPR() override { calls.emplace_back("showGDPR"); }
    void reviewApp() override { calls.emplace_back("reviewApp"); }
    void quitApp() override { calls.emplace_back("quitApp"); }

    bool prefersLocalAds = false;
    std::set<std::string> installedApps;
    std::vector<std::string> calls;
};

}  // namespace zentaqo
