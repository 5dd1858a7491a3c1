#pragma once
// The stage the care scenes share: the side panel that slides in from the left with its buttons
// on it, and the table the character stands behind.

#include <string>

#include "Classes/widgets/activity_chrome.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

inline constexpr float kPanelSlideTime = 1.0f;
inline constexpr engine::Vec2 kPanelStart{-400, 0};

class CareCharacter;

// An x on the panel side of the feeding and juice scenes, less the wide-screen margin I5_Width.
float lessInset(float x);

// What every care scene stands in: the background, the sliding side panel with its picture, the
// character and the table in front of it.
struct CareScenery {
    engine::Sprite* background = nullptr;
    engine::Layer* panel = nullptr;
    engine::Sprite* table = nullptr;
};

// Adds, in this order: the background, the spoken greeting (none when null), the sliding panel,
// the character with its mouth at `mouth`, the table and the side panel picture (its x less
// I5_Width where `shiftedPanel`).
CareScenery CareSceneryCreate(engine::Layer& scene, CareCharacter& character, engine::Vec2 mouth,
                              const char* greeting, bool shiftedPanel);

// A canvas-sized layer that starts at (-400, 0) window points and slides to (0, 0) in 1 s with
// back-out easing; the side panel and its buttons ride on it.
engine::Layer* addSlidingPanel(engine::Node& scene);
// The side panel picture at (112, 372) in the panel layer; `shifted` takes I5_Width off its x.
engine::Sprite* addSidePanel(engine::Layer& panel, bool shifted);
// The table at (632, 237), hanging from its top edge.
engine::Sprite* addTable(engine::Node& scene);

// A bar that fills from the bottom up as its percentage grows (milk, juice, water in a glass),
// at the design factors.
engine::ProgressTimer* addFillingBar(engine::Node& parent, const std::string& image,
                                     engine::Vec2 at, int z = 0);

}  // namespace tumblekin
