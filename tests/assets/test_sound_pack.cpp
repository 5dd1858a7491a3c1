// The sound side of the pack generator: the loudness meter it levels the pack with, the music
// it reads as notes, what the voices say, and the pack's sound files as a phone's decoder first
// sees them. How the files decode and sound through the desktop mixer: tests/desktop.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>

#include "asset_check.h"
#include "loudness.h"
#include "manifest.h"
#include "note_text.h"
#include "run_program.h"
#include "score_events.h"
#include "scores.h"
#include "sound_pack.h"
#include "temp_folder.h"
#include "voice_lines.h"

namespace tumblekin {
namespace {

namespace fs = std::filesystem;
using namespace tumblekin::sound;

// Shared by the tests below and kept until the program ends, so views into its entries' names stay
// valid.
const Manifest& gameManifest() {
    static const Manifest manifest = parseManifest(embeddedManifest());
    return manifest;
}

// A file that cannot be opened gives an empty text, not an error; the checks on the bytes then
// fail. Binary mode keeps the bytes as they are.
std::string readFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// The amplitude is linear, so levels in decibels go through amplitudeOf first; the phase is in
// radians. The wave is worked out in double and rounded to float only when stored.
Wave sine(double seconds, double hz, double amplitude, double phase = 0) {
    Wave wave(samplesIn(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(amplitude *
                                     std::sin(2 * std::numbers::pi * hz * secondsOf(i) + phase));
    }
    return wave;
}

// ---- the meter ----

TEST(LoudnessMeter, MeasuresAsTheBroadcastReferenceDoes) {
    // The reference: a 1 kHz sine at -23 dB of full scale in both channels is -23 LUFS.
    const Wave tone = sine(5, 1000, amplitudeOf(-23));
    // The channels' powers add up. Losing one of two equal channels halves the sum, and 10 *
    // log10(1/2) = -3.01 dB, which is why -26 below fits within the tolerance of 0.1.
    EXPECT_NEAR(measure(Stereo{tone, tone}).integrated, -23.0, 0.1);
    // A mono sound plays on both speakers: it measures as that stereo pair.
    EXPECT_NEAR(measure(tone).integrated, -23.0, 0.1);
    // One channel alone is 3 dB quieter.
    EXPECT_NEAR(measure(Stereo{tone, Wave(tone.size(), 0.0f)}).integrated, -26.0, 0.1);
}

// Ten seconds of tone followed by ten of silence would average 3 dB lower if the silence counted.
// For the short sound, 0.1 s of a 0.4 s block leaves a quarter of the power, and 10 * log10(1/4) =
// -6.02 dB.
TEST(LoudnessMeter, GatesOutSilenceAndMeasuresShortSoundsInOneBlock) {
    const Wave tone = sine(10, 1000, amplitudeOf(-20));
    Wave withSilence = tone;
    withSilence.resize(tone.size() + samplesIn(10), 0.0f);
    EXPECT_NEAR(measure(withSilence).integrated, measure(tone).integrated, 0.1);
    // A tenth of a second of tone counts as a quarter of a 0.4 s block: 6 dB down.
    EXPECT_NEAR(measure(sine(0.1, 1000, amplitudeOf(-20))).integrated,
                measure(tone).integrated - 6.0, 0.2);
    // Digital silence has no finite level in decibels, so the meter answers with a floor of
    // exactly -70 and callers get a usable number.
    EXPECT_EQ(measure(Wave(samplesIn(1), 0.0f)).integrated, -70);
}

TEST(LoudnessMeter, FindsThePeakBetweenTheSamples) {
    // A quarter of the sample rate, 45 degrees off: every sample is at 0.707 of the wave's peak.
    const Wave wave = sine(0.5, kRate / 4.0, 1.0, std::numbers::pi / 4);
    // The samples alone reach 0.707, about -3 dB, far outside the tolerance of 0.5. Only a meter
    // that works out the wave between them gets near 0.
    EXPECT_NEAR(measure(wave).truePeak, 0.0, 0.5);
    // At 100 Hz the samples lie so close together that some fall almost on the peak, hence the
    // tighter tolerance. Half of full scale is about -6 dB.
    EXPECT_NEAR(measure(sine(0.5, 100, 0.5)).truePeak, decibels(0.5), 0.05);
}

// ---- music as notes ----

TEST(NoteText, ReadsNotesChordsRestsAndLengths) {
    // A length holds until the next one: A4 takes 0.5 from C4, and the rest takes 1 from the
    // chord. So the chord starts at 1, the rest fills 2 to 3, Cb4 starts at 3 and E5 at 3 + 1/3 =
    // 10/3.
    const NoteText read = readNotes("C4:0.5 A4 F#4+Bb3:1 r Cb4:1/3 | E5:2 |");
    ASSERT_EQ(read.error, "");
    const struct {
        // Pitches are MIDI numbers with C4 at 60, so Cb4 is 59. The two notes of a chord are
        // separate entries with the same start and length, and the rest leaves no entry.
        double beat, beats;
        int pitch;
    } expected[] = {{0, 0.5, 60}, {0.5, 0.5, 69},   {1, 1, 66},
                    {1, 1, 58},   {3, 1.0 / 3, 59}, {10.0 / 3, 2, 76}};
    ASSERT_EQ(read.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < read.notes.size(); ++i) {
        EXPECT_NEAR(read.notes[i].beat, expected[i].beat, 1e-9) << i;
        EXPECT_NEAR(read.notes[i].beats, expected[i].beats, 1e-9) << i;
        EXPECT_EQ(read.notes[i].pitch, expected[i].pitch) << i;
    }
    ASSERT_EQ(read.bars.size(), 2u);
    // Bars are given by their length, not their start: 0.5 + 0.5 + 1 + 1 + 1/3 = 10/3 beats, then
    // 2.
    EXPECT_NEAR(read.bars[0], 10.0 / 3, 1e-9);
    EXPECT_NEAR(read.bars[1], 2, 1e-9);
}

TEST(NoteText, NamesTheWordItCannotRead) {
    // In turn: no such note, a length of zero, a length that is no number, a chord lacking its
    // second note, a missing octave and a division by zero. The error must quote the word whole,
    // so that it can be found in a long score.
    for (const char* text : {"H4", "C4:0", "C4:x", "C4+", "C", "C4:1/0"}) {
        EXPECT_NE(readNotes(text).error.find(std::string("'") + text + "'"), std::string::npos)
            << text << ": " << readNotes(text).error;
    }
}

TEST(NoteText, ReadsChordSymbolsSharingTheirBar) {
    // With 4 beats to a bar, Dm and G7 get 2 each and start at 8 and 10. Roots count semitones up
    // from C (A is 9, F# is 6), and tones count from the root: 3 makes a chord minor, 10 adds the
    // seventh.
    const ChordText read = readChords("C | Am | Dm G7 | F#m7", 4);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.bars, 4);
    const struct {
        double beat, beats;
        int root;
        std::vector<int> tones;
    } expected[] = {{0, 4, 0, {0, 4, 7}},
                    {4, 4, 9, {0, 3, 7}},
                    {8, 2, 2, {0, 3, 7}},
                    {10, 2, 7, {0, 4, 7, 10}},
                    {12, 4, 6, {0, 3, 7, 10}}};
    ASSERT_EQ(read.chords.size(), std::size(expected));
    for (std::size_t i = 0; i < read.chords.size(); ++i) {
        // Compared exactly, unlike the notes above: these beats are whole numbers, which a double
        // holds without rounding, while thirds are not.
        EXPECT_EQ(read.chords[i].beat, expected[i].beat) << i;
        EXPECT_EQ(read.chords[i].beats, expected[i].beats) << i;
        EXPECT_EQ(read.chords[i].root, expected[i].root) << i;
        EXPECT_EQ(read.chords[i].tones, expected[i].tones) << i;
    }
    EXPECT_NE(readChords("C | Hm", 4).error, "");
    // An empty bar is an error; it neither repeats the chord before it nor counts as a rest.
    EXPECT_NE(readChords("C | | G", 4).error, "");
}

TEST(Scores, EveryPartFillsItsBarsAndTheLoopLastsExactlyItsBars) {
    for (const Score& score : scores()) {
        const ScoreEvents events = scoreEvents(score, 1);
        EXPECT_EQ(events.error, "") << score.file;
        // Beats in the piece times the seconds of one beat: 16 bars of 4 beats at 120 a minute
        // would be 64 * 0.5 = 32 s.
        const double seconds = score.bars * score.beatsPerBar * 60.0 / score.bpm;
        // Exact to the sample, because a loop even slightly longer or shorter than its bars would
        // drift from the beat each time round.
        EXPECT_EQ(events.length, samplesIn(seconds)) << score.file;
        for (const SynthEvent& event : events.events) {
            EXPECT_LE(event.at, events.length) << score.file;
        }
    }
    const Score* background = findScore("BG.mp3");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->loops);
    EXPECT_GE(background->bars, 16);
}

TEST(Scores, AWrongBarIsAnError) {
    // A copy, so that changing its text leaves the shared score as it was for other tests.
    Score score = *findScore("Level_Fail.m4a");
    // A3 and Ab3 take over the length 1, so the bar adds up to 1 + 1 + 1 + 2 = 5.
    score.parts.front().text = "Bb3:1 A3 Ab3 G3:2 |";  // five beats in a bar of six
    EXPECT_NE(scoreEvents(score, 1).error.find("a bar of 5"), std::string::npos)
        << scoreEvents(score, 1).error;
}

// ---- voices ----

TEST(VoiceLines, SayWhatTheMisspeltNamesMean) {
    // The file names keep their spelling because a line is looked up by the exact name; only the
    // spoken words are put right. A number or suffix in a name, as in "Great 2.m4a", is not
    // spoken.
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"Excelent.m4a", "Excellent!"},
        {"Wonderfull.m4a", "Wonderful!"},
        {"Mashroom.m4a", "Mushroom!"},
        {"Gauava.m4a", "Guava!"},
        {"You are a shinning star.m4a", "You are a shining star!"},
        {"Three_3.m4a", "Three!"},
        {"5_Five.m4a", "Five!"},
        {"Great 2.m4a", "Great!"},
        {"Wow look at yourself__camera.m4a", "Wow, look at yourself!"},
        {"What Spects you wanna choose.m4a", "What specs do you want to choose?"},
    };
    for (const auto& c : cases) {
        const VoiceLine* line = findVoiceLine(c.file);
        ASSERT_NE(line, nullptr) << c.file;
        EXPECT_EQ(line->words, c.words) << c.file;
    }
    // The well-spelt name finds nothing: the lookup does not correct or guess.
    EXPECT_EQ(findVoiceLine("Excellent.m4a"), nullptr);
}

