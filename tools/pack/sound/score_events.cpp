/*
 * Turns a score into one time-ordered list of synthesiser events. Each part first becomes plain
 * notes, either read straight from its text or made by laying its rhythm over the score's chords.
 * EventWriter then turns those notes into on, off, bend and controller events at sample positions,
 * once for every pass, and a final sort merges the parts. The first part that fails to read ends
 * the work, and the result carries only its error, prefixed with the score's file name.
 */
#include "score_events.h"

#include <algorithm>
#include <cmath>

#include "note_text.h"
#include "wave.h"

namespace tumblekin::sound {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kBendCentre = 8192;
constexpr double kBendRangeCents = 200;  // the synthesiser's default: two semitones each way
constexpr double kBendStep = 0.01;       // seconds between the steps of a slide
constexpr double kRhythmStep = 0.5;      // a rhythm letter is an eighth

// Controllers of General MIDI.
constexpr int kModulation = 1, kVolume = 7, kPan = 10, kReverb = 91;

struct PartNotes {
    std::vector<Note> notes;
    std::string error;
};

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
        all += ' ';
    }
    return all;
}

// The lowest pitch at or above `floor` with the pitch class.
int placeAbove(int pitchClass, int floor) {
    // The remainder of a negative number is negative in C++, hence the + 12 and the second % 12.
    // For C above G3: 55 % 12 is 7, 0 - 7 is -7, plus 12 is 5, so the pitch is 60.
    return floor + ((pitchClass - floor % 12) % 12 + 12) % 12;
}

PartNotes writtenNotes(const Score& score, const Part& part) {
    NoteText read = readNotes(repeated(part.text, part.repeat));
    if (!read.error.empty()) {
        return {{}, read.error};
    }
    for (const double bar : read.bars) {
        // Lengths such as 1/3 have no exact binary form, so their sum is compared with a
        // tolerance.
        if (std::abs(bar - score.beatsPerBar) > 1e-9) {
            return {{}, "a bar of " + std::to_string(bar) + " beats"};
        }
    }
    // The bars are counted after repeating: a one-bar drum pattern needs a repeat of 16 in a score
    // of 16 bars.
    if (static_cast<int>(read.bars.size()) != score.bars) {
        return {{}, std::to_string(read.bars.size()) + " bars"};
    }
    return {std::move(read.notes), ""};
}

// Chords placed from G3 up, close together; the bass from E2 up.
std::vector<int> pitchesFor(const Chord& chord, char letter, PartKind kind) {
    if (kind == PartKind::Chords) {
        std::vector<int> pitches;
        for (const int tone : chord.tones) {
            pitches.push_back(placeAbove(chord.root + tone, 55));
        }
        return pitches;
    }
    const int root = placeAbove(chord.root, 40);
    switch (letter) {
        case 'R':
            return {root};
        case 'F':
            return {root + 7};
        case 'O':
            return {root + 12};
        default:
            return {};
    }
}

// The rhythm starts afresh at every chord and wraps round within it; the text must hold at least
// one letter. "R-F-R-F-" over a chord of two beats takes four steps: the root for one beat, then
// the fifth for one.
PartNotes rhythmNotes(const Score& score, const Part& part) {
    const ChordText chords = readChords(score.chords, score.beatsPerBar);
    if (!chords.error.empty()) {
        return {{}, chords.error};
    }
    if (chords.bars != score.bars) {
        return {{}, std::to_string(chords.bars) + " bars of chords"};
    }
    PartNotes out;
    for (const Chord& chord : chords.chords) {
        const auto steps = static_cast<std::size_t>(std::lround(chord.beats / kRhythmStep));
        for (std::size_t step = 0; step < steps; ++step) {
            const char letter = part.text[step % part.text.size()];
            if (letter == '.' || letter == '-') {
                continue;
            }
            std::size_t held = 1;
            // A hold ends with its chord, so no note sounds on into the next harmony.
            while (step + held < steps && part.text[(step + held) % part.text.size()] == '-') {
                ++held;
            }
            const std::vector<int> pitches = pitchesFor(chord, letter, part.kind);
            // No pitches means a bass letter other than R, F or O; a Chords part takes any letter
            // as a strike.
            if (pitches.empty()) {
                return {{}, std::string("a rhythm letter '") + letter + "'"};
            }
            for (const int pitch : pitches) {
                out.notes.push_back({chord.beat + static_cast<double>(step) * kRhythmStep,
                                     static_cast<double>(held) * kRhythmStep, pitch});
            }
        }
    }
    return out;
}

PartNotes notesOf(const Score& score, const Part& part) {
    switch (part.kind) {
        case PartKind::Notes:
        case PartKind::Drums:
            return writtenNotes(score, part);
        case PartKind::Chords:
        case PartKind::Bass:
            return rhythmNotes(score, part);
    }
    return {};
}

