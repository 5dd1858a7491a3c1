// Sound played by the host: each sound call reaches the host's sound class with its values and
// the host's stream number comes back as the handle; a host without the class (or one method)
// is silent with one log line per method, and handles no host stream has are not passed on.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backends/host/host_sound_backend.h"
#include "tests/support/test_engine.h"

namespace {

using engine::HostValue;

// A host with a sound class of its own, writing each call as "method(value|value)".
struct SoundHost : engine::RecordingHostBackend {
    using RecordingHostBackend::RecordingHostBackend;
    // Counts each question before answering it, so a "no" is counted too. The class path must
    // match and the base must also know the method, which lets a test lose either the whole class
    // or a single method.
    bool hasStaticMethod(const engine::HostMethod& m) override {
        ++lookups;
        return m.classPath == "org/host/Sound" && RecordingHostBackend::hasStaticMethod(m);
    }
    std::optional<std::int32_t> callStaticWithValues(const engine::HostMethod& m,
                                                     const std::vector<HostValue>& args) override {
        std::string call = m.name + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            // The separator goes before every value but the first, so two values give "a|b" and
            // one gives "a".
            call += i ? "|" : "";
            // Strings are cut down to the file name, so expectations do not depend on where the
            // asset folder lies. The bool branch has to come before the number branch, since
            // std::to_string(true) would write "1"; floats come out with six decimals, 0.5 as
            // "0.500000".
            std::visit(
                [&call](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        call += std::filesystem::path(v).filename().string();
                    else if constexpr (std::is_same_v<T, bool>)
                        call += v ? "true" : "false";
                    else
                        call += std::to_string(v);
                },
                args[i]);
        }
        calls.push_back(call + ")");
        // Only playEffect hands out a stream number, first 40 and then 41. The plain 0 for the
        // others becomes an optional that holds 0, not an empty one.
        return m.name == "playEffect" ? std::optional<std::int32_t>{nextStream++} : 0;
    }
    std::vector<std::string> calls;
    int lookups = 0;
    // Starts well away from 0, the handle for a sound that did not play, so a real handle cannot
    // be mistaken for a failure.
    std::int32_t nextStream = 40;
};

class HostSound : public testing::Test {
  protected:
    // Has to run first in each test, as host and sound are null until then. The names in missing
    // are methods the host lacks; a different soundClass makes every lookup fail.
    void useHost(std::set<std::string> missing, std::string soundClass = "org/host/Sound") {
        auto owned = std::make_unique<SoundHost>(std::move(missing));
        host = owned.get();
        t->host().setBackend(std::move(owned));
        sound = std::make_unique<engine::HostSoundBackend>(std::move(soundClass));
    }
    int soundLogLines() {
        auto lines = testing_support::logLines(*t);
        // rfind with position 0 can only match at the start of the line, so this is a prefix test.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& l) {
            return l.rfind("sound: the host has no", 0) == 0;
        }));
    }
    testing_support::TestEngine t;
    SoundHost* host = nullptr;
    // Declared after t and so destroyed before it: the sound backend goes while the engine still
    // exists.
    std::unique_ptr<engine::HostSoundBackend> sound;
};

TEST_F(HostSound, EveryCallReachesTheHostWithItsValues) {
    useHost({});
    EXPECT_EQ(sound->playEffect(t.assets() / "Kick.m4a", false), 40u);
    EXPECT_EQ(sound->playEffect(t.assets() / "Loop.m4a", true), 41u);
    sound->stopEffect(40);
    sound->stopAllEffects();
    sound->setEffectsVolume(0.5f);
    sound->playMusic(t.assets() / "BG.mp3", true);
    sound->pauseMusic();
    sound->resumeMusic();
    sound->setMusicVolume(1.0f);
    // The music calls change their names on the way: playMusic arrives as playBackgroundMusic and
    // setMusicVolume as setBackgroundMusicVolume, while the effect calls keep theirs.
    EXPECT_EQ(host->calls, (std::vector<std::string>{
                               "playEffect(Kick.m4a|false)", "playEffect(Loop.m4a|true)",
                               "stopEffect(40)", "stopAllEffects()", "setEffectsVolume(0.500000)",
                               "playBackgroundMusic(BG.mp3|true)", "pauseBackgroundMusic()",
                               "resumeBackgroundMusic()", "setBackgroundMusicVolume(1.000000)"}));
    EXPECT_EQ(soundLogLines(), 0);
}

TEST_F(HostSound, AHostWithoutTheSoundClassIsSilentWithOneLineAMethod) {
    useHost({}, "org/host/NoSuchSound");
    // Six calls over two methods must cost two lookups and two log lines, so the first "no" for a
    // method has to be remembered.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sound->playEffect(t.assets() / "Kick.m4a", false), 0u);
        sound->playMusic(t.assets() / "BG.mp3", true);
    }
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(soundLogLines(), 2);
    EXPECT_EQ(host->lookups, 2) << "each method is looked up once";
}

TEST_F(HostSound, AMissingMethodSilencesOnlyItself) {
    useHost({"pauseBackgroundMusic"});
    sound->playMusic(t.assets() / "BG.mp3", true);
    sound->pauseMusic();
    sound->resumeMusic();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"playBackgroundMusic(BG.mp3|true)",
                                                     "resumeBackgroundMusic()"}));
    EXPECT_EQ(soundLogLines(), 1);
}

TEST_F(HostSound, HandlesNoHostStreamHasAreNotPassedOn) {
    useHost({});
    sound->stopEffect(0);            // "could not play"
    // The largest Java int is 2147483647; squeezed into 32 signed bits, this handle would turn
    // into -1294967296.
    sound->stopEffect(3000000000u);  // beyond any Java int
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
