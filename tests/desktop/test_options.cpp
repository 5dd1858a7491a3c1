// The program's command line and what it takes from the environment.

#include <gtest/gtest.h>

#include <map>

#include "desktop/options.h"

namespace {

using namespace tumblekin::desktop;

// The map is captured by value, so the returned function stays valid after the argument is gone.
// An absent name gives nullopt, which is not the same as a variable set to an empty text.
Environment fakeEnvironment(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto found = vars.find(name);
        if (found == vars.end())
            return std::nullopt;
        return found->second;
    };
}

// Without env the parser sees an empty environment, so results do not depend on the machine
// running the tests. "/pack" is the assets folder used when the command line names none.
ParsedOptions parse(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
    return parseOptions(args, fakeEnvironment(std::move(env)), "/pack");
}

TEST(Options, LanguageComesFromTheEnvironmentLcAllFirst) {
    EXPECT_EQ(languageFromEnvironment(fakeEnvironment({})), "en");
    EXPECT_EQ(languageFromEnvironment(fakeEnvironment({{"LANG", "de_DE.UTF-8"}})), "de");
    // LC_ALL wins over LANG, and the part before the underscore is put in lower case: "FR_fr"
    // gives "fr".
    EXPECT_EQ(languageFromEnvironment(fakeEnvironment({{"LANG", "de_DE"}, {"LC_ALL", "FR_fr"}})),
              "fr");
    // The C locale names no language, so the answer is the same as for an empty environment.
    EXPECT_EQ(languageFromEnvironment(fakeEnvironment({{"LANG", "C.UTF-8"}})), "en");
    // The option beats the environment and is lower-cased as well.
    EXPECT_EQ(parse({"--lang", "ES"}, {{"LANG", "de_DE"}}).options.language, "es");
}

TEST(Options, DefaultsForTheWindow) {
    auto parsed = parse({}, {{"TUMBLEKIN_TRACKING_ID", "UA-1"}, {"HOME", "/home/kid"}});
    // An empty error is the sign of success; the options are worth checking only after that.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mode, Mode::Window);
    EXPECT_EQ(parsed.options.assets, "/pack");
    EXPECT_EQ(parsed.options.trackingId, "UA-1");
    EXPECT_EQ(parsed.options.windowWidth, 1024);
    EXPECT_FALSE(parsed.options.verbose);
    EXPECT_TRUE(parse({"--verbose"}).options.verbose);
    // HOME gets .local/share added, while XDG_DATA_HOME already is the data folder and gets only
    // the program's own name.
    EXPECT_EQ(defaultWritableDir(fakeEnvironment({{"HOME", "/home/kid"}})),
              "/home/kid/.local/share/tumblekin");
    EXPECT_EQ(defaultWritableDir(fakeEnvironment({{"XDG_DATA_HOME", "/data"}})), "/data/tumblekin");
}

TEST(Options, HeadlessRun) {
    // The value of --host-missing is split at commas into a set, so the order in which the names
    // are typed does not matter.
    auto parsed = parse({"--headless", "--script", "a.tks", "--host-missing", "showMore,hideMore",
                         "--out", "shots", "--seed", "7", "--banner", "90", "--window", "800x600"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.mode, Mode::Headless);
    EXPECT_EQ(o.script, "a.tks");
    EXPECT_EQ(o.hostMissing, (std::set<std::string>{"hideMore", "showMore"}));
    EXPECT_EQ(o.out, "shots");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.banner, 90);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
}

TEST(Options, Bench) {
    auto parsed = parse({"--bench", "200", "--frames", "50"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mode, Mode::Bench);
    EXPECT_EQ(parsed.options.benchSprites, 200);
    EXPECT_EQ(parsed.options.benchFrames, 50);
    // Without --frames a sprite bench runs 300 frames.
    EXPECT_EQ(parse({"--bench", "10"}).options.benchFrames, 300);
}

TEST(Options, SceneBenchTimesItsOwnFramesUnlessToldOtherwise) {
    auto parsed = parse({"--scene-bench", "--scale", "2"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.mode, Mode::SceneBench);
    EXPECT_EQ(parsed.options.benchFrames, kSceneBenchFrames);
    EXPECT_EQ(parsed.options.scale, 2);
    // Here --frames comes before the mode, so choosing the mode must not overwrite a count already
    // given with its default.
    EXPECT_EQ(parse({"--frames", "30", "--scene-bench"}).options.benchFrames, 30);
}

TEST(Options, RendererIsSdlUnlessGles2IsAsked) {
    EXPECT_EQ(parse({}).options.renderer, RendererKind::Sdl);
    EXPECT_EQ(parse({"--renderer", "gles2"}).options.renderer, RendererKind::Gles2);
    auto bench = parse({"--bench", "1000", "--renderer", "gles2"});
    EXPECT_EQ(bench.options.mode, Mode::Bench);
    EXPECT_EQ(bench.options.renderer, RendererKind::Gles2);
    EXPECT_EQ(parse({"--headless", "--script", "a.tks", "--renderer", "sdl"}).options.renderer,
              RendererKind::Sdl);
}

TEST(Options, ScaleIsTheHostsChoiceUnlessOneIsAsked) {
    // Empty means nobody asked, which must stay distinct from an explicit 1 so that the host can
    // choose.
    EXPECT_EQ(parse({}).options.scale, std::nullopt);
    EXPECT_EQ(parse({"--scale", "2"}).options.scale, 2);
    EXPECT_EQ(parse({"--headless", "--script", "a.tks", "--scale", "1"}).options.scale, 1);
    EXPECT_EQ(parse({"--monkey", "50", "--scale", "2"}).options.scale, 2);
}

// A command line that must be refused, with a piece of the error it must give.
struct BadCommandLine {
    std::vector<std::string> args;
    const char* message;
};

// Shows the arguments when a case fails, instead of the bytes of the struct.
void PrintTo(const BadCommandLine& bad, std::ostream* out) {
    *out << testing::PrintToString(bad.args);
}

class OptionErrors : public testing::TestWithParam<BadCommandLine> {};

TEST_P(OptionErrors, AreRefused) {
    auto parsed = parse(GetParam().args);
    // Only a part of the message is looked for, so the wording around it may change; the full
    // error is printed on failure.
    EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// No name generator is given, so cases are numbered from 0 in this order and one inserted in the
// middle renumbers those after it. Some lines are malformed, such as --seed with nothing behind
// it; others, such as --headless with --bench, are made of options that are valid alone but clash.
// A scale of 1.5 is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, OptionErrors,
    testing::Values(BadCommandLine{{"--headless"}, "needs --script"},
                    BadCommandLine{{"--script", "a.tks"}, "only with --headless"},
                    BadCommandLine{{"--seed"}, "needs a value"},
                    BadCommandLine{{"--seed", "-3"}, "not a whole number"},
                    BadCommandLine{{"--lang", "eng"}, "two-letter"},
                    BadCommandLine{{"--window", "big"}, "1024x768"},
                    BadCommandLine{{"--window", "0x768"}, "1024x768"},
                    BadCommandLine{{"--bench", "0"}, "sprite count"},
                    BadCommandLine{{"--renderer", "vulkan"}, "not a renderer (sdl or gles2)"},
                    BadCommandLine{{"--scale", "3"}, "not a picture scale (1 or 2)"},
                    BadCommandLine{{"--scale", "1.5"}, "not a picture scale (1 or 2)"},
                    BadCommandLine{{"--fullscreen"}, "--fullscreen: unknown option"},
                    BadCommandLine{{"--headless", "--script", "a", "--bench", "5"},
                                   "do not go together"},
                    BadCommandLine{{"--scene-bench", "--bench", "5"}, "do not go together"}));

TEST(Help, IsWhatAnyLineAskingForItGets) {
    // Help must win on both sides of a mistake: after an unknown option, and before a seed that is
    // no number.
    for (auto args : {std::vector<std::string>{"--fullscreen", "--help"},
                      std::vector<std::string>{"-h", "--seed", "x"}}) {
        auto parsed = parse(args);
        EXPECT_EQ(parsed.options.mode, Mode::Help) << testing::PrintToString(args);
        EXPECT_EQ(parsed.error, "");
    }
}

TEST(Help, ListsTheScriptCommandsWithTheirArguments) {
    std::string help = tumblekin::desktop::helpText();
    EXPECT_NE(help.find("--headless --script FILE"), std::string::npos);
    // The leading newline and two spaces tie each match to the start of a listed line, and the
    // space after "tap X Y" ends the arguments there, so a mention elsewhere in the text does not
    // count.
    for (const char* line : {"\n  tap X Y ", "\n  tap-image NAME ", "\n  screenshot FILE "})
        EXPECT_NE(help.find(line), std::string::npos) << line;
    // The short usage must stay free of script commands; only the full help lists them.
    EXPECT_EQ(tumblekin::desktop::usage().find("tap-image"), std::string::npos)
        << "a wrong option prints the short usage only";
}

}  // namespace
