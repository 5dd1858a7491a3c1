#include "jni/process.h"

#include <cstdio>
#include <optional>
#include <random>

#include "engine/backends/host/host_sound_backend.h"
#include "engine/services/language.h"
#include "engine/services/log.h"
#include "jni/jni_host_backend.h"

namespace tumblekin::jni {

Process& process() {
    // Never destroyed: at exit the JVM would tear the game down on its own exit thread, after the
    // engine's statics are gone. The process takes its memory with it.
    static Process* const theProcess = new Process;
    return *theProcess;
}

namespace {

std::unique_ptr<engine::Engine> newEngine(const HostPaths& paths) {
    engine::EngineConfig config;
    config.assetDir = paths.assetDir;
    config.writableDir = paths.writableDir;
    // The host's locale may come with a region ("ja_JP"); the game wants the language alone.
    std::optional<std::string> language = engine::languageCode(paths.language);
    if (language)
        config.language = *language;
    config.seed = std::random_device{}();  // every run of the game plays its own rhythm
    config.host = std::make_unique<JniHostBackend>(process().vm);
    config.sound = std::make_unique<engine::HostSoundBackend>(kHostSoundClass);
    config.keptEvents = 0;  // nobody on a phone reads the event stream back
    // The renderer comes with the first surface (nativeInit).
    auto made = std::make_unique<engine::Engine>(std::move(config));
    if (!language && !paths.language.empty()) {
        engine::log("The host's language '%s' is not a language code: the game speaks '%s'",
                    paths.language.c_str(), made->language().c_str());
    }
    return made;
}

}  // namespace

void makeEngine(const HostPaths& paths) {
    Process& p = process();
    if (p.engine) {
        engine::log("nativeSetPaths ignored: the engine of this process is already running");
        return;
    }
    p.engine = newEngine(paths);
    p.launch.analyticsTrackingId = paths.trackingId;
}

engine::Engine& ensureEngine() {
    Process& p = process();
    if (!p.engine) {
        p.engine = newEngine({".", ".", "", ""});
        engine::log(
            "The host set no paths before starting: assets and files use the current folder");
    }
    return *p.engine;
}

engine::Engine* engineFor(const char* entry) {
    engine::Engine* e = process().engine.get();
    if (e == nullptr)
        std::fprintf(stderr, "tumblekin: %s before the game started; skipped\n", entry);
    return e;
}

std::string utf8(JNIEnv* env, jstring text) {
    if (text == nullptr)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr)
        return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace tumblekin::jni
