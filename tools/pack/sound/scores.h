// The music of the pack written as notes: the background loop and the jingles, each for a few
// General MIDI instruments, rendered by the soundfont synthesiser.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tumblekin::sound {

enum class PartKind {
    Notes,   // the text is notes (note_text.h)
    Drums,   // notes on the drum channel: C2 kick, C#2 side stick, C#3 crash, A#4 maracas...
    Chords,  // a rhythm over the score's chords: 'x' plays the chord
    Bass,    // a rhythm over the score's chords: 'R' the root, 'F' the fifth, 'O' the octave
};

struct Part {
    PartKind kind;
    int program;            // General MIDI program, 0 the grand piano (not used for drums)
    std::string_view text;  // notes, or a rhythm of eighths: '.' rest, '-' holds the last
    int repeat = 1;         // the text played this many times in a row
    int velocity = 90;
    double articulation = 0.9;   // the part of its length a note sounds
    int volume = 100;            // channel volume, 0..127
    int pan = 64;                // 0 left, 64 centre, 127 right
    int reverb = 40;             // reverb send, 0..127
    double droopCents = 0;       // every note slides this far down over its length
    bool vibratoOnLast = false;  // the last note swells into a vibrato
};

struct Score {
    std::string_view file;
    double bpm;
    int beatsPerBar;
    int bars;                 // a loop repeats after exactly this many bars
    bool loops;               // the background music: seamless; the jingles ring out and end
    std::string_view chords;  // for Chords and Bass parts
    std::vector<Part> parts;
};

// Every piece of music of the pack.
std::span<const Score> scores();

// The score of that file name, or null.
const Score* findScore(std::string_view file);

}  // namespace tumblekin::sound
