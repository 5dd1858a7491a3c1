// Scenes reach each other by name. Every entry of the scene list makes the scene of its name,
// and every name the game leads to is in the list: the choosers' buttons and back keys, a
// sport's replay, a workout's replay, and each name the game's code hands to openScene or
// makeScene. A name missing from the list would leave a button that only writes a warning.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Classes/menus/chooser_table.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/scenes.h"
#include "Classes/sports/sport_variant.h"
#include "Classes/widgets/activity_chrome.h"
#include "Classes/workouts/workout_variant.h"
#include "engine/nodes/scene.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using Names = std::set<std::string>;

// The set merges repeated names, so its size falls below that of sceneList() as soon as one name
// is listed twice.
Names listedNames() {
    Names out;
    for (const SceneEntry& entry : sceneList())
        out.insert(std::string(entry.name));
    return out;
}

// The engine is a member and so is built before SetUp resets the game state. Each test gets an
// engine of its own, with no scene running yet.
class SceneByName : public ::testing::TestWithParam<SceneEntry> {
  protected:
    void SetUp() override { resetGameState(); }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST_P(SceneByName, MakesTheSceneWhoseOwnLayerHasThatName) {
    auto scene = makeScene(GetParam().name);
    ASSERT_NE(scene, nullptr);
    // front() on an empty container is undefined, so the test has to stop here if the scene has no
    // children.
    ASSERT_FALSE(scene->children().empty());
    EXPECT_EQ(scene->children().front()->className(), GetParam().name);
}

TEST_P(SceneByName, OpensAtTheNextFrame) {
    openScene(GetParam().name);
    // openScene only asks for the change: the new engine still has no running scene, and the name
    // is empty until a frame has passed.
    EXPECT_EQ(shell_test::runningSceneName(*t), "");
    t.sim.frames(1);
    EXPECT_EQ(shell_test::runningSceneName(*t), GetParam().name);
}

// gtest needs these suffixes to be unique and made of letters, digits and underscores, so scene
// names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Listed, SceneByName,
                         ::testing::ValuesIn(sceneList().begin(), sceneList().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneList, NamesEachSceneOnce) {
    EXPECT_EQ(listedNames().size(), sceneList().size());
}

TEST(SceneList, AnUnknownNameIsAWarningAndTheRunningSceneStays) {
    testing_support::TestEngine t{shell_test::packEngine()};
    openScene("HelloWorld");
    t.sim.frames(1);
    t->events().clear();
    EXPECT_EQ(makeScene("HelloWorlds"), nullptr);
    openScene("HelloWorlds");
    t.sim.frames(1);
    EXPECT_EQ(shell_test::runningSceneName(*t), "HelloWorld");
    // makeScene and openScene are both given the unknown name, yet one warning in all is expected.
    EXPECT_EQ(shell_test::logLines(*t), shell_test::Lines{"scene not built yet: HelloWorlds"});
    for (const engine::Event& e : t->events().ofKind("log"))
        EXPECT_EQ(e.text("level"), "warning");
    EXPECT_TRUE(shell_test::sceneNames(*t).empty());
}

// ---- every name the game leads to ----

Names chooserDestinations() {
    Names out;
    // Running up to Count takes in a new chooser kind without a change here; the two loops in
    // replays() work the same way.
    for (int k = 0; k < static_cast<int>(ChooserKind::Count); ++k) {
        const auto kind = static_cast<ChooserKind>(k);
        out.insert(chooserTable(kind).backKey);
        for (const ChooserButton& button : chooserButtons(kind))
            out.insert(button.opens);
    }
    return out;
}

Names replays() {
    Names out;
    for (int k = 0; k < static_cast<int>(SportKind::Count); ++k)
        out.insert(sportVariant(static_cast<SportKind>(k)).names.className);
    // A workout's class name is reached through its chrome style, while a sport variant holds its
    // own.
    for (int k = 0; k < static_cast<int>(WorkoutKind::Count); ++k)
        out.insert(chromeStyle(workoutVariant(static_cast<WorkoutKind>(k)).chrome).className);
    return out;
}

// Every name written out in a call of openScene("...") or makeScene("...") in the game's code.
Names namesInTheCode() {
    Names out;
    // Group 1 is the name between the quotes: openScene("HelloWorld") yields HelloWorld. A call
    // with a variable, or with a space inside the parentheses, does not match. The raw string
    // needs its "re" delimiter because the pattern itself contains a parenthesis followed by a
    // quote.
    const std::regex call(R"re((?:open|make)Scene\("([^"]+)"\))re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(TUMBLEKIN_CLASSES_DIR)) {
        if (file.path().extension() != ".cpp")
            continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // Kept in a named string because the regex iterators point into it while the loop runs.
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m)
            out.insert((*m)[1]);
    }
    return out;
}

struct NamedBy {
    const char* what;
    // A function pointer, so the names are gathered when the test runs and not when it is
    // registered.
    Names (*names)();
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of NamedBy.
void PrintTo(const NamedBy& namedBy, std::ostream* out) {
    *out << namedBy.what;
}

class NamesTheGameLeadsTo : public ::testing::TestWithParam<NamedBy> {};

TEST_P(NamesTheGameLeadsTo, AreAllInTheSceneList) {
    const Names names = GetParam().names();
    // With an empty set the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    const Names listed = listedNames();
    for (const std::string& name : names)
        EXPECT_TRUE(listed.contains(name)) << name << " is not in the scene list";
}

INSTANTIATE_TEST_SUITE_P(
    Game, NamesTheGameLeadsTo,
    ::testing::Values(NamedBy{"ChooserButtonsAndBackKeys", &chooserDestinations},
                      NamedBy{"Replays", &replays}, NamedBy{"CallsInTheCode", &namesInTheCode}),
    [](const auto& info) { return std::string(info.param.what); });

// Guards the scan itself: if the pattern or the directory stopped fitting the code, these five
// known names would go missing, even where other matches keep the set from being empty.
TEST(SceneList, TheCodeScanFindsTheWaysOut) {
    const Names found = namesInTheCode();
    for (const char* name :
         {"SplashActivity", "HelloWorld", "ChooseActivityView", "ChooseWorkOut", "FoodSelectView"})
        EXPECT_TRUE(found.contains(name)) << name;
}

}  // namespace
}  // namespace tumblekin
