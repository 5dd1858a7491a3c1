// What the sports family's files share: the rules of each file (the places, their props, the
// goals, the players, what is thrown, the clock with the game's hints) and a short way to say
// how a shape is shaded.
#pragma once

#include <cairo.h>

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
Shading shaded(double outline, Point rimShift = {-3, -3}, std::optional<Rect> gloss = std::nullopt,
               double glossAlpha = 0.3, double rim = 0.2,
               std::optional<Colour> outlineColour = std::nullopt);

// Strokes the current path as a round tube `width` wide with an outline on each side (the
// colour's darker shade unless given); the path stays for more strokes.
void tube(cairo_t* cr, double width, Colour colour, double outline,
          std::optional<Colour> outlineColour = std::nullopt);

// A round white cartoon eye with its pupil moved by `look`.
void cartoonEye(cairo_t* cr, Point centre, double radiusX, double radiusY, Point look, double pupil,
                Colour rim);

}  // namespace tumblekin::pack
