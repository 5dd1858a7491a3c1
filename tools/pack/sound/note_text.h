// Music written as text, read into notes.
//
// Notes: a note name with its octave ("C5", "F#4", "Bb3"; middle C is C4), several joined by
// '+' for a chord ("C4+E4+G4"), or "r" for a rest, each optionally followed by ':' and its
// length in beats ("E5:0.5", "G4:1/3"); a note without a length keeps the one before. A '|'
// closes a bar.
//
// Chords: chord symbols with '|' between bars ("C | Am | Dm G | G7"); two chords in a bar share
// it equally. Symbols: a root ("C", "F#", "Bb") with nothing (major), "m", "7" or "m7".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblekin::sound {

struct Note {
    double beat = 0;   // start, in beats from the beginning
    double beats = 0;  // length
    int pitch = 0;     // MIDI note number
};

struct NoteText {
    std::vector<Note> notes;
    std::vector<double> bars;  // the length of every closed bar, in beats
    std::string error;         // empty when the text reads well
};

NoteText readNotes(std::string_view text);

// The MIDI number of a note name ("A4" is 69), or nothing.
std::optional<int> pitchOf(std::string_view name);

struct Chord {
    double beat = 0, beats = 0;
    int root = 0;            // pitch class, 0 for C
    std::vector<int> tones;  // pitch classes above the root, 0 included
};

struct ChordText {
    std::vector<Chord> chords;
    int bars = 0;
    std::string error;
};

ChordText readChords(std::string_view text, double beatsPerBar);

}  // namespace tumblekin::sound
