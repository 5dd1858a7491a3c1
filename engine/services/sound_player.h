#pragma once
// Sound effects with handles and one looping background music. Every call is recorded as an
// event, then handed to the backend (SDL_mixer in the desktop program, silent in tests).
// Volumes above 1 mean full volume.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays a file; returns a handle > 0, or 0 when it could not play.
    virtual unsigned playEffect(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopEffect(unsigned handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume01) = 0;
    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume01) = 0;
};

// Plays nothing and hands out increasing handles (tests and headless runs).
class SilentSoundBackend : public SoundBackend {
public:
    unsigned playEffect(const std::filesystem::path&, bool) override { return ++last_; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void playMusic(const std::filesystem::path&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}

private:
    unsigned last_ = 0;
};

class SoundPlayer {
public:
    SoundPlayer(std::filesystem::path assetDir, std::unique_ptr<SoundBackend> backend);
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void playBackgroundMusic(const std::string& name, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    SoundBackend& backend() { return *backend_; }

private:
    std::filesystem::path assetDir_;
    std::unique_ptr<SoundBackend> backend_;
    float effectsVolume_ = 1, musicVolume_ = 1;
};

}  // namespace engine
