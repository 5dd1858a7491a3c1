// Every sound call is an event first and then a backend call; volumes above 1 are full volume.

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace {

// Remembers the calls the player made, in order.
struct ListeningBackend : engine::SoundBackend {
    // The handle returned is whatever the test put in nextHandle; it does not advance between
    // calls. The loop flag shows up as a suffix in the recorded text.
    unsigned playEffect(const std::filesystem::path& file, bool loop) override {
        calls.push_back("play " + file.string() + (loop ? " loop" : ""));
        return nextHandle;
    }
    void stopEffect(unsigned handle) override { calls.push_back("stop " + std::to_string(handle)); }
    void stopAllEffects() override { calls.push_back("stop all"); }
    // std::to_string prints a float with six decimals, which is why the tests expect text such as
    // "0.500000".
    void setEffectsVolume(float v) override { calls.push_back("effects " + std::to_string(v)); }
    void playMusic(const std::filesystem::path& file, bool loop) override {
        calls.push_back("music " + file.string() + (loop ? " loop" : ""));
    }
    void pauseMusic() override { calls.push_back("pause"); }
    void resumeMusic() override { calls.push_back("resume"); }
    void setMusicVolume(float v) override { calls.push_back("music volume " + std::to_string(v)); }

    std::vector<std::string> calls;
    // A test sets this to 0 to act out a sound that could not be played.
    unsigned nextHandle = 7;
};

class Sounds : public ::testing::Test {
  protected:
    // The player takes ownership of the backend, so the raw pointer is taken before the move and
    // is good as long as the player lives. The folder need not exist, since this backend only
    // records paths.
    Sounds() {
        auto owned = std::make_unique<ListeningBackend>();
        backend = owned.get();
        player = std::make_unique<engine::SoundPlayer>("/assets", std::move(owned));
    }
    // Declared first and so destroyed last: the player's events land in this engine's log, and the
    // engine should outlive the player.
    testing_support::TestEngine t;
    ListeningBackend* backend = nullptr;
    std::unique_ptr<engine::SoundPlayer> player;
};

// Seven calls must give seven events and seven backend calls, both in call order. Events carry the
// bare file name, while the backend gets it joined to the asset folder.
TEST_F(Sounds, EffectsAndMusicAreRecordedAndPlayedFromTheAssetFolder) {
    EXPECT_EQ(player->playEffect("other button.mp3"), 7u);
    player->playEffect("SIP.m4a", true);
    player->stopEffect(7);
    player->stopAllEffects();
    // No loop argument is given, yet both the event and the backend call say it loops: music loops
    // by default, effects do not.
    player->playBackgroundMusic("Background.mp3");
    player->pauseBackgroundMusic();
    player->resumeBackgroundMusic();

    const auto& events = t->events().all();
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, "sound");
    EXPECT_EQ(events[0].text("name"), "other button.mp3");
    EXPECT_EQ(*events[0].field("loop"), engine::EventValue{false});
    EXPECT_EQ(*events[0].field("id"), engine::EventValue{std::int64_t{7}});
    EXPECT_EQ(*events[1].field("loop"), engine::EventValue{true});
    EXPECT_EQ(events[2].kind, "sound-stop");
    EXPECT_EQ(*events[2].field("id"), engine::EventValue{std::int64_t{7}});
    EXPECT_EQ(events[3].kind, "sound-stop-all");
    EXPECT_EQ(events[4].kind, "music");
    EXPECT_EQ(events[4].text("name"), "Background.mp3");
    EXPECT_EQ(*events[4].field("loop"), engine::EventValue{true});
    EXPECT_EQ(events[5].kind, "music-pause");
    EXPECT_EQ(events[6].kind, "music-resume");

    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"play /assets/other button.mp3",
                                        "play /assets/SIP.m4a loop", "stop 7", "stop all",
                                        "music /assets/Background.mp3 loop", "pause", "resume"}));
}

// A volume of 10 reaches the backend as 1, while the event and the getter keep 10. Values from 0
// to 1 pass through unchanged.
TEST_F(Sounds, VolumesAboveOneAreFullButRecordedAsGiven) {
    struct Case {
        float given;
        const char* toBackend;
    };
    for (Case c :
         {Case{10, "1.000000"}, Case{1, "1.000000"}, Case{0.5f, "0.500000"}, Case{0, "0.000000"}}) {
        // Both logs are emptied each round so that the exact comparisons see only this case's two
        // calls.
        backend->calls.clear();
        t->events().clear();
        player->setEffectsVolume(c.given);
        player->setBackgroundMusicVolume(c.given);
        EXPECT_EQ(backend->calls,
                  (std::vector<std::string>{std::string("effects ") + c.toBackend,
                                            std::string("music volume ") + c.toBackend}));
        ASSERT_EQ(t->events().all().size(), 2u);
        EXPECT_EQ(t->events().all()[0].kind, "effects-volume");
        EXPECT_EQ(t->events().all()[1].kind, "music-volume");
        for (const auto& event : t->events().all()) {
            // Events hold numbers as double, so the float is widened before comparing.
            EXPECT_EQ(*event.field("value"), engine::EventValue{double{c.given}});
        }
        EXPECT_EQ(player->effectsVolume(), c.given);
        EXPECT_EQ(player->backgroundMusicVolume(), c.given);
    }
}

// Handle 0 stands for a sound that did not start. The attempt is still recorded with that id, and
// stopping handle 0 is passed on to the backend like any other.
TEST_F(Sounds, ASoundThatCannotPlayGivesHandleZeroAndPlayGoesOn) {
    backend->nextHandle = 0;
    EXPECT_EQ(player->playEffect("missing.m4a"), 0u);
    ASSERT_EQ(t->events().ofKind("sound").size(), 1u);
    EXPECT_EQ(*t->events().ofKind("sound")[0].field("id"), engine::EventValue{std::int64_t{0}});
    player->stopEffect(0);
    EXPECT_EQ(backend->calls.back(), "stop 0");
}

// Uses the player of the running engine instead of the fixture's. No sound file is written, yet
// each call gets its own nonzero handle, even for the same name.
TEST(SoundPlayer, TheEnginesOwnPlayerIsSilentAndHandsOutHandles) {
    testing_support::TestEngine t;
    unsigned first = engine::sound().playEffect("other button.mp3");
    unsigned second = engine::sound().playEffect("other button.mp3");
    EXPECT_GT(first, 0u);
    EXPECT_NE(first, second);
}

}  // namespace
