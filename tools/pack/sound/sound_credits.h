// What the pack's sounds owe to others: the speech voice and the soundfont, each with the
// package it came from and its licence, for the pack's credits file ("Sounds").
#pragma once

#include <span>
#include <string_view>

namespace tumblekin::sound {

struct SoundCredit {
    std::string_view source;   // who made it, the package it came from, its version
    std::string_view taken;    // what the pack took, and how it changed it
    std::string_view licence;  // the licence's full text
};

inline constexpr std::string_view kSoundCreditsSection = "Sounds";

std::span<const SoundCredit> soundCredits();

}  // namespace tumblekin::sound
