// A Java application as the game's host, reached through the static methods of its helper class. A method
// that is missing or throws is skipped, and its answer is no.
#pragma once

#include <jni.h>

#include <string>
#include <utility>

#include "engine/services.h"

namespace zentaqo {

class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& vm, std::string classPath = "org/zentaqo/AdmobHelper")
        : vm(vm), classPath(std::move(classPath)) {}

    void loadInterstitial() override { call("loadInterstitial", "()V"); }
    void showInterstitial() override { call("showInterstitial", "()V"); }
    bool willShowLocalAds() override { return call("willShowLocalAds", "()Z"); }
    bool isAppInstalled(const std::string& storeId) override {
        return call("isAppInstalled", "(Ljava/lang/String;)Z", storeId.c_str());
    }
    void showMoreApp(const std::string& storeId) override {
        call("showMoreApp", "(Ljava/lang/String;)V", storeId.c_str());
    }
    void showGDPR() override { call("showGDPR", "()V"); }
    void reviewApp() override { call("reviewApp", "()V"); }
    void quitApp() override { call("quitApp", "()V"); }

private:
    bool call(const char* method, const char* signature, const char* argument = nullptr);

    JavaVM& vm;
    std::string classPath;
};

}  // namespace zentaqo
