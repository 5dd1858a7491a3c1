// The native callbacks of the host's bridge class `AndroidJNI` ("com/orvanta/tumblekin/
// AndroidJNI", kHostBridgeClass): static natives the host calls on the game's thread.

#include <jni.h>

#include "Classes/shell/demo_class.h"
#include "jni/process.h"

using tumblekin::demoClass;
using tumblekin::jni::engineFor;

extern "C" {

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                   jclass) {
    if (engineFor("isAdColonyAdAvailable") != nullptr)
        demoClass::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    if (engineFor("AdColonyVideoShown") != nullptr)
        demoClass::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    if (engineFor("saveShareCallback") != nullptr)
        demoClass::saveShareCallback();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                         jstring text) {
    if (engineFor("ScaleMyView") == nullptr)
        return;
    if (text == nullptr) {
        demoClass::ScaleMyView(nullptr);
        return;
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    demoClass::ScaleMyView(chars);
    if (chars != nullptr)
        env->ReleaseStringUTFChars(text, chars);
}

}  // extern "C"
