/*
 * Measures lengths and boxes in device pixels by sending user-space vectors and corners through
 * the context's current matrix.
 */
#include "device.h"

#include <algorithm>
#include <cmath>

namespace tumblekin::pack {

double deviceScale(cairo_t* cr) {
    // A distance ignores translation, and hypot keeps the result independent of rotation.
    double x = 1, y = 0;
    cairo_user_to_device_distance(cr, &x, &y);
    return std::hypot(x, y);
}

Rect deviceBounds(cairo_t* cr, Rect user) {
    // Under rotation any corner can become an extreme, so all four are transformed.
    double corners[4][2] = {{user.x, user.y},
                            {user.right(), user.y},
                            {user.x, user.bottom()},
                            {user.right(), user.bottom()}};
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (auto& corner : corners) {
        cairo_user_to_device(cr, &corner[0], &corner[1]);
        left = std::min(left, corner[0]);
        top = std::min(top, corner[1]);
        right = std::max(right, corner[0]);
        bottom = std::max(bottom, corner[1]);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace tumblekin::pack
