#include "platform/java_host.h"

#include <string_view>

namespace zentaqo {
namespace {

/// May leave local references and an exception behind.
bool invoke(JNIEnv& env, const char* classPath, const char* name, const char* signature,
            const char* argument) {
    jclass helper = env.FindClass(classPath);
    jmethodID method = helper ? env.GetStaticMethodID(helper, name, signature) : nullptr;
    if (!method) return false;

    const jvalue text{.l = argument ? env.NewStringUTF(argument) : nullptr};
    if (env.ExceptionCheck()) return false;
    if (std::string_view(signature).ends_with('Z'))
        return env.CallStaticBooleanMethodA(helper, method, &text) != 0;
    env.CallStaticVoidMethodA(helper, method, &text);
    return false;
}

}  // namespace

bool JavaHost::call(const char* method, const char* signature, const char* argument) {
    void* environment = nullptr;
    const bool isStranger = vm.GetEnv(&environment, JNI_VERSION_1_6) == JNI_EDETACHED;
    if (isStranger) vm.AttachCurrentThread(&environment, nullptr);
    if (!environment) return false;
    JNIEnv& env = *static_cast<JNIEnv*>(environment);

    // The frame loop never returns to Java, so nobody else would release the class and the string.
    bool answer = false;
    if (env.PushLocalFrame(2) == JNI_OK) {
        answer = invoke(env, classPath.c_str(), method, signature, argument) && !env.ExceptionCheck();
        env.PopLocalFrame(nullptr);
    }
    env.ExceptionClear();
    if (isStranger) vm.DetachCurrentThread();
    return answer;
}

}  // namespace zentaqo
