// The SDL_mixer sound backend on SDL's dummy audio device: handles, channels, a WAV file
// behind another extension (effects and music), music no decoder takes, and a machine with no
// audio device at all.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <fstream>

#include "engine/backends/sdl/sdl_sound_backend.h"
#include "tests/support/test_engine.h"

namespace {

using engine::sdl::SdlSoundBackend;

void putLittleEndian(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A tenth of a second of a 440 Hz tone as 16-bit mono WAV.
void writeTone(const std::filesystem::path& file) {
    constexpr int kRate = 22050, kSamples = kRate / 10;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    putLittleEndian(out, 36 + kSamples * 2, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, kSamples * 2, 4);
    for (int i = 0; i < kSamples; ++i) {
        auto v = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159 * 440 * i / kRate));
        putLittleEndian(out, static_cast<std::uint16_t>(v), 2);
    }
}

class DummyAudio : public testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // The game's sounds are WAV data under the names the game gives them.
        writeTone(folder.path() / "other button.mp3");
        writeTone(folder.path() / "Title.m4a");
        sound = std::make_unique<SdlSoundBackend>();
        ASSERT_TRUE(sound->hasDevice()) << SDL_GetError();
    }
    void TearDown() override { sound.reset(); }
    std::filesystem::path file(const char* name) { return folder.path() / name; }

    testing_support::TempDir folder;
    std::unique_ptr<SdlSoundBackend> sound;
};

TEST_F(DummyAudio, PlaysWavDataWhateverItsExtension) {
    unsigned looped = sound->playEffect(file("Title.m4a"), true);
    EXPECT_GT(looped, 0u);
    EXPECT_TRUE(sound->isPlaying(looped));
    EXPECT_EQ(sound->playEffect(file("missing.wav"), false), 0u);
}

TEST_F(DummyAudio, AStaleHandleNeverStopsAnotherSound) {
    unsigned first = sound->playEffect(file("Title.m4a"), true);
    sound->stopEffect(first);
    EXPECT_FALSE(sound->isPlaying(first));
    // The freed channel is taken by the next effect; the old handle must not reach it.
    unsigned second = sound->playEffect(file("other button.mp3"), true);
    ASSERT_NE(second, first);
    sound->stopEffect(first);
    EXPECT_TRUE(sound->isPlaying(second));
    sound->stopEffect(second);
    EXPECT_FALSE(sound->isPlaying(second));
}

TEST_F(DummyAudio, ThirtyTwoEffectsAtOnceThenStopAll) {
    std::vector<unsigned> handles;
    for (int i = 0; i < SdlSoundBackend::kChannels; ++i) {
        handles.push_back(sound->playEffect(file("Title.m4a"), true));
    }
    for (unsigned h : handles)
        EXPECT_GT(h, 0u);
    EXPECT_EQ(sound->playEffect(file("Title.m4a"), true), 0u);  // every channel is busy
    sound->stopAllEffects();
    for (unsigned h : handles)
        EXPECT_FALSE(sound->isPlaying(h));
    EXPECT_GT(sound->playEffect(file("Title.m4a"), false), 0u);
}

TEST_F(DummyAudio, MusicLoopsPausesAndResumes) {
    sound->playMusic(file("Title.m4a"), true);
    EXPECT_TRUE(Mix_PlayingMusic());
    sound->pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    sound->resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    sound->setMusicVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    sound->setMusicVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(DummyAudio, MusicIsReadByItsBytesNotItsName) {
    // WAV data under an MP3 name, as a pack may hold it: the name must not pick the decoder.
    writeTone(file("BG.mp3"));
    sound->playMusic(file("BG.mp3"), true);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(DummyAudio, MusicNoDecoderTakesIsOneLogLineNamingIt) {
    testing_support::TestEngine engine;
    std::ofstream(file("BG.mp3"), std::ios::binary) << "these bytes are no sound at all";
    sound->playMusic(file("BG.mp3"), true);
    EXPECT_FALSE(Mix_PlayingMusic());
    const std::vector<std::string> lines = testing_support::logLines(*engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot load music " + file("BG.mp3").string()), std::string::npos)
        << lines[0];
}

TEST_F(DummyAudio, EffectVolumeReachesEveryChannel) {
    unsigned h = sound->playEffect(file("Title.m4a"), true);
    ASSERT_GT(h, 0u);
    sound->setEffectsVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    sound->setEffectsVolume(0);
    unsigned later = sound->playEffect(file("other button.mp3"), false);
    ASSERT_GT(later, 0u);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
}

TEST(NoAudioDevice, StaysSilentButStillHandsOutHandles) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    SdlSoundBackend sound;
    EXPECT_FALSE(sound.hasDevice());
    unsigned a = sound.playEffect("anything.wav", false);
    unsigned b = sound.playEffect("anything.wav", true);
    EXPECT_GT(a, 0u);
    EXPECT_GT(b, a);
    sound.stopEffect(a);
    sound.stopAllEffects();
    sound.playMusic("BG.mp3", true);
    sound.pauseMusic();
    sound.resumeMusic();
}

}  // namespace