int bendFor(double cents) {
    // 40 cents down is 8192 - 1638.4, rounded to 6554. The full 200 up would give 16384, one more
    // than the 14 bits of a bend can hold, so it is clamped to 16383.
    return std::clamp(
        static_cast<int>(std::lround(kBendCentre + kBendCentre * cents / kBendRangeCents)), 0,
        2 * kBendCentre - 1);
}

// Where events at the same moment go: a note ends before the same note is struck again, and
// a channel is set up before its notes.
int orderOf(SynthEvent::Kind kind) {
    switch (kind) {
        case SynthEvent::Kind::NoteOff:
            return 0;
        case SynthEvent::Kind::Program:
            return 1;
        case SynthEvent::Kind::Control:
            return 2;
        case SynthEvent::Kind::Bend:
            return 3;
        case SynthEvent::Kind::NoteOn:
            return 4;
    }
    return 5;
}

class EventWriter {
  public:
    explicit EventWriter(double bpm) : secondsPerBeat_(60.0 / bpm) {}
    std::size_t sampleAt(double beat) const { return samplesIn(beat * secondsPerBeat_); }
    void add(double beat, SynthEvent::Kind kind, int channel, int number, int value = 0) {
        events.push_back({sampleAt(beat), kind, channel, number, value});
    }
    void addNote(const Part& part, int channel, const Note& note, double offset, bool last) {
        const double start = offset + note.beat;
        const double end = start + note.beats * part.articulation;
        if (part.droopCents != 0) {
            // A bend acts on the whole channel and lasts, so each note first undoes the slide of
            // the one before.
            add(start, SynthEvent::Kind::Bend, channel, kBendCentre);
            const double step = kBendStep / secondsPerBeat_;
            for (double beat = start + step; beat < end; beat += step) {
                // Squared progress makes the slide slow at first: with 40 cents, halfway through
                // it is down 10.
                const double progress = (beat - start) / (end - start);
                add(beat, SynthEvent::Kind::Bend, channel,
                    bendFor(-part.droopCents * progress * progress));
            }
        }
        if (part.vibratoOnLast) {
            // The depth is cleared on every note, or the vibrato that ends one pass would carry
            // over into the next.
            add(start, SynthEvent::Kind::Control, channel, kModulation, 0);
            if (last) {
                const double step = kBendStep / secondsPerBeat_;
                for (double beat = start + step; beat < end; beat += step) {
                    const double progress = std::min(1.0, 2.0 * (beat - start) / (end - start));
                    add(beat, SynthEvent::Kind::Control, channel, kModulation,
                        static_cast<int>(std::lround(110 * progress)));
                }
            }
        }
        add(start, SynthEvent::Kind::NoteOn, channel, note.pitch, part.velocity);
        add(end, SynthEvent::Kind::NoteOff, channel, note.pitch);
    }

    std::vector<SynthEvent> events;

  private:
    double secondsPerBeat_;
};

}  // namespace

ScoreEvents scoreEvents(const Score& score, int passes) {
    EventWriter writer(score.bpm);
    // Passes are spaced by the written bars, not by where the last note stops, so the beat runs on
    // unbroken: 16 bars of 4 put the second pass at beat 64.
    const double beats = static_cast<double>(score.bars) * score.beatsPerBar;
    int nextChannel = 0;
    for (const Part& part : score.parts) {
        const bool drums = part.kind == PartKind::Drums;
        if (!drums && nextChannel == kDrumChannel) {
            ++nextChannel;
        }
        // Drum parts share one channel; each of the others gets its own, stepping over the drums'
        // number.
        const int channel = drums ? kDrumChannel : nextChannel++;
        PartNotes notes = notesOf(score, part);
        if (!notes.error.empty()) {
            return {{}, 0, std::string(score.file) + ": " + notes.error};
        }
        if (!drums) {
            writer.add(0, SynthEvent::Kind::Program, channel, part.program);
        }
        writer.add(0, SynthEvent::Kind::Control, channel, kVolume, part.volume);
        writer.add(0, SynthEvent::Kind::Control, channel, kPan, part.pan);
        writer.add(0, SynthEvent::Kind::Control, channel, kReverb, part.reverb);
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t i = 0; i < notes.notes.size(); ++i) {
                writer.addNote(part, channel, notes.notes[i], pass * beats,
                               i + 1 == notes.notes.size());
            }
        }
    }
    std::stable_sort(writer.events.begin(), writer.events.end(),
                     [](const SynthEvent& a, const SynthEvent& b) {
                         return a.at != b.at ? a.at < b.at : orderOf(a.kind) < orderOf(b.kind);
                     });
    // The length is that of a single pass, however many were written.
    return {std::move(writer.events), writer.sampleAt(beats), ""};
}

}  // namespace tumblekin::sound
