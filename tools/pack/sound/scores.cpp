#include "scores.h"

#include <algorithm>

namespace tumblekin::sound {
namespace {

// General MIDI programs (0-based) the music uses.
constexpr int kGlockenspiel = 9, kMusicBox = 10, kMarimba = 12, kXylophone = 13;
constexpr int kNylonGuitar = 24, kAcousticBass = 32, kPizzicato = 45, kTimpani = 47;
constexpr int kTrumpet = 56, kTrombone = 57, kBrass = 61, kFlute = 73;

std::vector<Score> makeScores() {
    return {
        // A bouncy sixteen bars in C: a marimba tune, a flute joining it for the second half,
        // guitar on the off-beats, a walking root-and-fifth bass and light percussion. The
        // last bar turns round to the first.
        {"BG.mp3",
         120,
         4,
         16,
         true,
         "C | Am | F | G | C | Am | Dm G | C | F | G | Em | Am | F | G | Dm G7 | C G7",
         {
             {PartKind::Notes, kMarimba,
              "G4:0.5 C5 E5 G5 E5:1 C5 | A4:0.5 C5 E5 A5 G5:1 E5 | F4:0.5 A4 C5 F5 E5 D5 C5:1 | "
              "D5:1 G4 B4 D5 | E5:0.5 D5 C5 D5 E5:1 G5 | A5:1 G5:0.5 E5 C5:1 A4 | "
              "D5:0.5 F5 A5:1 G5:0.5 F5 E5 D5 | C5:1.5 E5:0.5 C5:2 | "
              "A5:1.5 G5:0.5 F5:1 A5 | G5:1.5 F5:0.5 E5:1 D5 | E5:0.5 G5 B5:1 A5:0.5 G5 E5:1 | "
              "A5:1 C6 A5 E5 | F5:0.5 G5 A5 F5 C6:1 A5 | B5:0.5 A5 G5 F5 D5:2 | "
              "F5:1 E5 D5 B4 | C5:2 r:1 G4:1 |",
              1, 96, 0.85, 100, 54, 40},
             {PartKind::Notes, kFlute,
              "r:4 | r | r | r | r | r | r | r | "
              "A5:1.5 G5:0.5 F5:1 A5 | G5:1.5 F5:0.5 E5:1 D5 | E5:0.5 G5 B5:1 A5:0.5 G5 E5:1 | "
              "A5:1 C6 A5 E5 | F5:0.5 G5 A5 F5 C6:1 A5 | B5:0.5 A5 G5 F5 D5:2 | "
              "F5:1 E5 D5 B4 | C5:2 r:2 |",
              1, 64, 0.95, 80, 74, 60},
             {PartKind::Chords, kNylonGuitar, ".x.x.x.x", 1, 62, 0.7, 90, 80, 40},
             {PartKind::Bass, kAcousticBass, "R-F-R-F-", 1, 92, 0.85, 105, 64, 20},
             {PartKind::Drums, 0, "C2:1 r C2 r |", 16, 70, 0.5, 100, 64, 20},
             {PartKind::Drums, 0, "r:1 C#2 r C#2 |", 16, 50, 0.5, 90, 70, 30},
             {PartKind::Drums, 0, "A#4:0.5 A#4 A#4 A#4 A#4 A#4 A#4 A#4 |", 16, 38, 0.5, 80, 44, 30},
         }},
        // The title screen: a xylophone run up to a bright chord with a glockenspiel on top.
        {"Title.m4a",
         150,
         4,
         1,
         false,
         "",
         {
             {PartKind::Notes, kXylophone, "C5:0.25 D5 E5 G5 A5 C6 D6 E6 G6:0.5 C7:1.5 |", 1, 100,
              0.9, 110, 64, 40},
             {PartKind::Notes, kPizzicato, "r:2.5 C4+G4+E5:1.5 |", 1, 100, 0.9, 110, 64, 40},
             {PartKind::Notes, kGlockenspiel, "r:2.5 G6+C7:1.5 |", 1, 80, 1.0, 90, 64, 60},
             {PartKind::Drums, 0, "r:2.5 C2+C#3:1.5 |", 1, 70, 0.5, 90, 64, 40},
         }},
        // A finished workout: "ta-ta-ta taa, ta-ta taaa" on trumpets over brass and timpani.
        {"Level_complete_Star Screen.m4a",
         112,
         5,
         1,
         false,
         "",
         {
             {PartKind::Notes, kTrumpet, "G4:1/3 G4 G4 C5:1 E5:1/2 D5 E5:2 |", 1, 110, 0.92, 110,
              58, 40},
             {PartKind::Notes, kBrass, "r:1 C4+E4+G4:2 C4+E4+G4+C5:2 |", 1, 90, 0.95, 95, 72, 40},
             {PartKind::Notes, kTimpani, "G2:1/3 G2 G2 C3:1 r:1 C3:2 |", 1, 100, 0.95, 100, 64, 30},
             {PartKind::Drums, 0, "r:3 C#3:2 |", 1, 80, 1.0, 90, 64, 40},
         }},
        // A lost game: the sad trombone, four falling notes, the last one wobbling.
        {"Level_Fail.m4a",
         120,
         6,
         1,
         false,
         "",
         {
             {PartKind::Notes, kTrombone, "Bb3:1 A3 Ab3 G3:3 |", 1, 100, 0.9, 110, 64, 30, 40,
              true},
         }},
        // A reward for looking after the character: a music box rising to a high C.
        {"Level Complete_Heart_partical.m4a",
         120,
         2,
         1,
         false,
         "",
         {
             {PartKind::Notes, kMusicBox, "C6:0.25 E6 G6 C7:1.25 |", 1, 100, 1.0, 110, 64, 50},
             {PartKind::Notes, kGlockenspiel, "r:0.75 C7:1.25 |", 1, 60, 1.0, 80, 64, 60},
         }},
    };
}

}  // namespace

std::span<const Score> scores() {
    static const std::vector<Score> all = makeScores();
    return all;
}

const Score* findScore(std::string_view file) {
    const auto all = scores();
    const auto found =
        std::find_if(all.begin(), all.end(), [file](const Score& s) { return s.file == file; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace tumblekin::sound
