// One picture to draw: the manifest row, its size in design points, and what its file name and
// hint say (the numbers in the name, the frame of an animation).
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "kit/paths.h"
#include "kit/studio.h"
#include "manifest.h"

namespace tumblekin::pack {

struct PictureRequest {
    const ManifestEntry& entry;
    std::vector<int> numbers;  // the numbers the pattern's '#' matched, in order
    int frame = 1;             // from "frame N of M" in the hint, else 1 of 1
    int frames = 1;

    double width() const { return entry.width; }
    double height() const { return entry.height; }
    Rect box() const { return {0, 0, width(), height()}; }
    // The first number of the name (1 when the pattern had none).
    int number() const { return numbers.empty() ? 1 : numbers.front(); }
    // Where in its animation the frame is: 0 for the first frame, 1 for the last.
    double progress() const { return frames > 1 ? (frame - 1.0) / (frames - 1.0) : 0.0; }
};

// Draws one picture on a context in design points (the context is already scaled for the
// pack's resolution): its canvas is request.box(), transparent at the start.
using DrawPicture = void (*)(cairo_t* cr, Studio& studio, const PictureRequest& request);

}  // namespace tumblekin::pack
