#pragma once
// Sound played by the host application (a phone's SoundPool and MediaPlayer): every call goes
// through the engine's host calls to a static method of the host's sound class. A method the
// host lacks means silence and one log line; nothing waits on the host.
//
// Effect handles are the host's stream numbers, which it never reuses, so stopping an effect
// that has ended (or was stopped with all the others) does nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/host_calls.h"
#include "engine/services/sound_player.h"

namespace engine {

class HostSoundBackend : public SoundBackend {
  public:
    // `soundClass`: the class path of the host's sound class ("com/example/Sound").
    explicit HostSoundBackend(std::string soundClass);

    unsigned playEffect(const std::filesystem::path& file, bool loop) override;
    void stopEffect(unsigned handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume01) override;
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume01) override;

  private:
    // Calls the method when the host has it; nullopt when it does not or the call failed.
    std::optional<std::int32_t> call(const char* name, const char* signature,
                                     const std::vector<HostValue>& args);
    std::string class_;
    std::map<std::string, bool> present_;  // the host's answer for each method, asked once
};

}  // namespace engine