// Checked both ways: a voice without a line could not be spoken, and a line without a voice would
// be left over from a renamed or removed file.
TEST(VoiceLines, EveryVoiceOfTheManifestHasALineAndEveryLineAVoice) {
    // The set holds views, not copies; they point into the manifest's own names, which outlive the
    // test.
    std::set<std::string_view> voices;
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (hintStyle(entry) == "voice") {
            voices.insert(entry.name);
            EXPECT_NE(findVoiceLine(entry.name), nullptr) << entry.name;
        }
    }
    for (const VoiceLine& line : voiceLines()) {
        EXPECT_EQ(voices.count(line.file), 1u) << line.file << " is no voice of the manifest";
        EXPECT_FALSE(line.words.empty()) << line.file;
    }
}

TEST(SoundFamilies, FollowTheManifestsHints) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Sound && entry.kind != AssetKind::Music) {
            continue;
        }
        const std::optional<SoundFamily> family = familyOf(entry.name);
        // An ASSERT, since the family is dereferenced below and an empty optional must not be.
        ASSERT_TRUE(family) << entry.name;
        const std::string_view style = hintStyle(entry);
        // Any style other than voice or music counts as an effect, so a new kind of hint for an
        // effect needs no change here.
        const SoundFamily expected = style == "voice"   ? SoundFamily::Voice
                                     : style == "music" ? SoundFamily::Music
                                                        : SoundFamily::Effect;
        EXPECT_EQ(*family, expected) << entry.name << ": " << entry.hint;
    }
}

