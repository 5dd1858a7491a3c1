#pragma once
// What a care scene gives for a dish eaten, a juice drunk or a treatment given: 20 health, never
// past 100, shown by the health bar climbing in 0.3 s, with the heart chime and a burst of
// hearts where the scene has them. Above 90 the character is full: the health bar pulses and the
// buttons that would give more are switched off and dimmed.

#include <span>

#include "Classes/shell/game_state.h"
#include "Classes/widgets/activity_chrome.h"
#include "Classes/widgets/image_button.h"
#include "engine/nodes/node.h"
#include "engine/nodes/particle_system.h"

namespace tumblekin {

inline constexpr float kRewardHealth = 20;
inline constexpr float kMostHealth = kGaugeMost;
inline constexpr float kFullHealth = 90;  // above this the character is full
inline constexpr float kRewardBarTime = 0.3f;
inline constexpr int kHeartsZ = 500;
inline constexpr std::uint8_t kDimmedOpacity = 150;
// The health bar pulses to these times its size: right after a reward, and from the check that
// watches for a full character every frame.
inline constexpr float kRewardPulse = 1.2f;
inline constexpr float kFullPulse = 1.1f;

// The reward chime and a burst of hearts at the centre of the window, over everything; the
// hearts go once they have all faded.
engine::ParticleSystem* HeartBurstCreate(engine::Node& scene);

// Adds 20 to health_value, at most up to 100, and the health bar climbs to it in 0.3 s.
// Returns whether the character is now full.
bool giveHealth(GaugeBars& bars);

bool isFullHealth();

// The health bar pulses to `times` for ever; the buttons' menus are disabled and the buttons
// dimmed to opacity 150.
void showFullHealth(GaugeBars& bars, std::span<const ImageButton> buttons, float times);

}  // namespace tumblekin
