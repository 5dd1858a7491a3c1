#pragma once
// The scales the pack's pictures are drawn at (image pixels per design point), where each lives
// in an asset folder, and the scale a host picks for its surface. Plain values, so that the
// pack's generator and its checker share them with the engine.

#include <string>

namespace engine {

// 1: the pictures of the asset folder itself; 2: the same pictures at twice the resolution.
inline constexpr int kPictureScales[] = {1, 2};
inline constexpr int kLargestPictureScale = 2;

// Whether the pack is drawn at that scale.
inline constexpr bool isPictureScale(int scale) {
    for (int known : kPictureScales) {
        if (known == scale)
            return true;
    }
    return false;
}

// The folder of the pictures at a scale, within the asset folder: "" for 1, "2x" for 2.
inline std::string pictureFolder(int scale) {
    return scale <= 1 ? std::string() : std::to_string(scale) + "x";
}

// The picture scale for a surface that shows `pixelsPerPoint` pixels for each design point: the
// 2x pictures once a 1x picture would be stretched by more than a quarter (a 1440 x 1080 window,
// most phones, a screen of twice the density), else 1x.
inline int pictureScaleFor(float pixelsPerPoint) {
    return pixelsPerPoint > 1.25f ? 2 : 1;
}

}  // namespace engine
