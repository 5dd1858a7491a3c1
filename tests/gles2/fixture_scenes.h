#pragma once
// Small scenes that every renderer must draw alike: turned, mirrored, tinted and skewed
// pictures, both kinds of progress timer at a few percentages, labels, particle bursts and each
// blend mode, on a 200 x 150 canvas. The pictures are asymmetric, so a wrong turn or mirror
// shows; the backdrops are coloured, so a wrong blend shows.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace gles2_testing {

inline constexpr engine::Size kCanvas{200, 150};

struct FixtureScene {
    std::string name;
    engine::DrawList list;
};

// Writes the fixture pictures into `folder` and builds the scenes that show them.
std::vector<FixtureScene> fixtureScenes(const std::filesystem::path& folder);

// How a drawing of a scene differs from a reference drawing, away from the reference's edges:
// a pixel counts only where the reference is flat (no channel varies by more than 40 within two
// pixels of it), so edges rasterised a pixel or two apart and filtered differently pass, while a
// wrong turn, mirror, colour, opacity or blend shows in the flat insides of what is drawn.
struct Difference {
    int compared = 0;   // flat pixels of the reference
    int differing = 0;  // of those, the ones whose colour differs by more than the tolerance
    int worst = 0;      // the largest channel difference among them
};
Difference compareImages(const engine::Image& reference, const engine::Image& other,
                         int tolerance = 48);

// Writes the two drawings side by side as a PNG (to look at a failure).
void writeSideBySide(const engine::Image& a, const engine::Image& b,
                     const std::filesystem::path& file);

}  // namespace gles2_testing