// ---- the pack's files ----

// The first four bytes of an MPEG audio frame: MPEG-1, Layer III, 44.1 kHz.
bool isMpeg1Layer3At44k(const std::string& bytes) {
    // Without the cast, a signed char holding 0xff would be -1 and would not equal 0xff.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xff) {
        return false;
    }
    const auto second = static_cast<unsigned char>(bytes[1]);
    const auto third = static_cast<unsigned char>(bytes[2]);
    // The mask drops the lowest bit, which only says whether a checksum follows, so 0xfa and 0xfb
    // both pass. The other bits are the rest of the sync word, MPEG-1 and Layer III. In the third
    // byte, bits 2 and 3 give the sample rate, with 0 for 44.1 kHz.
    return (second & 0xfe) == 0xfa && ((third >> 2) & 3) == 0;
}

TEST(SoundPackFiles, AreMp3DataThatTellsDecodersWhatToTrim) {
    // Phones and browsers pick their decoder by the bytes, the desktop mixer too (since music
    // is read by its bytes): MP3 data from the first byte plays under .mp3 and .m4a names
    // alike. The first frame is the encoder's tag with its delay and padding, which decoders
    // cut off so that loops stay loops.
    const fs::path pack = TUMBLEKIN_ASSET_DIR;
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Sound && entry.kind != AssetKind::Music) {
            continue;
        }
        const std::string bytes = readFile(pack / entry.name);
        EXPECT_TRUE(isMpeg1Layer3At44k(bytes)) << entry.name;
        // Only the start is searched, so that the same letters turning up by chance in later audio
        // data do not count. An empty file gives an empty piece and fails below without throwing.
        const std::string firstFrame = bytes.substr(0, 400);
        // Encoders write "Xing" for a variable bit rate and "Info" for a constant one; either will
        // do.
        EXPECT_TRUE(firstFrame.find("Xing") != std::string::npos ||
                    firstFrame.find("Info") != std::string::npos)
            << entry.name;
        EXPECT_NE(firstFrame.find("LAME"), std::string::npos) << entry.name;
    }
}

