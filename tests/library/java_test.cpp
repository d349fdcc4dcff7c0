// The bridge to Java, against a real virtual machine that checks every JNI call.
#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/java_host.h"
#include "platform/media_folder.h"
#include "zentaqo.h"

namespace zentaqo {
namespace {

// The tests share one virtual machine, because a process cannot create a second. The env belongs
// to the thread that created the machine, so only the test's own thread may use it.
class Java : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string classPath = "-Djava.class.path=" ZENTAQO_JAVA_CLASSES;
        std::string check = "-Xcheck:jni";
        std::string heap = "-Xmx32m";
        std::string printer = "vfprintf";
        // JavaVMOption wants pointers to writable text, hence the named strings, which must live
        // until the machine is created. The "vfprintf" entry sends the machine's messages, and
        // with them the complaints of -Xcheck:jni, to noteComplaint.
        JavaVMOption options[] = {{classPath.data()},
                                  {check.data()},
                                  {heap.data()},
                                  {printer.data(), reinterpret_cast<void*>(&noteComplaint)}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        helper = env->FindClass("org/zentaqo/AdmobHelper");
        ASSERT_TRUE(helper);
    }

    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck());
        // Complaints gather over the whole suite and are not cleared between tests.
        EXPECT_EQ(complaints, "");
    }

    static jint noteComplaint(FILE*, const char* format, va_list arguments) {
        char text[512];
        const int length = std::vsnprintf(text, sizeof text, format, arguments);
        complaints += text;
        // The full length, as vfprintf would return it, even where the text was cut to fit the
        // buffer.
        return length;
    }

    // Reading also empties the helper's record, so a test can drop earlier calls and then compare
    // exactly.
    static std::string takeCalls() {
        const auto calls = static_cast<jstring>(env->CallStaticObjectMethod(
            helper, env->GetStaticMethodID(helper, "takeCalls", "()Ljava/lang/String;")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string text(env->GetStringLength(calls), ' ');
        env->GetStringUTFRegion(calls, 0, jsize(text.size()), text.data());
        env->DeleteLocalRef(calls);
        return text;
    }

    static inline JavaVM* vm;
    static inline JNIEnv* env;
    static inline jclass helper;
    static inline std::string complaints;
};

TEST_F(Java, CallsArgumentsAndAnswersArriveFromAnyThread) {
    JavaHost host(*vm);
    host.loadInterstitial();
    host.showMoreApp("app.dots");
    host.showGDPR();
    // A new thread is unknown to the virtual machine until the host attaches it. Joining at once
    // fixes the place of quitApp in the record.
    std::thread([&] { host.quitApp(); }).join();
    EXPECT_EQ(takeCalls(), "loadInterstitial showMoreApp:app.dots showGDPR quitApp ");
    EXPECT_TRUE(host.willShowLocalAds());
    // The name has letters outside ASCII, so the answer is yes only if they survive the way into a
    // Java string.
    EXPECT_TRUE(host.isAppInstalled("app.đếm"));
    EXPECT_FALSE(host.isAppInstalled("app.dots"));
}

TEST_F(Java, WhatIsMissingOrThrowsIsSkippedAndAnswersNo) {
    JavaHost withoutClass(*vm, "org/zentaqo/Absent");
    withoutClass.quitApp();
    EXPECT_FALSE(withoutClass.willShowLocalAds());

    JavaHost host(*vm);
    // This call is absent from the record below while the later ones are there: a failed call must
    // not leave an exception pending that would spoil the next.
    host.reviewApp();
    host.showInterstitial();
    EXPECT_FALSE(host.isAppInstalled(""));
    host.showGDPR();
    EXPECT_EQ(takeCalls(), "showInterstitial showGDPR ");
}

// The game's thread never returns to Java, so whatever a call leaves piles up; the checker complains once a
// few dozen local references have.
TEST_F(Java, NoReferenceOutlivesItsCall) {
    JavaHost host(*vm);
    // Forty rounds, so that even a single reference left by just one of these calls adds up to 40
    // and draws a complaint.
    for (int i = 0; i < 40; ++i) {
        host.loadInterstitial();
        host.isAppInstalled("app.dots");
        host.showInterstitial();
        host.reviewApp();
    }
    takeCalls();
    // One call after the record is emptied, so that its argument is the last one the helper has
    // seen. Asking whether that is still held finds even a single leak, too small for the checker
    // to notice.
    host.showMoreApp("app.dots");
    EXPECT_EQ(takeCalls(), "showMoreApp:app.dots ");
    EXPECT_FALSE(env->CallStaticBooleanMethod(
        helper, env->GetStaticMethodID(helper, "isLastArgumentStillHeld", "()Z")));
}

TEST_F(Java, TheLibraryThatItLoadsPlaysToTheMainMenuAndAsksForConsent) {
    const MediaFolder data;
    // The variables must be set before the game starts SDL. They send its settings to the
    // temporary folder, do without screen and sound, and keep SDL from taking over the process's
    // signals.
    setenv("XDG_DATA_HOME", data.path.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    env->CallStaticVoidMethod(helper, env->GetStaticMethodID(helper, "loadLibrary", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(ZENTAQO_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
    const auto entry = reinterpret_cast<decltype(&zentaqoMain)>(
        dlsym(dlopen(ZENTAQO_LIBRARY, RTLD_LAZY | RTLD_NOLOAD), "zentaqoMain"));
    ASSERT_TRUE(entry);

    const char* arguments[] = {"zentaqo", "--size", "160x90", "--assets", ZENTAQO_ASSETS};
    // The entry returns only when the game ends, so it gets a thread of its own while this one
    // goes on asking Java.
    auto game = std::async(std::launch::async, [&] {
        const int status = entry(std::size(arguments), const_cast<char**>(arguments));
        SDL_TLSCleanup();  // SDL frees its per-thread memory only on threads that it started
        return status;
    });
    std::string calls;
    // Looks every 50 milliseconds. The second condition ends the loop if the game stops before it
    // has called anything, which would otherwise wait forever.
    while (calls.empty() && game.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
        calls = takeCalls();
    }
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);

    EXPECT_EQ(game.get(), 0);
    EXPECT_EQ(calls, "showGDPR ");
    EXPECT_THAT(data.read("zentaqo/settings.json"), testing::HasSubstr("first_day_game"));
}

}  // namespace
}  // namespace zentaqo
