// What the sports family's files share: the rules of each file (the places, their props, the
// goals, the players, what is thrown, the clock with the game's hints) and a short way to say
// how a shape is shaded.
#pragma once

#include <optional>
#include <span>

#include "kit/paint.h"
#include "registry.h"

namespace tumblekin::pack {

std::span<const PictureRule> sportsGroundPictures();  // skies and grounds
std::span<const PictureRule> sportsPropPictures();    // leaves, the rugby building and cat
std::span<const PictureRule> sportsGoalPictures();    // hoop, goal, posts, tennis net
std::span<const PictureRule> sportsPlayerPictures();  // throwers, ball machine, catches
std::span<const PictureRule> sportsThrownPictures();  // balls, bombs, the blast
std::span<const PictureRule> sportsClockPictures();   // clock, countdown, arrow, touch marks

// A tennis ball (felt and seams); the emoji of tennis is a racket with its ball.
void tennisBall(cairo_t* cr, Point centre, double radius);

// The kit's shading with its outline width first: where the lit face sits inside the rim, an
// optional highlight, and the outline's own colour when it is not the fill's darker shade.
inline Shading shaded(double outline, Point rimShift = {-3, -3},
                      std::optional<Rect> gloss = std::nullopt, double glossAlpha = 0.3,
                      double rim = 0.2, std::optional<Colour> outlineColour = std::nullopt) {
    Shading shading;
    shading.outline = outline;
    shading.rimShift = rimShift;
    shading.gloss = gloss;
    shading.glossAlpha = glossAlpha;
    shading.rim = rim;
    shading.outlineColour = outlineColour;
    return shading;
}

}  // namespace tumblekin::pack
