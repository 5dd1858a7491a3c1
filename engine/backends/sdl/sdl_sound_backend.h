#pragma once
// Sound through SDL2_mixer: effects on 32 channels with handles, one background music.
//
// A handle names one playing of an effect. Channel numbers are reused as soon as an effect
// ends, so each handle is a fresh number remembered with its channel: stopping an old handle
// whose channel now plays another effect does nothing. Effects and music are loaded by content (a
// WAV file plays whatever its extension); effects are kept loaded. Without an audio device the
// backend stays silent but still hands out handles, so the game cannot tell.

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/sound_player.h"

namespace engine::sdl {

class SdlSoundBackend : public SoundBackend {
  public:
    static constexpr int kChannels = 32;

    SdlSoundBackend();
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend&) = delete;
    SdlSoundBackend& operator=(const SdlSoundBackend&) = delete;

    unsigned playEffect(const std::filesystem::path& file, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume01) override;
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume01) override;

    // Whether an audio device was opened (false: silent), and SDL's reason when it was not. The
    // host says so to the player, once.
    bool hasDevice() const { return open_; }
    const std::string& deviceFailure() const { return failure_; }
    // Whether the effect with this handle is still playing.
    bool isPlaying(unsigned handle) const;

  private:
    Mix_Chunk* chunk(const std::filesystem::path& file);
    int channelOf(unsigned handle) const;
    bool open_ = false;
    std::string failure_;
    unsigned lastHandle_ = 0;
    std::array<unsigned, kChannels> channelHandles_{};  // the handle each channel last played
    std::map<std::string, Mix_Chunk*> chunks_;          // null: the file could not be loaded
    Mix_Music* music_ = nullptr;
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace engine::sdl
