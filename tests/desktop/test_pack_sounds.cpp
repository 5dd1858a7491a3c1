// The pack's own sounds through the desktop mixer, on the path the game plays each one: effects
// loaded whole, the background music streamed. They decode, last as long as their use allows,
// loops join without a click, and the pack has one loudness with the music below the voices.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "asset_check.h"
#include "engine/backends/sdl/sdl_sound_backend.h"
#include "loudness.h"
#include "manifest.h"
#include "sound_pack.h"
#include "voice_lines.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::SdlSoundBackend;
using tumblekin::AssetKind;
using tumblekin::ManifestEntry;
using tumblekin::sound::Stereo;

const fs::path kPack = TUMBLEKIN_ASSET_DIR;

const tumblekin::Manifest& gameManifest() {
    static const tumblekin::Manifest manifest =
        tumblekin::parseManifest(tumblekin::embeddedManifest());
    return manifest;
}

std::vector<const ManifestEntry*> soundRows() {
    std::vector<const ManifestEntry*> rows;
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind == AssetKind::Sound || entry.kind == AssetKind::Music)
            rows.push_back(&entry);
    }
    return rows;
}

bool loops(const ManifestEntry& entry) {
    return entry.kind == AssetKind::Music || tumblekin::hintStyle(entry) == "loop";
}

// 16-bit stereo frames as the mixer holds them, as two waves.
Stereo framesOf(const Uint8* bytes, std::size_t length) {
    const std::size_t frames = length / 4;
    Stereo stereo{tumblekin::sound::Wave(frames), tumblekin::sound::Wave(frames)};
    const auto* samples = reinterpret_cast<const Sint16*>(bytes);
    for (std::size_t i = 0; i < frames; ++i) {
        stereo.left[i] = static_cast<float>(samples[2 * i] / 32768.0);
        stereo.right[i] = static_cast<float>(samples[2 * i + 1] / 32768.0);
    }
    return stereo;
}

// What the mixer makes of a sound file when it loads it as an effect.
std::optional<Stereo> decodedEffect(const fs::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr)
        return std::nullopt;
    Stereo stereo = framesOf(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    return stereo;
}

double largestStep(const tumblekin::sound::Wave& wave, std::size_t from, std::size_t to) {
    double step = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        step = std::max(step, static_cast<double>(std::abs(wave[i] - wave[i - 1])));
    return step;
}

double rmsDb(const tumblekin::sound::Wave& wave, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(wave[i]) * wave[i];
    return 10 * std::log10(std::max(sum / static_cast<double>(to - from), 1e-12));
}

// How long a sound may last: by its kind, and tighter where the game times it.
struct LengthRule {
    std::string_view what;  // a hint style or a file name
    double shortest, longest;
    std::string_view why;
};
constexpr LengthRule kLengthRules[] = {
    {"click", 0.02, 0.3, "a tap's answer"},
    {"voice", 0.25, 3.5, "a spoken line"},
    {"effect", 0.05, 5.0, "an effect or a jingle"},
    {"loop", 0.5, 3.0, "one turn of a loop"},
    {"music", 30.0, 120.0, "sixteen bars or more of background music"},
    {"Milk Pouring.m4a", 2.6, 3.2, "the pour animation: fourteen frames of 0.2 s"},
    {"Juice Pouring.m4a", 2.6, 3.2, "the pour animation: fourteen frames of 0.2 s"},
    {"Mixer_Working.m4a", 2.8, 3.2, "the mixing animation: 3 s"},
    {"Chewing_Hard.m4a", 1.4, 2.1, "the bite animation: 1.8 s or 2.1 s"},
    {"Chewing_ Liquid product.m4a", 1.4, 2.1, "the bite animation: 1.8 s or 2.1 s"},
    {"Injection_Press.m4a", 0.03, 0.2, "every step of the plunger plays it"},
    {"Three_3.m4a", 0.25, 0.95, "the countdown says one number a second"},
    {"Two_2.m4a", 0.25, 0.95, "the countdown says one number a second"},
    {"One_1.m4a", 0.25, 0.95, "the countdown says one number a second"},
    {"5_Five.m4a", 0.25, 0.95, "the clock says one number a second"},
    {"4_Four.m4a", 0.25, 0.95, "the clock says one number a second"},
    {"3_Three.m4a", 0.25, 0.95, "the clock says one number a second"},
    {"2_Two.m4a", 0.25, 0.95, "the clock says one number a second"},
    {"1_One.m4a", 0.25, 0.95, "the clock says one number a second"},
    {"Clock_Tick.m4a", 0.02, 0.3, "the clock ticks once a second"},
};

