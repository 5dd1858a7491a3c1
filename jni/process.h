#pragma once
// What the library keeps for the life of its process. The JVM hands native calls no context of
// the game's, so the glue holds the process-wide objects here: the VM that loaded the library
// and the one engine that the host's renderer drives.

#include <jni.h>

#include <memory>
#include <string>

#include "Classes/shell/start_entry.h"
#include "engine/engine.h"

namespace tumblekin::jni {

// The host's sound class: SoundPool effects and MediaPlayer music (jni/README.md).
inline constexpr const char* kHostSoundClass = "com/orvanta/tumblekin/TumblekinSound";

struct Process {
    JavaVM* vm = nullptr;
    std::unique_ptr<engine::Engine> engine;
    LaunchSettings launch;
};

Process& process();

// Where the host keeps its files, and what it configured (nativeSetPaths).
struct HostPaths {
    std::string assetDir;
    std::string writableDir;
    std::string trackingId;
    std::string language;
};
// Makes the engine once; later calls keep the running one (the paths do not change within a
// process) and log that they were ignored.
void makeEngine(const HostPaths& paths);
// The engine, made with the current folder for assets and files (and a log line) when the host
// did not set paths first.
engine::Engine& ensureEngine();
// The engine if there is one; otherwise prints why `entry` is skipped and returns null.
engine::Engine* engineFor(const char* entry);

// A Java string as UTF-8 ("" for null).
std::string utf8(JNIEnv* env, jstring text);

}  // namespace tumblekin::jni
