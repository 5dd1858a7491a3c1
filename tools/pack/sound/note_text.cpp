/*
 * Reads the small text notations for melodies and chords into lists timed in beats. Both readers
 * split the text at white space and walk the words with a running position, while "|" closes a
 * bar. Letters and accidentals go through semitoneOf() in both, so notes and chord roots are spelt
 * alike. Reading stops at the first mistake and puts a message in error; what was read before it
 * stays in the result, so check error before using the rest.
 */
#include "note_text.h"

#include <array>
#include <charconv>
#include <sstream>

namespace tumblekin::sound {
namespace {

// The words are views into the text, not copies, and hold only as long as the text does. The last
// word has no blank after it, so its end is capped at the text's size.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1x" is refused rather than read as 1, and so is an
    // empty text.
    if (problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "1", "0.5", "1/3"
std::optional<double> lengthOf(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return number(text);
    }
    // "1/3" gives 0.333, while "1/0" and "1/2/3" are refused, the latter because "2/3" is not a
    // plain number.
    const auto over = number(text.substr(0, slash)), under = number(text.substr(slash + 1));
    if (!over || !under || *under == 0) {
        return std::nullopt;
    }
    return *over / *under;
}

// The semitone of a letter and its sharp or flat above C ("F#" 6, "Cb" -1), and how many
// characters it took.
std::optional<std::pair<int, std::size_t>> semitoneOf(std::string_view text) {
    constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kLetters[static_cast<std::size_t>(text[0] - 'A')];
    std::size_t used = 1;
    // At most one sharp or flat is taken. In "F##" the second "#" is left over, and the callers
    // refuse it as part of an octave or a chord quality.
    if (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        semitone += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return std::pair{semitone, used};
}

std::string problem(std::string_view what, std::string_view word) {
    return std::string(what) + " '" + std::string(word) + "'";
}

}  // namespace

// C4 gives 12 * (4 + 1) + 0 = 60 and A4 gives 69. The octave belongs to the letter, not to the
// sounding pitch, so Cb4 is 59, just below C4. A name without an octave is refused.
std::optional<int> pitchOf(std::string_view name) {
    const auto semitone = semitoneOf(name);
    if (!semitone) {
        return std::nullopt;
    }
    const std::string_view octave = name.substr(semitone->second);
    int value = 0;
    const auto [end, error] = std::from_chars(octave.data(), octave.data() + octave.size(), value);
    if (octave.empty() || error != std::errc() || end != octave.data() + octave.size()) {
        return std::nullopt;
    }
    return 12 * (value + 1) + semitone->first;
}

NoteText readNotes(std::string_view text) {
    NoteText read;
    // The length carries over from word to word, even across a bar line, until another is given:
    // in "C4:1/2 D4 | E4" all three notes last half a beat and start at 0, 0.5 and 1.
    double beat = 0, length = 1, barStart = 0;
    for (const std::string_view word : words(text)) {
        if (word == "|") {
            // Records how many beats the bar really held. A last bar without a closing "|" adds no
            // entry.
            read.bars.push_back(beat - barStart);
            barStart = beat;
            continue;
        }
        const std::size_t colon = word.find(':');
        if (colon != std::string_view::npos) {
            const auto given = lengthOf(word.substr(colon + 1));
            if (!given || *given <= 0) {
                read.error = problem("bad length in", word);
                return read;
            }
            length = *given;
        }
        const std::string_view pitches = word.substr(0, colon);
        // A rest adds no note but still moves the beat on, and may set the length, as in "r:2".
        if (pitches != "r") {
            std::size_t at = 0;
            // Notes joined by "+" start together. The test is <= so that an empty name is looked
            // at too: "C4+" or a bare ":1" is an error instead of passing unnoticed.
            while (at <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', at), pitches.size());
                const auto pitch = pitchOf(pitches.substr(at, plus - at));
                if (!pitch) {
                    read.error = problem("bad note in", word);
                    return read;
                }
                read.notes.push_back({beat, length, *pitch});
                at = plus + 1;
            }
        }
        beat += length;
    }
    return read;
}

ChordText readChords(std::string_view text, double beatsPerBar) {
    ChordText read;
    std::vector<std::string_view> bar;
    double barStart = 0;
    // Shares the bar's beats equally among its chords: "C Am" in a bar of 4 gives C at beat 0 and
    // Am at beat 2, each 2 long. The bar must hold at least one chord, as its count is the
    // divisor.
    auto closeBar = [&] {
        const double share = beatsPerBar / static_cast<double>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            const std::string_view symbol = bar[i];
            const auto root = semitoneOf(symbol);
            const std::string_view quality = root ? symbol.substr(root->second) : symbol;
            std::vector<int> tones;
            if (quality.empty()) {
                tones = {0, 4, 7};
            } else if (quality == "m") {
                tones = {0, 3, 7};
            } else if (quality == "7") {
                tones = {0, 4, 7, 10};
            } else if (quality == "m7") {
                tones = {0, 3, 7, 10};
            }
            // An unknown quality leaves the tones empty, so this one test catches a bad root and a
            // bad ending alike.
            if (!root || tones.empty()) {
                read.error = problem("bad chord", symbol);
                return false;
            }
            // Adding 12 before the remainder keeps the root within 0 to 11: Cb comes as -1 and
            // becomes 11, B# comes as 12 and becomes 0.
            read.chords.push_back(
                {barStart + share * static_cast<double>(i), share, (root->first + 12) % 12, tones});
        }
        barStart += beatsPerBar;
        ++read.bars;
        bar.clear();
        return true;
    };
    for (const std::string_view word : words(text)) {
        if (word != "|") {
            // This catches a "|" at the very start as well as two in a row.
            bar.push_back(word);
        } else if (bar.empty()) {
            read.error = "an empty bar";
            return read;
        } else if (!closeBar()) {
            return read;
        }
    }
    // The last bar may do without its "|". Its result can be ignored here, since a failure is
    // already in read.error.
    if (!bar.empty()) {
        closeBar();
    }
    return read;
}

}  // namespace tumblekin::sound
