/*
 * Turns sound requests by file name into backend calls on paths under the asset folder, and
 * records an event for each request. Most methods record first and then call the backend;
 * playEffect has to call first, because its event carries the handle the backend returns. Volumes
 * are kept and recorded as given, and only the backend gets them limited to 0..1.
 */
#include "engine/services/sound_player.h"

#include <algorithm>

#include "engine/events.h"

namespace engine {

namespace {

// The game passes 0, 1 and 10; anything above 1 is full volume.
float toBackendVolume(float volume) {
    // 0 stays 0 and both 1 and 10 become 1; a negative volume becomes 0.
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path assetDir, std::unique_ptr<SoundBackend> backend)
    : assetDir_(std::move(assetDir)), backend_(std::move(backend)) {
    if (!backend_)
        backend_ = std::make_unique<SilentSoundBackend>();
}

unsigned SoundPlayer::playEffect(const std::string& name, bool loop) {
    // A file that is missing or cannot play gives handle 0 and play goes on.
    unsigned id = backend_->playEffect(assetDir_ / name, loop);
    recordEvent("sound", {{"name", name}, {"loop", loop}, {"id", std::int64_t{id}}});
    return id;
}

void SoundPlayer::stopEffect(unsigned handle) {
    recordEvent("sound-stop", {{"id", std::int64_t{handle}}});
    backend_->stopEffect(handle);
}

void SoundPlayer::stopAllEffects() {
    recordEvent("sound-stop-all");
    backend_->stopAllEffects();
}

void SoundPlayer::setEffectsVolume(float volume) {
    // Keeps the unclamped number, so after a call with 10 effectsVolume() returns 10 while the
    // backend was given 1.
    effectsVolume_ = volume;
    recordEvent("effects-volume", {{"value", double{volume}}});
    backend_->setEffectsVolume(toBackendVolume(volume));
}

void SoundPlayer::playBackgroundMusic(const std::string& name, bool loop) {
    recordEvent("music", {{"name", name}, {"loop", loop}});
    backend_->playMusic(assetDir_ / name, loop);
}

void SoundPlayer::pauseBackgroundMusic() {
    recordEvent("music-pause");
    backend_->pauseMusic();
}

void SoundPlayer::resumeBackgroundMusic() {
    recordEvent("music-resume");
    backend_->resumeMusic();
}

void SoundPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    recordEvent("music-volume", {{"value", double{volume}}});
    backend_->setMusicVolume(toBackendVolume(volume));
}

}  // namespace engine
