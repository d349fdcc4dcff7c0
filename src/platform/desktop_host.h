// The desktop as the game's host: it has no ads and no store, only a way out.
#pragma once

#include <utility>

#include "engine/services.h"

namespace zentaqo {

class DesktopHost final : public Host {
public:
    explicit DesktopHost(std::function<void()> quit) : quit(std::move(quit)) {}

    void quitApp() override { quit(); }

    // A promotion's button would lead nowhere, and with these answers none is shown.
    bool willShowLocalAds() override { return false; }
    bool isAppInstalled(const std::string& /*storeId*/) override { return true; }

    void loadInterstitial() override {}
    void showInterstitial() override {}
    void showMoreApp(const std::string& /*storeId*/) override {}
    void showGDPR() override {}
    void reviewApp() override {}

private:
    std::function<void()> quit;
};

}  // namespace zentaqo
