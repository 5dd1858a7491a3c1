// A whole headless run in-process, the game started as the host starts it: the screenshot is
// a 1024 x 768 picture with something on it, and the exit status follows the script.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Classes/shell/game_variables.h"
#include "desktop/headless.h"
#include "desktop/script.h"
#include "tests/support/test_engine.h"

namespace {

using namespace tumblekin::desktop;

class HeadlessRun : public testing::Test {
  protected:
    int run(const std::string& script) {
        std::ofstream(folder.path() / "run.tks") << script;
        Options options;
        options.mode = Mode::Headless;
        options.script = folder.path() / "run.tks";
        options.assets = TUMBLEKIN_TEST_ASSETS;
        options.out = folder.path() / "out";
        return runHeadless(options);
    }
    std::filesystem::path out(const char* file) { return folder.path() / "out" / file; }

    testing_support::TempDir folder;
};

TEST_F(HeadlessRun, ScreenshotIsA1024By768PictureThatIsNotBlank) {
    ASSERT_EQ(run("wait 0.5\nscreenshot shots/first.png\n"), 0);
    SDL_Surface* loaded = IMG_Load(out("shots/first.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot->h; y += 7) {
        const auto* row = static_cast<const std::uint32_t*>(shot->pixels) + y * shot->pitch / 4;
        for (int x = 0; x < shot->w; x += 7)
            colours.insert(row[x]);
    }
    SDL_FreeSurface(shot);
    EXPECT_GT(colours.size(), 16u);  // a picture, not one flat colour
}

TEST_F(HeadlessRun, AScriptThatDoesNotParseRunsNothing) {
    EXPECT_EQ(run("screenshot before.png\nwait forever\n"), 2);
    EXPECT_FALSE(std::filesystem::exists(out("before.png")));
}

TEST_F(HeadlessRun, AFailedExpectationStopsTheRun) {
    EXPECT_EQ(run("expect-scene NoSuchScene\nscreenshot after.png\n"), 1);
    EXPECT_FALSE(std::filesystem::exists(out("after.png")));
}

TEST_F(HeadlessRun, TappingAnImageNothingShowsCannotAct) {
    EXPECT_EQ(run("tap-image no such picture.png\n"), 1);
}

// The game started headless, played in-process by a script runner whose lines are kept.
class HeadlessPlay : public testing::Test {
  protected:
    void start(std::size_t keptEvents = HeadlessGame::kScriptKeptEvents) {
        Options options;
        options.mode = Mode::Headless;
        options.assets = TUMBLEKIN_TEST_ASSETS;
        options.out = folder.path() / "out";
        std::string error;
        game = HeadlessGame::start(options, host, error, keptEvents);
        ASSERT_TRUE(game) << error;
    }
    // The lines the script printed.
    std::vector<std::string> play(const std::string& script) {
        std::ostringstream out, err;
        ScriptRunner runner(game->engine(), game->runnerSettings("play.tks"), out, err);
        auto parsed = tumblekin::script::parseScript(script);
        EXPECT_FALSE(parsed.error);
        EXPECT_EQ(runner.run(parsed.commands), 0) << err.str();
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    testing_support::TempDir folder;
    std::ostringstream host;
    std::unique_ptr<HeadlessGame> game;
};

// A long run records events for ever; the runner keeps those since the last `events`, up to its
// bound, and the report starts by saying how many it let go.
TEST_F(HeadlessPlay, EventsSinceTheLastReadAreKeptUpToABoundAndTheDroppedCounted) {
    start(2);
    std::vector<std::string> lines = play("tap 538 203\nwait 1\nevents\nevents\n");
    ASSERT_EQ(lines.size(), 2u);
    auto report = nlohmann::json::parse(lines[0]);
    ASSERT_TRUE(report.is_array());
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[0]["kind"], "dropped");
    EXPECT_GT(report[0]["events"].get<int>(), 0);
    EXPECT_LE(report.size(), 1u + 4u);  // the bound, or up to twice it between clean-ups
    EXPECT_EQ(lines[1], "[]");          // nothing since the last read, and nothing dropped
}

// A script sets each game variable of the list to the values at its edges, and the state report
// shows each at the value it was set to (a whole-number variable as a whole number).
TEST_F(HeadlessPlay, StateReportsEveryGameVariableAtTheValueAScriptSet) {
    start();
    for (const tumblekin::GameVariable& variable : tumblekin::kGameVariables) {
        SCOPED_TRACE(std::string(variable.name));
        std::vector<std::string> lines = play("state\n");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(nlohmann::json::parse(lines[0]).contains(variable.name));
        for (double value : variable.edges) {
            std::ostringstream script;
            script << "set " << variable.name << ' ' << value << "\nstate\n";
            lines = play(script.str());
            ASSERT_EQ(lines.size(), 1u);
            auto shown = nlohmann::json::parse(lines[0])[std::string(variable.name)];
            EXPECT_EQ(shown.is_number_integer(), variable.whole());
            EXPECT_NEAR(shown.get<double>(), value, 1e-4) << script.str();
        }
    }
}

// Text that is not UTF-8 from the host (its view-scale text lands in a log line) or in a setting
// is reported with U+FFFD for its broken bytes; the report is JSON and the run goes on.
TEST_F(HeadlessPlay, ReportsReplaceTextThatIsNotUtf8) {
    start();
    game->engine().settings().setString("nickname", "caf\xe9");
    std::vector<std::string> lines = play("host ScaleMyView \xff\xfe\nevents\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_NO_THROW(nlohmann::json::parse(line));
        EXPECT_NE(line.find("\xef\xbf\xbd"), std::string::npos);
    }
    EXPECT_NE(lines[1].find("\"nickname\":\"caf\xef\xbf\xbd\""), std::string::npos);
}

}  // namespace
