// A score turned into timed instructions for the synthesiser: notes on and off, pitch bends and
// controller changes, per channel, at sample positions.
#pragma once

#include <string>
#include <vector>

#include "scores.h"

namespace tumblekin::sound {

struct SynthEvent {
    enum class Kind { Program, Control, NoteOn, NoteOff, Bend };
    std::size_t at = 0;  // sample position
    Kind kind = Kind::NoteOn;
    int channel = 0;
    int number = 0;  // program, controller, pitch, or the bend (8192 centre)
    int value = 0;   // controller value or velocity
};

struct ScoreEvents {
    std::vector<SynthEvent> events;  // in time order
    std::size_t length = 0;          // samples of the score's bars
    std::string error;               // empty when every part reads well
};

// The events of `passes` plays of the score one after the other (a loop is rendered twice and
// its second pass kept, so it starts with the tail of its own end).
ScoreEvents scoreEvents(const Score& score, int passes);

}  // namespace tumblekin::sound
