// What every voice file of the pack says, and how: the file names are the game's, misspellings
// included ("Excelent.m4a" says "Excellent!"), so the words come from a table, not the name.
#pragma once

#include <span>
#include <string_view>

namespace tumblekin::sound {

// How a line is spoken.
enum class Delivery {
    Cheer,   // praise: brighter and a little quicker
    Prompt,  // an instruction or a welcome: calm and clear
    Name,    // the name of an activity, a food, a fruit
    Count,   // the countdown: short and crisp
};

struct VoiceLine {
    std::string_view file;
    std::string_view words;
    Delivery delivery;
};

// Every voice line of the game, in the manifest's order.
std::span<const VoiceLine> voiceLines();

// The line of that file name, or null.
const VoiceLine* findVoiceLine(std::string_view file);

struct DeliveryStyle {
    double speed;      // the synthesiser's speaking rate (1 as it speaks by itself)
    double semitones;  // how far the voice is raised, pitch and timbre together
};
DeliveryStyle styleOf(Delivery delivery);

}  // namespace tumblekin::sound
