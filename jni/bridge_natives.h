#pragma once
// The natives of the host's bridge class, made from the game's list of host callbacks.

#include <jni.h>

namespace tumblekin::jni {

// Binds every callback of kHostCallbacks to the native method of its name in kHostBridgeClass.
// A host without that class, or whose class declares other natives, gets one line on stderr and
// a game that does not hear its callbacks.
void registerBridgeNatives(JNIEnv* env);

}  // namespace tumblekin::jni