const LengthRule& lengthRuleFor(const ManifestEntry& entry) {
    const LengthRule* byStyle = nullptr;
    for (const LengthRule& rule : kLengthRules) {
        if (rule.what == entry.name)
            return rule;
        if (rule.what == tumblekin::hintStyle(entry))
            byStyle = &rule;
    }
    return *byStyle;
}

std::size_t wordsIn(std::string_view words) {
    return static_cast<std::size_t>(std::count(words.begin(), words.end(), ' ')) + 1;
}

class PackSounds : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixer = std::make_unique<SdlSoundBackend>();
        for (const ManifestEntry* row : soundRows())
            decoded[row->name] = decodedEffect(kPack / row->name);
    }
    static void TearDownTestSuite() {
        decoded.clear();
        mixer.reset();
    }
    void SetUp() override { ASSERT_TRUE(mixer->hasDevice()) << SDL_GetError(); }

    static std::unique_ptr<SdlSoundBackend> mixer;
    static std::map<std::string, std::optional<Stereo>> decoded;
};
std::unique_ptr<SdlSoundBackend> PackSounds::mixer;
std::map<std::string, std::optional<Stereo>> PackSounds::decoded;

TEST_F(PackSounds, EverySoundPlaysOnItsPathAndLastsAsItsUseAllows) {
    for (const ManifestEntry* row : soundRows()) {
        const fs::path file = kPack / row->name;
        if (row->kind == AssetKind::Music) {
            mixer->playMusic(file, true);
            EXPECT_TRUE(Mix_PlayingMusic()) << row->name << ": " << Mix_GetError();
        } else {
            EXPECT_GT(mixer->playEffect(file, loops(*row)), 0u) << row->name;
        }
        mixer->stopAllEffects();
        const auto& sound = decoded.at(row->name);
        ASSERT_TRUE(sound) << row->name;
        const double seconds = tumblekin::sound::secondsOf(sound->size());
        const LengthRule& rule = lengthRuleFor(*row);
        EXPECT_GE(seconds, rule.shortest) << row->name << ": " << rule.why;
        EXPECT_LE(seconds, rule.longest) << row->name << ": " << rule.why;
    }
}

TEST_F(PackSounds, VoicesLastAsLongAsTheirWords) {
    // A voice that said nothing, stopped short or read out more than its words shows in its
    // length: the voice speaks a word in 0.15 s to 1.2 s.
    for (const tumblekin::sound::VoiceLine& line : tumblekin::sound::voiceLines()) {
        const auto& sound = decoded.at(std::string(line.file));
        ASSERT_TRUE(sound) << line.file;
        const double perWord =
            tumblekin::sound::secondsOf(sound->size()) / static_cast<double>(wordsIn(line.words));
        EXPECT_GE(perWord, 0.15) << line.file << " says \"" << line.words << "\"";
        EXPECT_LE(perWord, 1.2) << line.file << " says \"" << line.words << "\"";
    }
}

TEST_F(PackSounds, LoopsJoinWithoutAClickAndOtherSoundsStartAndEndQuietly) {
    constexpr std::size_t kAround = 2048;  // samples looked at on each side of the seam
    for (const ManifestEntry* row : soundRows()) {
        const auto& sound = decoded.at(row->name);
        ASSERT_TRUE(sound && sound->size() > (loops(*row) ? 4 * kAround : 100)) << row->name;
        const std::size_t n = sound->size();
        for (const auto* channel : {&sound->left, &sound->right}) {
            const auto& wave = *channel;
            if (loops(*row)) {
                // The step from the last sample to the first is one more step of the sound,
                // and the sound does not fall silent at the seam.
                const double seam = std::abs(wave.front() - wave.back());
                const double around =
                    std::max(largestStep(wave, 0, kAround), largestStep(wave, n - kAround, n));
                EXPECT_LE(seam, around) << row->name;
                EXPECT_GT(rmsDb(wave, n - kAround, n), -50.0) << row->name;
                EXPECT_GT(rmsDb(wave, 0, kAround), -50.0) << row->name;
            } else {
                // A sound may start sharply, but not with a jump from silence at its first
                // sample, and it dies away before its end.
                EXPECT_LT(std::abs(wave.front()), tumblekin::sound::amplitudeOf(-30)) << row->name;
                const std::size_t ms = tumblekin::sound::samplesIn(0.001);
                EXPECT_LT(rmsDb(wave, n - ms, n), -40.0) << row->name << " ends with a click";
            }
        }
    }
}

