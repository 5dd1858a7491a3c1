#include "desktop/canvas_box.h"

#include <algorithm>
#include <cmath>

namespace tumblekin::desktop {

engine::Rect canvasBox(engine::Size window, engine::Size shape) {
    if (window.width <= 0 || window.height <= 0 || shape.width <= 0 || shape.height <= 0)
        return {};
    const float scale = std::min(window.width / shape.width, window.height / shape.height);
    // Whole pixels, so the bars are sharp; a side that fits already keeps its length exactly.
    const float width = std::min(window.width, std::round(shape.width * scale));
    const float height = std::min(window.height, std::round(shape.height * scale));
    return {{std::floor((window.width - width) / 2), std::floor((window.height - height) / 2)},
            {width, height}};
}

}  // namespace tumblekin::desktop