// Runs the generator as a program of its own and hands back its exit code and output. The art and
// the clock font are the same for each run; only the manifest, the output folder and the soundfont
// differ.
asset_tests::ProgramResult makeSounds(const fs::path& manifest, const fs::path& out,
                                      const fs::path& soundfont) {
    return asset_tests::runProgram(
        TUMBLEKIN_MAKE_ASSETS,
        {"--manifest", manifest.string(), "--out", out.string(), "--art", TUMBLEKIN_ART_DIR,
         "--clock-font", TUMBLEKIN_CLOCK_FONT, "--soundfont", soundfont.string()});
}

TEST(SoundPackGenerator, NamesTheSoundItHasNoRecipeForAndWritesTheRest) {
    const asset_tests::TempFolder work;
    const fs::path manifest = work.write("manifest.tsv", std::string(kManifestHeader) +
                                                             "\nMystery.m4a\tsound\t\t\tvoice\n"
                                                             "Clock_Tick.m4a\tsound\t\t\tclick\n");
    const auto result = makeSounds(manifest, work.path() / "out", TUMBLEKIN_SOUNDFONT);
    // One sound that cannot be made fails the whole run, even though the others are written, so a
    // build does not take an incomplete pack for a good one.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 2: Mystery.m4a: no voice line, effect or score"),
              std::string::npos)
        << result.output;
    // Nothing may be left under the failed name, not even an empty file that could pass for a
    // finished sound.
    EXPECT_FALSE(fs::exists(work.path() / "out" / "Mystery.m4a"));
    EXPECT_TRUE(isMpeg1Layer3At44k(readFile(work.path() / "out" / "Clock_Tick.m4a")));
}

TEST(SoundPackGenerator, WithoutItsSoundfontSaysSoAndWritesTheOtherSounds) {
    const asset_tests::TempFolder work;
    const fs::path manifest = work.write("manifest.tsv", std::string(kManifestHeader) +
                                                             "\nBG.mp3\tmusic\t\t\tmusic, loop\n"
                                                             "Wow.m4a\tsound\t\t\tvoice\n");
    // The folder is new and nothing writes none.sf2 into it, so the soundfont is certain to be
    // missing.
    const auto result = makeSounds(manifest, work.path() / "out", work.path() / "none.sf2");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 2: BG.mp3: cannot load the soundfont"), std::string::npos)
        << result.output;
    // The voice comes after the failed music in the manifest, so this also shows that the
    // generator carries on past an error.
    EXPECT_TRUE(isMpeg1Layer3At44k(readFile(work.path() / "out" / "Wow.m4a")));
}

}  // namespace
}  // namespace tumblekin