TEST_F(PackSounds, HaveOneLoudnessWithTheMusicBelowTheVoices) {
    using tumblekin::sound::kMusicLoudness;
    using tumblekin::sound::kPackLoudness;
    using tumblekin::sound::kPeakCeiling;
    for (const ManifestEntry* row : soundRows()) {
        const auto& sound = decoded.at(row->name);
        ASSERT_TRUE(sound) << row->name;
        const tumblekin::sound::Loudness loudness = tumblekin::sound::measure(*sound);
        // Encoding moves the level a little and lifts peaks by a fraction of a dB.
        EXPECT_LE(loudness.truePeak, kPeakCeiling + 0.7) << row->name;
        if (row->kind == AssetKind::Music) {
            EXPECT_NEAR(loudness.integrated, kMusicLoudness, 1.0) << row->name;
            continue;
        }
        // Short, sharp sounds reach the peak ceiling before the pack's loudness.
        const bool heldByItsPeak = loudness.truePeak > kPeakCeiling - 1.0;
        EXPECT_LE(loudness.integrated, kPackLoudness + 1.0) << row->name;
        if (!heldByItsPeak) {
            EXPECT_GE(loudness.integrated, kPackLoudness - 1.0) << row->name;
        }
    }
    EXPECT_LE(kMusicLoudness, kPackLoudness - 6.0);
}

// Collects what the mixer sends to the device.
class MixedOutput {
  public:
    MixedOutput() { Mix_SetPostMix(&MixedOutput::collect, this); }
    ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
    MixedOutput(const MixedOutput&) = delete;
    MixedOutput& operator=(const MixedOutput&) = delete;

    // Waits until at least `frames` frames came through, and takes them.
    Stereo take(std::size_t frames) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < giveUp) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (bytes_.size() >= frames * 4)
                    return framesOf(bytes_.data(), bytes_.size());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }

  private:
    static void collect(void* self, Uint8* stream, int length) {
        auto* output = static_cast<MixedOutput*>(self);
        const std::lock_guard<std::mutex> lock(output->mutex_);
        output->bytes_.insert(output->bytes_.end(), stream, stream + length);
    }

    std::mutex mutex_;
    std::vector<Uint8> bytes_;
};

// Where `part` first appears in `wave`, sample for sample (within two steps of 16 bits).
std::optional<std::size_t> findPart(const tumblekin::sound::Wave& wave,
                                    const tumblekin::sound::Wave& part) {
    for (std::size_t at = 0; at + part.size() <= wave.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < part.size() && same; ++i)
            same = std::abs(wave[at + i] - part[i]) <= 2.0f / 32768;
        if (same)
            return at;
    }
    return std::nullopt;
}

TEST(PackMusic, PlaysAsMusicThroughTheMixerAndStartsAgainWithoutASeam) {
    // The disk driver with no delay mixes as fast as it can, into nowhere.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    const fs::path music = kPack / "BG.mp3";
    {
        SdlSoundBackend mixer;
        ASSERT_TRUE(mixer.hasDevice()) << SDL_GetError();
        const std::optional<Stereo> loop = decodedEffect(music);
        ASSERT_TRUE(loop);
        const std::size_t turn = loop->size();
        MixedOutput output;
        mixer.playMusic(music, true);
        ASSERT_TRUE(Mix_PlayingMusic()) << Mix_GetError();
        Stereo heard = output.take(turn + turn / 4 + 44100);
        ASSERT_GE(heard.size(), turn + turn / 4) << "the mixer stopped sending";

        // The music starts where the decoded file starts...
        const tumblekin::sound::Wave opening(loop->left.begin(), loop->left.begin() + 256);
        const std::optional<std::size_t> start = findPart(heard.left, opening);
        ASSERT_TRUE(start) << "the music's first samples never came through";
        // (on a busy machine it may start late: wait for a whole turn and a quarter after it)
        heard = output.take(*start + turn + turn / 4);
        ASSERT_GE(heard.size(), *start + turn + turn / 4) << "the mixer stopped sending";
        // ...plays throughout, with no gap...
        const std::size_t window = tumblekin::sound::samplesIn(0.05);
        for (std::size_t at = *start; at + window <= *start + turn + turn / 8; at += window)
            EXPECT_GT(rmsDb(heard.left, at, at + window), -45.0) << "silent at " << at;
        // ...and after one turn goes on from its first sample again, the end of the file
        // running straight into its start.
        for (std::size_t i = 0; i < 4096; ++i) {
            ASSERT_NEAR(heard.left[*start + turn + i], loop->left[i], 2.0f / 32768) << i;
            ASSERT_NEAR(heard.left[*start + turn - 1 - i], loop->left[turn - 1 - i], 2.0f / 32768)
                << i;
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace
