// The settings file: typed values survive a flush and a reload, a corrupt file is set aside,
// a flush leaves a complete file and no temporary, and reads of another type give the fallback.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;

// Runs SettingsStore against files in the test engine's writable folder. Constructing a store
// reads the file, setters change values in memory, and flush() writes them out, so persistence is
// checked by constructing a second store on the same path. A file that cannot be accepted is moved
// aside under a .corrupt name and logged, leaving an empty store that still works. Contents are
// read in binary so that comparisons are exact to the byte.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using testing_support::logLines;

// Only names the path. No file exists there until a test writes one or flushes a store.
class SettingsFile : public ::testing::Test {
  protected:
    fs::path file() const { return t.writable() / "prefs.tsv"; }
    testing_support::TestEngine t;
};

TEST_F(SettingsFile, EveryTypeSurvivesFlushAndReload) {
    {
        // This store lives in its own block and is gone before the reload, so the values below can
        // come only from the file.
        engine::SettingsStore store(file());
        store.setBool("Ad_Gravity_Bottom", true);
        store.setBool("off", false);
        // Written as a subtraction because 2147483648 does not fit in an int, so the lowest int
        // cannot be written as a single literal.
        store.setInt("count", -2147483647 - 1);
        store.setFloat("Scale_Ratio", 0.9f);
        store.setFloat("tiny", 1.17549435e-38f);
        // Tabs separate fields and newlines separate entries in the file, so both must be escaped
        // in values, as must the backslash that starts an escape. The odd key below checks the
        // same for keys.
        store.setString("name", "tab\there\nnew line \\ back\\slash\r");
        store.setString("empty", "");
        store.setString("key\twith\\odd\ncharacters", "ünïcödé");
        ASSERT_TRUE(store.flush());
    }
    engine::SettingsStore reloaded(file());
    EXPECT_TRUE(reloaded.getBool("Ad_Gravity_Bottom"));
    // The fallback is the opposite of the stored value, so a lost entry would show. The empty
    // string below is checked the same way.
    EXPECT_FALSE(reloaded.getBool("off", true));
    EXPECT_EQ(reloaded.getInt("count"), -2147483647 - 1);
    EXPECT_EQ(reloaded.getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(reloaded.getFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(reloaded.getString("name"), "tab\there\nnew line \\ back\\slash\r");
    EXPECT_EQ(reloaded.getString("empty", "fallback"), "");
    EXPECT_EQ(reloaded.getString("key\twith\\odd\ncharacters"), "ünïcödé");
    EXPECT_EQ(reloaded.values().size(), 8u);
    EXPECT_TRUE(logLines(*t).empty());
}

// Values are not converted between types: a stored int 3 is neither 3.0 nor true, and the string
// "1" is not read as a number. The last line shows that the stored int is still readable as an
// int.
TEST_F(SettingsFile, ReadingAnotherTypeGivesTheFallback) {
    engine::SettingsStore store(file());
    store.setInt("n", 3);
    store.setString("s", "1");
    EXPECT_EQ(store.getFloat("n", 7.5f), 7.5f);
    EXPECT_TRUE(store.getBool("n", true));
    EXPECT_EQ(store.getString("n", "x"), "x");
    EXPECT_EQ(store.getInt("s", 9), 9);
    EXPECT_EQ(store.getInt("absent", 4), 4);
    EXPECT_EQ(store.getInt("n", 9), 3);
}

// An absent file is the normal state before the first flush, so it must not be logged or set
// aside.
TEST_F(SettingsFile, MissingFileIsEmptyWithoutComplaint) {
    engine::SettingsStore store(file());
    EXPECT_TRUE(store.values().empty());
    EXPECT_TRUE(logLines(*t).empty());
}

class CorruptSettings : public SettingsFile, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptSettings, ReadsAsDefaultsAndKeepsTheFileAside) {
    const std::string corrupt = std::string("b\tAd_Gravity_Bottom\ttrue\n") + GetParam();
    std::ofstream(file(), std::ios::binary) << corrupt;

    engine::SettingsStore store(file());
    EXPECT_TRUE(store.values().empty()) << "a good line before the bad one is not trusted";
    EXPECT_FALSE(store.getBool("Ad_Gravity_Bottom"));
    auto lines = logLines(*t);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is corrupt (line 2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("prefs.tsv.corrupt"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(file()));
    // The file is moved, not rewritten, so its bytes must match what was put there.
    EXPECT_EQ(contentOf(file().string() + ".corrupt"), corrupt);

    // The same store must still work after the rejection and be able to write a good file at the
    // original path.
    store.setFloat("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(engine::SettingsStore(file()).getFloat("Scale_Ratio"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Lines, CorruptSettings,
                         ::testing::Values("garbage",                 // no fields
                                           "i\tcount\tabc",           // bad number
                                           "i\tcount\t99999999999",   // out of range
                                           "f\tScale\t1.5x",          // trailing junk
                                           "b\tflag\tyes",            // not true/false
                                           "x\tkey\tvalue",           // unknown type
                                           "s\tkey\tbad \\q escape",  // unknown escape
                                           "s\tkey\tone\ttoo many",   // extra field
                                           "\n"));                    // empty line

// The store starts with one entry from the existing file and adds 500, so 501 must come back. A
// flush that dropped what was loaded would lose "old".
TEST_F(SettingsFile, FlushLeavesACompleteFileAndNoTemporary) {
    std::ofstream(file()) << "s\told\tvalue\n";
    engine::SettingsStore store(file());
    for (int i = 0; i < 500; ++i)
        store.setInt("key" + std::to_string(i), i);
    ASSERT_TRUE(store.flush());

    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
    engine::SettingsStore reloaded(file());
    EXPECT_EQ(reloaded.values().size(), 501u);
    EXPECT_EQ(reloaded.getInt("key499"), 499);
    EXPECT_EQ(reloaded.getString("old"), "value");
}

// The parent folder does not exist and flush() does not create it. Loading from there logs
// nothing, as for any missing file, so the one line comes from the flush.
TEST_F(SettingsFile, FlushThatCannotWriteLogsAndReturnsFalse) {
    engine::SettingsStore store(t.writable() / "no such folder" / "prefs.tsv");
    store.setBool("flag", true);
    EXPECT_FALSE(store.flush());
    auto lines = logLines(*t);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("settings: cannot write", 0), 0u) << lines[0];
    EXPECT_TRUE(store.getBool("flag")) << "the value stays in memory";
}

// Events are recorded at the set call, with no flush needed. Ints are recorded as 64-bit and
// floats as double; 0.5 is exact in both, so equality holds.
TEST_F(SettingsFile, EverySetIsRecordedWithItsTypedValue) {
    engine::SettingsStore store(file());
    store.setBool("b", true);
    store.setInt("i", 7);
    store.setFloat("f", 0.5f);
    store.setString("s", "text");
    auto events = t->events().ofKind("setting");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].text("key"), "b");
    EXPECT_EQ(*events[0].field("value"), engine::EventValue{true});
    EXPECT_EQ(*events[1].field("value"), engine::EventValue{std::int64_t{7}});
    EXPECT_EQ(*events[2].field("value"), engine::EventValue{0.5});
    EXPECT_EQ(*events[3].field("value"), engine::EventValue{std::string("text")});
}

}  // namespace

// What stands in the settings file's place but is not a settings file the game could have
// written: a named pipe (reading it waited for a writer for ever), a link to a device that never
// ends, a file far larger than any settings. Each is set aside like a corrupt file, the game
// starts from defaults, and the next flush writes a good file.
struct NotSettings {
    const char* name;
    // Puts the unsuitable thing at the given path before any store looks at it.
    std::function<void(const fs::path&)> make;
    // Text that must appear in the log line.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NotSettings. Without it, failures would print the parameter as raw bytes.
void PrintTo(const NotSettings& c, std::ostream* out) {
    *out << c.name;
}

class NotASettingsFile : public SettingsFile, public ::testing::WithParamInterface<NotSettings> {};

TEST_P(NotASettingsFile, IsSetAsideAndTheGameStartsFromDefaults) {
    GetParam().make(file());

    engine::SettingsStore store(file());
    EXPECT_TRUE(store.values().empty());
    auto lines = logLines(*t);
    ASSERT_EQ(lines.size(), 1u);
    // The parenthesis is followed by the reason rather than a line number, because the whole file
    // is refused.
    EXPECT_NE(lines[0].find("is corrupt ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
    // symlink_status looks at the link itself. A plain exists() would follow it to the device and
    // say nothing about whether the link was moved.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
    EXPECT_TRUE(fs::exists(fs::symlink_status(file().string() + ".corrupt")));

    store.setFloat("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(engine::SettingsStore(file()).getFloat("Scale_Ratio"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    InItsPlace, NotASettingsFile,
    ::testing::Values(
        NotSettings{"NamedPipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                    "not a regular file"},
        NotSettings{"LinkToAnEndlessDevice",
                    [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                    "not a regular file"},
        NotSettings{"Folder", [](const fs::path& f) { fs::create_directory(f); },
                    "not a regular file"},
        NotSettings{"FarTooLarge",
                    [](const fs::path& f) {
                        // Good lines all the way, past the most a settings file may hold.
                        std::ofstream out(f, std::ios::binary);
                        // The shift binds tighter than the comparison, so the loop runs until the
                        // position passes 1048576 bytes and stops after the first line beyond it.
                        // Every line is valid, which leaves size as the only reason to refuse the
                        // file.
                        for (int i = 0; out.tellp() <= std::streamoff{1} << 20; ++i)
                            out << "i\tkey" << i << "\t" << i << "\n";
                    },
                    "more than the 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });
