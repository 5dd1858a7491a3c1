/*
 * Plays effects and one music track through SDL_mixer, and does nothing audible when no device
 * opens. The constructor sets open_ only after both SDL audio and the mixer have started, and
 * every later mixer call depends on it. playEffect gets a cached chunk, starts it on a free
 * channel and writes a fresh handle into that channel's slot; stopEffect and isPlaying go back
 * from handle to channel through channelOf. Chunks stay in memory until the destructor, while
 * music is freed whenever another track is asked for.
 */
#include "engine/backends/sdl/sdl_sound_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/services/log.h"

namespace engine::sdl {

namespace {

int mixerVolume(float volume01) {
    // Clamping comes first, so out-of-range input cannot leave the mixer's scale: 0.5 gives 64 of
    // 128, and 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume01, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Mix_LoadMUS trusts a known extension and refuses WAV data in "BG.mp3"; opened as a stream,
// the mixer picks its decoder from the first bytes, as it does for effects.
Mix_Music* loadMusic(const std::filesystem::path& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr)
        return nullptr;
    return Mix_LoadMUS_RW(stream, 1);  // closes the stream, also when it fails
}

}  // namespace

SdlSoundBackend::SdlSoundBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failure_ = Mix_GetError();
        // Undoes the successful init above; open_ stays false, so the destructor will not undo it
        // a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
}

SdlSoundBackend::~SdlSoundBackend() {
    if (!open_)
        return;
    // Playback stops before anything is freed, because the mixer reads chunks and music while they
    // play.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_) {
        if (c)
            Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSoundBackend::chunk(const std::filesystem::path& file) {
    auto found = chunks_.find(file.string());
    // A null entry counts as found, so a file that failed to load is warned about once and not
    // read again.
    if (found != chunks_.end())
        return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (loaded == nullptr)
        engine::warn("cannot load sound %s: %s", file.c_str(), Mix_GetError());
    chunks_[file.string()] = loaded;
    return loaded;
}

unsigned SdlSoundBackend::playEffect(const std::filesystem::path& file, bool loop) {
    if (!open_)
        return ++lastHandle_;
    Mix_Chunk* c = chunk(file);
    if (c == nullptr)
        return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return 0;  // every channel is busy
    Mix_Volume(channel, effectsVolume_);
    channelHandles_[static_cast<std::size_t>(channel)] = ++lastHandle_;
    return lastHandle_;
}

int SdlSoundBackend::channelOf(unsigned handle) const {
    // Zero marks an unused or stopped slot in channelHandles_, so searching for it would match an
    // idle channel.
    if (handle == 0)
        return -1;
    auto it = std::find(channelHandles_.begin(), channelHandles_.end(), handle);
    return it == channelHandles_.end() ? -1 : static_cast<int>(it - channelHandles_.begin());
}

bool SdlSoundBackend::isPlaying(unsigned handle) const {
    int channel = channelOf(handle);
    return open_ && channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlSoundBackend::stopEffect(unsigned handle) {
    int channel = channelOf(handle);
    if (!open_ || channel < 0)
        return;
    Mix_HaltChannel(channel);
    channelHandles_[static_cast<std::size_t>(channel)] = 0;
}

void SdlSoundBackend::stopAllEffects() {
    if (open_)
        Mix_HaltChannel(-1);
    channelHandles_.fill(0);
}

void SdlSoundBackend::setEffectsVolume(float volume01) {
    // Kept even without a device, and applied again by playEffect to the channel it starts.
    effectsVolume_ = mixerVolume(volume01);
    if (open_)
        Mix_Volume(-1, effectsVolume_);
}

void SdlSoundBackend::playMusic(const std::filesystem::path& file, bool loop) {
    if (!open_)
        return;
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    music_ = loadMusic(file);
    if (music_ == nullptr) {
        engine::warn("cannot load music %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    // The two mixer calls count differently: 1 plays music once, whereas an effect played once
    // takes 0 extra loops. For both, -1 repeats without end.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlSoundBackend::pauseMusic() {
    if (open_)
        Mix_PauseMusic();
}

void SdlSoundBackend::resumeMusic() {
    if (open_)
        Mix_ResumeMusic();
}

void SdlSoundBackend::setMusicVolume(float volume01) {
    if (open_)
        Mix_VolumeMusic(mixerVolume(volume01));
}

}  // namespace engine::sdl
