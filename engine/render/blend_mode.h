#pragma once
// Particle files and sprites carry OpenGL blend factors; every renderer draws them as one of
// three ways of laying colour on what is already there.

#include "engine/math.h"

namespace engine {

// GL enum values as particle files store them.
inline constexpr int kGlZero = 0;
inline constexpr int kGlOne = 1;
inline constexpr int kGlDstColor = 774;
inline constexpr int kGlSrcAlpha = 770;
inline constexpr int kGlOneMinusSrcAlpha = 771;

enum class BlendMode {
    Alpha,     // over what is there, by the picture's alpha
    Add,       // light added: colour times alpha, plus what is there
    Multiply,  // what is there times the colour
};

// (source alpha, one) and (one, one) add light; (destination colour, zero) multiplies; every
// other pair, premultiplied (one, one minus source alpha) included, blends by alpha, since our
// textures are not premultiplied.
inline BlendMode blendModeOf(BlendFunc f) {
    if (f.dst == kGlOne && (f.src == kGlSrcAlpha || f.src == kGlOne))
        return BlendMode::Add;
    if (f.src == kGlDstColor && f.dst == kGlZero)
        return BlendMode::Multiply;
    return BlendMode::Alpha;
}

}  // namespace engine
