// The faces: eyes, brows, mouth, cheeks and drops for each expression, drawn around the head's
// centre in rig units (the head is an ellipse of 118 x 108).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "character.h"
#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "limbs.h"

namespace tumblekin::pack::rig {
namespace {

constexpr double kPi = std::numbers::pi;
const Colour kInk = hex("#2d1e3a");
const Colour kMouth = hex("#8c2f4e");
const Colour kTongue = hex("#ff8aa8");
const Colour kCheek = hex("#ff7eb6");
const Colour kTear = hex("#5ec8ff");

// Strokes the current path in ink and, as cairo_stroke does, clears it. The round cap, width and
// colour stay set on cr for whatever is drawn next.
void inkStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setSource(cr, kInk);
    cairo_stroke(cr);
}

// A closed eye: a soft arc, smiling (joy) or flat (a blink).
void closedEye(cairo_t* cr, Point at, bool joyful) {
    // Cairo's current path is not part of its saved state, so the shapes here start by clearing
    // leftovers that would otherwise be painted with them.
    cairo_new_path(cr);
    if (joyful) {
        // The control points lie above the ends, so the middle rises to at.y - 5.5: 0.25 * 8 +
        // 0.75 * -10.
        cairo_move_to(cr, at.x - 22, at.y + 8);
        cairo_curve_to(cr, at.x - 12, at.y - 10, at.x + 12, at.y - 10, at.x + 22, at.y + 8);
    } else {
        cairo_move_to(cr, at.x - 22, at.y + 2);
        cairo_curve_to(cr, at.x - 10, at.y + 14, at.x + 10, at.y + 14, at.x + 22, at.y + 2);
    }
    inkStroke(cr, 6);
}

// An open eye with its lid lowered by `lid` (0 open .. 1 shut), Skin colour lid.
void openEye(cairo_t* cr, Point at, Point look, double lid, Colour skin, double size = 1) {
    const double rx = 25 * size, ry = 30 * size;
    cairo_new_path(cr);
    ellipse(cr, at, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill_preserve(cr);
    setSource(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // From here on, drawing is clipped to the eye, so a pupil that looks far aside and the
    // square-cornered lid stay inside it. The outline was stroked before, so its outer half
    // remains uncovered.
    SavedState state(cr);
    clipTo(cr, [&](cairo_t* c) { ellipse(c, at, rx, ry); });
    const Point pupil{at.x + look.x, at.y + 4 + look.y};
    cairo_new_path(cr);
    circle(cr, pupil, 17 * size);
    setSource(cr, kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, {pupil.x + 6 * size, pupil.y - 7 * size}, 6.5 * size);
    circle(cr, {pupil.x - 6 * size, pupil.y + 7 * size}, 3 * size);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    if (lid > 0) {
        // The lid's edge runs from 4 units above the eye to 4 below it. With size 1, lid 0.35 puts
        // it at at.y - 34 + 68 * 0.35 = at.y - 10.2, and 0.55 at at.y + 3.4.
        const double edge = at.y - ry - 4 + (2 * ry + 8) * lid;
        cairo_new_path(cr);
        cairo_rectangle(cr, at.x - rx - 6, at.y - ry - 6, 2 * rx + 12, edge - (at.y - ry - 6));
        setSource(cr, skin);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, at.x - rx - 2, edge);
        cairo_line_to(cr, at.x + rx + 2, edge);
        inkStroke(cr, 5);
    }
}

// A positive tilt lowers the left end and raises the right. drawFace flips the sign for the left
// brow, so a positive browTilt lowers both inner ends (Effort) and a negative one raises them
// (Sad).
void brow(cairo_t* cr, Point at, double tilt, Colour skin) {
    cairo_new_path(cr);
    cairo_move_to(cr, at.x - 16, at.y + tilt);
    cairo_line_to(cr, at.x + 16, at.y - tilt);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setSource(cr, darker(skin, 0.6));
    cairo_stroke(cr);
}

void drop(cairo_t* cr, Point top, double size, Colour fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x - 10 * size, top.y + 16 * size, top.x - 6 * size, top.y + 26 * size,
                   top.x, top.y + 26 * size);
    cairo_curve_to(cr, top.x + 6 * size, top.y + 26 * size, top.x + 10 * size, top.y + 16 * size,
                   top.x, top.y);
    cairo_close_path(cr);
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    setSource(cr, hex("#2f86c8"));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// An open mouth: the shape is closed by the upper lip line; teeth and tongue inside.
void openMouth(cairo_t* cr, double halfWidth, double top, double depth, bool teeth) {
    // One path serves the fill, the clip and the outline, so they match. The curve reaches 0.75 *
    // 1.3 = 0.975 of depth: the Happy mouth, with top 28 and depth 44, ends near y = 70.9.
    const auto path = [&](cairo_t* c) {
        cairo_move_to(c, -halfWidth, top);
        cairo_curve_to(c, -halfWidth * 0.85, top + depth * 1.3, halfWidth * 0.85, top + depth * 1.3,
                       halfWidth, top);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    path(cr);
    setSource(cr, kMouth);
    cairo_fill(cr);
    {
        // The tongue's centre lies near the mouth's bottom and the teeth are a plain rectangle;
        // the clip cuts both to the lips' shape. The outline follows outside this scope and covers
        // the cut edges.
        SavedState state(cr);
        clipTo(cr, path);
        cairo_new_path(cr);
        ellipse(cr, {0, top + depth * 0.95}, halfWidth * 0.6, depth * 0.42);
        setSource(cr, kTongue);
        cairo_fill(cr);
        if (teeth) {
            cairo_new_path(cr);
            cairo_rectangle(cr, -halfWidth, top - 2, 2 * halfWidth, depth * 0.22 + 2);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        }
    }
    strokeOutline(cr, path, kInk, 6);
}

// Clenched teeth in a wide grin, the rows parted by a line: working hard, still cheerful.
void grittedTeeth(cairo_t* cr) {
    const auto grin = [](cairo_t* c) {
        cairo_move_to(c, -30, 30);
        cairo_line_to(c, 30, 30);
        cairo_curve_to(c, 32, 46, 20, 56, 0, 56);
        cairo_curve_to(c, -20, 56, -32, 46, -30, 30);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    grin(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    // The line between the rows and the two upright gaps form one path, stroked once. The outline
    // goes on last and covers the row line's ends at x = -28 and 28.
    cairo_new_path(cr);
    cairo_move_to(cr, -28, 40);
    cairo_curve_to(cr, -10, 44, 10, 44, 28, 40);
    for (const double x : {-12.0, 12.0}) {
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x, 52);
    }
    inkStroke(cr, 3);
    strokeOutline(cr, grin, kInk, 6);
}

void mouthFor(cairo_t* cr, const Face& face, Colour skin) {
    switch (face.expression) {
        case Expression::Normal:
            cairo_new_path(cr);
            cairo_move_to(cr, -22, 34);
            cairo_curve_to(cr, -10, 48, 10, 48, 22, 34);
            inkStroke(cr, 7);
            break;
        case Expression::Happy:
            openMouth(cr, 36, 28, 44, true);
            break;
        case Expression::Sad:
            cairo_new_path(cr);
            cairo_move_to(cr, -22, 50);
            cairo_curve_to(cr, -10, 36, 10, 36, 22, 50);
            inkStroke(cr, 7);
            break;
        case Expression::Worried:
            cairo_new_path(cr);
            cairo_move_to(cr, -24, 44);
            for (int i = 1; i <= 4; ++i) {
                // Odd steps go up to y = 38 and even ones down to 50, so the points are (-12, 38),
                // (0, 50), (12, 38), (24, 50). The round joins soften the corners.
                cairo_line_to(cr, -24 + i * 12, 44 + (i % 2 ? -6 : 6));
            }
            inkStroke(cr, 6);
            break;
        case Expression::Exhausted:
            openMouth(cr, 22, 34, 26, false);
            break;
        case Expression::Eating:
            cairo_new_path(cr);
            ellipse(cr, {0, 44}, 18, 16);
            setSource(cr, kMouth);
            cairo_fill_preserve(cr);
            inkStroke(cr, 6);
            break;
        case Expression::Chewing: {
            // Closed lips that move with the chew; the cheeks bulge in turn.
            const double phase = std::sin(face.chew * 2 * kPi);
            // chew 0 and 1 both give phase 0, so repeated chews join up. At 0.25 phase is 1: the
            // left corner drops to y = 44 and the right rises to 36; at 0.75 it is the other way
            // round.
            cairo_new_path(cr);
            cairo_move_to(cr, -20, 40 + 4 * phase);
            cairo_curve_to(cr, -8, 50 - 4 * phase, 8, 50 + 4 * phase, 20, 40 - 4 * phase);
            inkStroke(cr, 7);
            for (const int side : {-1, 1}) {
                // Only the side whose sign matches phase bulges: at phase 1 the right cheek has
                // radius 25 and the left stays at 20.
                const double bulge = 20 + 5 * (side * phase > 0 ? side * phase : 0);
                cairo_new_path(cr);
                // cairo_arc runs towards bigger angles, so the left cheek is the right one
                // mirrored (a becomes pi - a) with start and end swapped: -0.7 to 0.9 becomes pi -
                // 0.9 to pi + 0.7.
                cairo_arc(cr, side * 60, 36, bulge, side > 0 ? -0.7 : kPi - 0.9,
                          side > 0 ? 0.9 : kPi + 0.7);
                cairo_set_line_width(cr, 4);
                setSource(cr, darker(skin, 0.45));
                cairo_stroke(cr);
            }
            break;
        }
        case Expression::Sipping:
            cairo_new_path(cr);
            ellipse(cr, {0, 44}, 11, 9);
            setSource(cr, hex("#ff8aa8"));
            cairo_fill_preserve(cr);
            inkStroke(cr, 6);
            for (const int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_arc(cr, side * 50, 34, 16, side > 0 ? -0.4 : kPi - 1.0,
                          side > 0 ? 1.0 : kPi + 0.4);
                cairo_set_line_width(cr, 4);
                setSource(cr, darker(skin, 0.45));
                cairo_stroke(cr);
            }
            break;
        case Expression::Surprised:
            cairo_new_path(cr);
            ellipse(cr, {0, 46}, 12, 14);
            setSource(cr, kMouth);
            cairo_fill_preserve(cr);
            inkStroke(cr, 6);
            break;
        case Expression::Effort:
            grittedTeeth(cr);
            break;
    }
}

// What an expression does to the eyes and brows, in the head's units. eyesFor fills it by
// position, so the order of the fields matters; a smaller browY is higher on the face.
struct EyeSet {
    double lid;
    Point look;
    double browY, browTilt;
    bool joyful;  // closed eyes are smiling arcs
    double size = 1;
};

// The expression's own gaze offset is added to face.look, so a scene can still steer the pupils.
// Blinking is left out here; drawFace combines it with lid.
EyeSet eyesFor(const Face& face) {
    switch (face.expression) {
        case Expression::Normal:
            return {0, face.look, -52, 0, false};
        case Expression::Happy:
            return {0, {face.look.x, face.look.y - 2}, -62, -2, true};
        case Expression::Sad:
            return {0.35, {face.look.x - 2, face.look.y + 6}, -50, -7, false};
        case Expression::Worried:
            return {0.1, {face.look.x + 3, face.look.y - 2}, -56, -10, false};
        case Expression::Exhausted:
            return {0.55, {face.look.x, face.look.y + 6}, -48, -6, false};
        case Expression::Eating:
            return {0, {face.look.x, face.look.y + 2}, -56, 0, false};
        case Expression::Chewing:
            return {1, face.look, -58, -2, true};
        case Expression::Sipping:
            return {0, {face.look.x, face.look.y + 4}, -56, 0, false};
        case Expression::Surprised:
            return {0, face.look, -66, 2, false, 1.08};
        case Expression::Effort:
            return {0.2, face.look, -50, 5, false};
    }
    return {0, face.look, -52, 0, false};
}

}  // namespace

void drawFace(cairo_t* cr, const Face& face, Colour skin, Point centre, double scale) {
    SavedState state(cr);
    // Moving before scaling keeps centre in the caller's units; everything after is in units of
    // the head.
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    const EyeSet eyes = eyesFor(face);
    // The more closed of the two wins: Sad at 0.35 ignores a blink of 0.2 and follows one of 0.6.
    const double lid = std::max(eyes.lid, face.blink);
    constexpr double kEyeY = -14;
    for (const int side : {-1, 1}) {
        const Point at{side * 42.0, kEyeY};
        // At 0.95 the lid's edge in openEye would be at at.y + 30.6, past the bottom of a size 1
        // eye at 30, leaving no lid line to see, so the arc takes over. A full blink gives the
        // sagging arc even while Chewing, whose eyes otherwise smile.
        if (face.eyes && lid >= 0.95) {
            closedEye(cr, at, eyes.joyful && face.blink < 0.95);
        } else if (face.eyes) {
            openEye(cr, at, eyes.look, lid, skin, eyes.size);
        }
        if (face.features) {
            brow(cr, {side * 42.0, eyes.browY}, side * eyes.browTilt, skin);
        }
    }
    if (!face.features) {
        return;
    }
    const double blush =
        face.expression == Expression::Eating || face.expression == Expression::Chewing ||
                face.expression == Expression::Sipping || face.expression == Expression::Exhausted
            ? 0.75
            : 0.55;
    for (const int side : {-1, 1}) {
        cairo_new_path(cr);
        ellipse(cr, {side * 72.0, 26}, 17, 11);
        setSource(cr, withAlpha(kCheek, blush));
        cairo_fill(cr);
    }
    mouthFor(cr, face, skin);
    // The drops come last, over cheeks and mouth. The tear starts at y = 10, inside the right
    // eye's lower edge, while the sweat drops sit out near the head's sides.
    if (face.expression == Expression::Sad) {
        drop(cr, {50, 10}, 1.0, kTear);
    } else if (face.expression == Expression::Worried) {
        drop(cr, {-86, -54}, 1.0, hex("#bfe9ff"));
    } else if (face.expression == Expression::Effort) {
        drop(cr, {88, -58}, 0.9, hex("#bfe9ff"));
    } else if (face.expression == Expression::Exhausted) {
        drop(cr, {-90, -50}, 1.0, hex("#bfe9ff"));
        drop(cr, {92, -30}, 0.8, hex("#bfe9ff"));
    }
}

void drawHair(cairo_t* cr, Hair hair, Colour colour, Point centre, double scale) {
    if (hair == Hair::None) {
        return;
    }
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    // Each style only supplies a path in head units; the shading at the end is shared, so a new
    // style needs a case here that sets path.
    PathFn path;
    switch (hair) {
        case Hair::None:
            return;
        case Hair::Tuft:
            path = [](cairo_t* c) {
                cairo_move_to(c, -70, -78);
                cairo_curve_to(c, -60, -130, -10, -128, -4, -104);
                cairo_curve_to(c, 4, -150, 60, -150, 58, -110);
                cairo_curve_to(c, 86, -120, 96, -88, 76, -70);
                cairo_curve_to(c, 40, -92, -30, -96, -70, -78);
                cairo_close_path(c);
            };
            break;
        case Hair::Bob:
            path = [](cairo_t* c) {
                cairo_move_to(c, -112, 10);
                cairo_curve_to(c, -130, -80, -80, -122, 0, -122);
                cairo_curve_to(c, 80, -122, 130, -80, 112, 10);
                cairo_curve_to(c, 100, -30, 70, -70, 30, -72);
                cairo_curve_to(c, 10, -58, -40, -56, -60, -70);
                cairo_curve_to(c, -90, -50, -104, -20, -112, 10);
                cairo_close_path(c);
            };
            break;
        case Hair::Spiky:
            path = [](cairo_t* c) {
                const double points[][2] = {{-90, -60},  {-96, -110}, {-56, -96}, {-44, -146},
                                            {-12, -110}, {10, -156},  {30, -110}, {64, -140},
                                            {68, -98},   {104, -104}, {90, -60}};
                cairo_move_to(c, points[0][0], points[0][1]);
                for (const auto& p : points) {
                    cairo_line_to(c, p[0], p[1]);
                }
                cairo_curve_to(c, 40, -86, -40, -86, -90, -60);
                cairo_close_path(c);
            };
            break;
        case Hair::Curls:
            path = [](cairo_t* c) {
                for (int i = 0; i < 7; ++i) {
                    // Seven steps across the upper half circle (y points down, so the sines there
                    // are negative): i = 3 gives the top curl at (0, -108). Neighbours are about
                    // 44.5 apart, less than their width of 60, so they overlap.
                    const double a = kPi + (i + 0.5) * kPi / 7;
                    circle(c, {100 * std::cos(a), -8 + 100 * std::sin(a)}, 30);
                }
            };
            break;
        case Hair::Bun:
            path = [](cairo_t* c) {
                circle(c, {0, -128}, 36);
                cairo_move_to(c, -96, -50);
                cairo_curve_to(c, -90, -120, 90, -120, 96, -50);
                cairo_curve_to(c, 50, -80, -50, -80, -96, -50);
                cairo_close_path(c);
            };
            break;
    }
    Shading shading;
    shading.rimShift = {-4, -5};
    shading.gloss = Rect{-20, -130, 50, 16};
    shading.outline = kLine + 0.5;
    fillShaded(cr, path, colour, shading);
}

}  // namespace tumblekin::pack::rig
