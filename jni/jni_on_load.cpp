// The load hook: the JVM calls it when the host loads libtumblekin.so.

#include <jni.h>

#include "jni/bridge_natives.h"
#include "jni/process.h"

// Keeps the VM for every later call into the host, binds the bridge class's natives and asks
// for JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    tumblekin::jni::process().vm = vm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
        tumblekin::jni::registerBridgeNatives(env);
    return JNI_VERSION_1_4;
}
