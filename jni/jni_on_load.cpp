// The load hook: the JVM calls it when the host loads libtumblekin.so.

#include <jni.h>

#include "jni/process.h"

// Keeps the VM for every later call into the host and asks for JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    tumblekin::jni::process().vm = vm;
    return JNI_VERSION_1_4;
}
