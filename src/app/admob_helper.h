// The game's only way to ads, store pages, the consent form, the request for a review, and quitting.
#pragma once

#include <string>

#include "engine/engine.h"

namespace zentaqo {

class AdmobHelper {
public:
    static void loadInterstitial() { host().loadInterstitial(); }
    static void showInterstitial() { host().showInterstitial(); }
    static bool willShowLocalAds() { return host().willShowLocalAds(); }
    static bool isAppInstalled(const std::string& storeId) { return host().isAppInstalled(storeId); }
    static void showMoreApp(const std::string& storeId) { host().showMoreApp(storeId); }
    static void showGDPR() { host().showGDPR(); }
    static void reviewApp() { host().reviewApp(); }
    static void quitApp() { host().quitApp(); }

private:
    static Host& host() { return Engine::current().services().host; }
};

}  // namespace zentaqo
