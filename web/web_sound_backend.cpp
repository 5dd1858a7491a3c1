/*
 * Passes each sound call straight on to a page function and keeps no state of its own.
 */
#include "web/web_sound_backend.h"

#include "web/page_calls.h"

namespace tumblekin::web {

// The returned number is the page's own handle, the one to hand to stopEffect later. The path's
// characters stay owned by the caller.
unsigned WebSoundBackend::playEffect(const std::filesystem::path& file, bool loop) {
    return tumblekin_sound_play_effect(file.c_str(), loop ? 1 : 0);
}

void WebSoundBackend::stopEffect(unsigned handle) {
    tumblekin_sound_stop_effect(handle);
}

void WebSoundBackend::stopAllEffects() {
    tumblekin_sound_stop_all_effects();
}

void WebSoundBackend::setEffectsVolume(float volume01) {
    tumblekin_sound_set_effects_volume(volume01);
}

void WebSoundBackend::playMusic(const std::filesystem::path& file, bool loop) {
    tumblekin_sound_play_music(file.c_str(), loop ? 1 : 0);
}

void WebSoundBackend::pauseMusic() {
    tumblekin_sound_pause_music();
}

void WebSoundBackend::resumeMusic() {
    tumblekin_sound_resume_music();
}

// Handed over without clamping, and separately from the effects volume.
void WebSoundBackend::setMusicVolume(float volume01) {
    tumblekin_sound_set_music_volume(volume01);
}

}  // namespace tumblekin::web
