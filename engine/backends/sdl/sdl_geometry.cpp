#include "engine/backends/sdl/sdl_geometry.h"

#include <cmath>

namespace engine::sdl {

std::optional<RotatedCopy> placeRotatedCopy(const Affine& m, Size image) {
    // The image's x axis goes to (a, b), its y axis to (c, d); with no skew the second is the
    // first turned a quarter, up to its length and a mirror.
    float lengthX = std::hypot(m.a, m.b);
    if (lengthX <= 0 || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    double theta = std::atan2(m.b, m.a);
    float cosT = static_cast<float>(std::cos(theta));
    float sinT = static_cast<float>(std::sin(theta));
    float alongY = -sinT * m.c + cosT * m.d;  // the y axis turned back by theta
    if (alongY == 0)
        return std::nullopt;

    RotatedCopy copy;
    copy.width = lengthX * image.width;
    copy.height = std::fabs(alongY) * image.height;
    Vec2 centre = m.apply({image.width / 2, image.height / 2});
    copy.x = centre.x - copy.width / 2;
    copy.y = centre.y - copy.height / 2;
    copy.angle = theta * 180.0 / 3.14159265358979323846;
    copy.flipVertical = alongY < 0;
    return copy;
}

}  // namespace engine::sdl
