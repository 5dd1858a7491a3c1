#pragma once
// Sound through the browser's Web Audio: effects with handles (once or looping, stop one, stop
// all, one volume for all) and one background music that pauses and resumes where it was. The
// browser decodes the files of the asset pack itself, on first use.
//
// Browsers keep a page silent until the player first touches it; the splash screen's play tap
// that starts the music is that touch, so the music starts with it.

#include "engine/services/sound_player.h"

namespace tumblekin::web {

class WebSoundBackend : public engine::SoundBackend {
  public:
    unsigned playEffect(const std::filesystem::path& file, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume01) override;
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume01) override;
};

}  // namespace tumblekin::web
