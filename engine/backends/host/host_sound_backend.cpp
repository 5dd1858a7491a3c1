/*
 * Turns sound requests into static method calls on the host's sound class. Each public method goes
 * through call(), which asks the host once per method name, remembers the answer in present_ and
 * skips a method found missing. Only playEffect() uses the number that comes back; the others drop
 * it, so their callers cannot tell a failed call from one that worked.
 */
#include "engine/backends/host/host_sound_backend.h"

#include <limits>

#include "engine/engine.h"
#include "engine/services/log.h"

namespace engine {

HostSoundBackend::HostSoundBackend(std::string soundClass) : class_(std::move(soundClass)) {}

std::optional<std::int32_t> HostSoundBackend::call(const char* name, const char* signature,
                                                   const std::vector<HostValue>& args) {
    HostBackend& host = current().host().backend();
    const HostMethod method{class_, name, signature};
    // The name alone is the key, so two signatures under one name would share the first answer.
    auto known = present_.find(name);
    if (known == present_.end()) {
        bool has = host.hasStaticMethod(method);
        if (!has)
            warn("sound: the host has no %s.%s%s; that sound stays silent", class_.c_str(), name,
                 signature);
        known = present_.emplace(name, has).first;
    }
    if (!known->second)
        return std::nullopt;
    return host.callStaticWithValues(method, args);
}

unsigned HostSoundBackend::playEffect(const std::filesystem::path& file, bool loop) {
    std::optional<std::int32_t> stream =
        call("playEffect", "(Ljava/lang/String;Z)I", {file.string(), loop});
    // A missing method, a failed call, 0 and negative numbers all become 0, which stopEffect()
    // ignores.
    return stream && *stream > 0 ? static_cast<unsigned>(*stream) : 0;
}

void HostSoundBackend::stopEffect(unsigned handle) {
    // A handle such as 3000000000 would turn negative in the cast below.
    if (handle == 0 || handle > static_cast<unsigned>(std::numeric_limits<std::int32_t>::max()))
        return;  // no host stream has that number
    call("stopEffect", "(I)V", {static_cast<std::int32_t>(handle)});
}

void HostSoundBackend::stopAllEffects() {
    call("stopAllEffects", "()V", {});
}

void HostSoundBackend::setEffectsVolume(float volume01) {
    call("setEffectsVolume", "(F)V", {volume01});
}

void HostSoundBackend::playMusic(const std::filesystem::path& file, bool loop) {
    call("playBackgroundMusic", "(Ljava/lang/String;Z)V", {file.string(), loop});
}

void HostSoundBackend::pauseMusic() {
    call("pauseBackgroundMusic", "()V", {});
}

void HostSoundBackend::resumeMusic() {
    call("resumeBackgroundMusic", "()V", {});
}

void HostSoundBackend::setMusicVolume(float volume01) {
    call("setBackgroundMusicVolume", "(F)V", {volume01});
}

}  // namespace engine
