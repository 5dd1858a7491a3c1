// The native callbacks of the host's bridge class `AndroidJNI` (kHostBridgeClass): static
// natives the host calls on the game's thread, one for each row of kHostCallbacks, registered
// with the class when the library is loaded.

#include "jni/bridge_natives.h"

#include <array>
#include <cstdio>
#include <utility>

#include "Classes/shell/host_callbacks.h"
#include "jni/process.h"

namespace tumblekin::jni {

namespace {

template <std::size_t Row>
void JNICALL callbackWithoutText(JNIEnv*, jclass) {
    constexpr const HostCallback& callback = kHostCallbacks[Row];
    if (engineFor(callback.name.data()) != nullptr)
        callback.call(nullptr);
}

// A null string reaches the game as null.
template <std::size_t Row>
void JNICALL callbackWithText(JNIEnv* env, jclass, jstring text) {
    constexpr const HostCallback& callback = kHostCallbacks[Row];
    if (engineFor(callback.name.data()) == nullptr)
        return;
    const char* chars = text != nullptr ? env->GetStringUTFChars(text, nullptr) : nullptr;
    callback.call(chars);
    if (chars != nullptr)
        env->ReleaseStringUTFChars(text, chars);
}

template <std::size_t Row>
JNINativeMethod nativeFor() {
    constexpr const HostCallback& callback = kHostCallbacks[Row];
    // JNI's fields are not const, but it only reads them.
    char* name = const_cast<char*>(callback.name.data());
    if constexpr (callback.takesText) {
        return {name, const_cast<char*>("(Ljava/lang/String;)V"),
                reinterpret_cast<void*>(&callbackWithText<Row>)};
    } else {
        return {name, const_cast<char*>("()V"), reinterpret_cast<void*>(&callbackWithoutText<Row>)};
    }
}

template <std::size_t... Rows>
std::array<JNINativeMethod, sizeof...(Rows)> bridgeNatives(std::index_sequence<Rows...>) {
    return {nativeFor<Rows>()...};
}

}  // namespace

void registerBridgeNatives(JNIEnv* env) {
    jclass bridge = env->FindClass(kHostBridgeClass);
    if (bridge == nullptr) {
        env->ExceptionClear();
        std::fprintf(stderr, "tumblekin: the host has no class %s: its callbacks stay unheard\n",
                     kHostBridgeClass);
        return;
    }
    auto natives = bridgeNatives(std::make_index_sequence<kHostCallbacks.size()>());
    if (env->RegisterNatives(bridge, natives.data(), static_cast<jint>(natives.size())) != JNI_OK) {
        env->ExceptionClear();
        std::fprintf(stderr, "tumblekin: the natives of %s could not be registered\n",
                     kHostBridgeClass);
    }
    env->DeleteLocalRef(bridge);
}

}  // namespace tumblekin::jni
