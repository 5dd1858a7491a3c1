// The dress-up room's 15 goggles and glasses: round, square, heart, star, swimming goggles,
// sunglasses, aviators, ski goggles, cat-eye, 3D, flower, shutter shades, hexagons, butterfly
// wings and pixel shades. They lie over the blinking eyes (42 either side of the head's middle,
// 14 above its centre), so clear lenses are see-through: the eyes blink behind them.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "dressup_stage.h"
#include "kit/cairo_handles.h"
#include "kit/paint.h"

namespace tumblekin::pack::dressup {
namespace {

constexpr double kPi = std::numbers::pi;

// A new shape needs its outline in lensPath; frameWidth gives it 6.5 unless it has a case there.
// Ski and ThreeD have no outline of their own, because drawGoggles hands them to ski() and
// threeD() before it reaches the lenses.
enum class Lens {
    Round,
    Square,
    Heart,
    Star,
    Swim,
    Shades,
    Aviator,
    Ski,
    CatEye,
    ThreeD,
    Flower,
    Shutter,
    Hexagon,
    Butterfly,
    Pixel,
};

// Not every row uses all its fields. Shutter is drawn from the frame colour alone, while Ski and
// ThreeD take the tint but bring their own glass colours, so changing the glass text of those
// three rows changes nothing on the picture.
struct GogglesRow {
    Lens lens;
    const char* frame;
    const char* glass;
    double tint;  // how much of the glass's colour covers the eye: 1 hides it
};
// clang-format off
constexpr std::array<GogglesRow, 15> kGoggles{{
    // lens              frame      glass      tint
    {Lens::Round,      "#3b2a4a", "#bfe9ff", 0.3},
    {Lens::Square,     "#ff5a5f", "#d6f5ff", 0.3},
    {Lens::Heart,      "#ff3d8a", "#ff7eb6", 0.45},
    {Lens::Star,       "#ffb020", "#ffd23f", 0.45},
    {Lens::Swim,       "#2f86e8", "#7fe0ff", 0.45},
    {Lens::Shades,     "#1e1a2a", "#2a2440", 0.92},
    {Lens::Aviator,    "#d8a030", "#8a4a20", 0.8},
    {Lens::Ski,        "#ffffff", "#ff7a59", 0.85},
    {Lens::CatEye,     "#9b4bd8", "#f0d8ff", 0.3},
    {Lens::ThreeD,     "#ffffff", "#ff3b3b", 0.55},
    {Lens::Flower,     "#ffd23f", "#fff6c8", 0.3},
    {Lens::Shutter,    "#5dcc4a", "#5dcc4a", 0},
    {Lens::Hexagon,    "#2fc7b5", "#c8fff4", 0.3},
    {Lens::Butterfly,  "#ff7eb6", "#c8a0ff", 0.5},
    {Lens::Pixel,      "#141418", "#141418", 1},
}};
// clang-format on

constexpr Point kLeft{-42, kEyeY}, kRight{42, kEyeY};

// One lens's outline round `c`, for the left lens (side -1) or the right one (side 1).
void lensPath(cairo_t* cr, Lens lens, Point c, int side) {
    // Only adds to the current path, so the caller clears the path first and then fills, clips or
    // strokes it. Lopsided shapes multiply their x offsets by side, which mirrors them: a positive
    // offset points to the outside of the face on both lenses. Symmetrical shapes ignore side.
    switch (lens) {
        case Lens::Round:
            circle(cr, c, 30);
            break;
        case Lens::Square:
            roundedRect(cr, {c.x - 35, c.y - 26, 70, 52}, 10);
            break;
        case Lens::Heart:
            heart(cr, {c.x, c.y + 1}, 72);
            break;
        case Lens::Star:
            star(cr, {c.x, c.y + 3}, 36, 18);
            break;
        case Lens::Swim:
            ellipse(cr, c, 30, 22);
            break;
        case Lens::Shades:
        case Lens::Shutter:
            cairo_move_to(cr, c.x - 38, c.y - 24);
            cairo_line_to(cr, c.x + 38, c.y - 24);
            cairo_curve_to(cr, c.x + 38, c.y + 8, c.x + 28, c.y + 22, c.x, c.y + 22);
            cairo_curve_to(cr, c.x - 28, c.y + 22, c.x - 38, c.y + 8, c.x - 38, c.y - 24);
            cairo_close_path(cr);
            break;
        case Lens::Aviator:
            // A drop that hangs towards the outside.
            cairo_move_to(cr, c.x - side * 32, c.y - 22);
            // With the lenses at -42 and 42, the inner corner (-32) lands at -10 and 10, and the
            // outer edge (36) at -78 and 78.
            cairo_curve_to(cr, c.x - side * 10, c.y - 28, c.x + side * 30, c.y - 28,
                           c.x + side * 36, c.y - 16);
            cairo_curve_to(cr, c.x + side * 42, c.y + 6, c.x + side * 26, c.y + 26, c.x + side * 2,
                           c.y + 24);
            cairo_curve_to(cr, c.x - side * 24, c.y + 22, c.x - side * 36, c.y + 2, c.x - side * 32,
                           c.y - 22);
            cairo_close_path(cr);
            break;
        case Lens::CatEye:
            cairo_move_to(cr, c.x - side * 32, c.y - 16);
            // The outer tip ends 46 out and 32 up from the lens centre. drawGoggles sets the gem
            // by these numbers, so the two have to move together.
            cairo_curve_to(cr, c.x - side * 10, c.y - 26, c.x + side * 24, c.y - 26,
                           c.x + side * 46, c.y - 32);
            cairo_curve_to(cr, c.x + side * 40, c.y + 4, c.x + side * 22, c.y + 20, c.x, c.y + 20);
            cairo_curve_to(cr, c.x - side * 24, c.y + 20, c.x - side * 34, c.y + 4, c.x - side * 32,
                           c.y - 16);
            cairo_close_path(cr);
            break;
        case Lens::Flower:
            circle(cr, {c.x, c.y + 2}, 22);
            break;
        case Lens::Hexagon: {
            std::vector<Point> corners;
            for (int i = 0; i < 6; ++i) {
                // The first corner is at angle 0, so the hexagon points sideways: 66 wide and 2 x
                // 29 x sin 60°, about 50, high.
                const double a = i * kPi / 3;
                corners.push_back({c.x + 33 * std::cos(a), c.y + 29 * std::sin(a)});
            }
            polygon(cr, corners);
            break;
        }
        case Lens::Butterfly:
            // A big wing up and out, a small one below.
            cairo_move_to(cr, c.x - side * 20, c.y + 2);
            cairo_curve_to(cr, c.x - side * 30, c.y - 30, c.x + side * 34, c.y - 40,
                           c.x + side * 44, c.y - 22);
            cairo_curve_to(cr, c.x + side * 50, c.y - 6, c.x + side * 26, c.y + 2, c.x + side * 14,
                           c.y + 2);
            cairo_curve_to(cr, c.x + side * 34, c.y + 10, c.x + side * 26, c.y + 26, c.x + side * 4,
                           c.y + 22);
            cairo_curve_to(cr, c.x - side * 12, c.y + 20, c.x - side * 22, c.y + 10,
                           c.x - side * 20, c.y + 2);
            cairo_close_path(cr);
            break;
        case Lens::Pixel: {
            // Steps of 8 points: a flat top, a stepped bottom deep enough to hide the eye.
            const double s = 8;
            // The outline is 9 steps wide and 8 high, so 72 by 64. The half steps come from
            // centring an odd number of steps on the lens.
            polygon(cr, {{c.x - 4.5 * s, c.y - 4 * s},
                         {c.x + 4.5 * s, c.y - 4 * s},
                         {c.x + 4.5 * s, c.y + s},
                         {c.x + 3.5 * s, c.y + s},
                         {c.x + 3.5 * s, c.y + 2 * s},
                         {c.x + 2.5 * s, c.y + 2 * s},
                         {c.x + 2.5 * s, c.y + 3 * s},
                         {c.x + 1.5 * s, c.y + 3 * s},
                         {c.x + 1.5 * s, c.y + 4 * s},
                         {c.x - 1.5 * s, c.y + 4 * s},
                         {c.x - 1.5 * s, c.y + 3 * s},
                         {c.x - 2.5 * s, c.y + 3 * s},
                         {c.x - 2.5 * s, c.y + 2 * s},
                         {c.x - 3.5 * s, c.y + 2 * s},
                         {c.x - 3.5 * s, c.y + s},
                         {c.x - 4.5 * s, c.y + s}});
            break;
        }
        case Lens::Ski:
        case Lens::ThreeD:
            break;  // one piece for both eyes, drawn on its own
    }
}

// The width of the stroke round the lens, which drawGoggles also uses for the bridge and, less 2,
// for the hinges. Hearts, stars, cat-eyes, flowers and butterflies are among those that take the
// default.
double frameWidth(Lens lens) {
    switch (lens) {
        case Lens::Round:
        case Lens::Aviator:
        case Lens::Hexagon:
            return 5;
        case Lens::Square:
        case Lens::Shades:
        case Lens::Shutter:
            return 8;
        case Lens::Pixel:
            return 2;
        default:
            return 6.5;
    }
}

// The glass: its tint, a shine, and for the dark ones a soft light band.
void glass(cairo_t* cr, const GogglesRow& row, const PathFn& shape, Point c) {
    // The tint is filled before the clip is set; the clip then keeps the slanted shine inside the
    // lens and ends with the saved state. A tint of 0 leaves the shine alone, which ski() relies
    // on.
    cairo_new_path(cr);
    shape(cr);
    setSource(cr, withAlpha(hex(row.glass), row.tint));
    cairo_fill(cr);
    SavedState state(cr);
    clipTo(cr, shape);
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - 26, c.y + 2);
    cairo_line_to(cr, c.x - 4, c.y - 26);
    cairo_line_to(cr, c.x + 6, c.y - 26);
    cairo_line_to(cr, c.x - 18, c.y + 6);
    cairo_close_path(cr);
    // The weaker shine goes to rows such as Shades (0.92) and Aviator (0.8), where a strong one
    // would stand out too much on dark glass.
    cairo_set_source_rgba(cr, 1, 1, 1, row.tint > 0.7 ? 0.35 : 0.6);
    cairo_fill(cr);
}

void strap(cairo_t* cr, Colour colour, double y, double height) {
    // It runs round the head: it fades out towards the picture's sides.
    const PatternHandle fade(cairo_pattern_create_linear(-100, 0, 100, 0));
    const Colour c = colour;
    // The stops at 0.1 and 0.9 fall at x = -80 and 80, so the strap is solid between them and
    // fades over the last 20 on either side. The rectangle below has the same ends as the
    // gradient; change both together.
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(fade.get(), 0.1, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(fade.get(), 0.9, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, c.r, c.g, c.b, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, -100, y - height / 2, 200, height);
    cairo_set_source(cr, fade.get());
    cairo_fill(cr);
}

void bridge(cairo_t* cr, Colour frame, double width, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, -12, y);
    // With both control points 8 higher than the ends, the curve rises 6 at its middle. The ends
    // at -12 and 12 are covered by the lens frames drawn later.
    cairo_curve_to(cr, -6, y - 8, 6, y - 8, 12, y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, frame);
    cairo_stroke(cr);
}

// The arms' hinges, running off towards the ears.
void hinges(cairo_t* cr, Colour frame, double fromX, double y, double width) {
    cairo_new_path(cr);
    for (const int side : {-1, 1}) {
        cairo_move_to(cr, side * fromX, y);
        // Both arms end at 94 from the middle and 4 higher than they start, whatever the lens.
        cairo_line_to(cr, side * 94.0, y - 4);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, frame);
    cairo_stroke(cr);
}

// Draws in layers from back to front: strap, foam frame, mirror, shine, outline. The foam stands
// out round the visor by 6 at the sides and 4 at top and bottom, so a resized visor needs a
// resized foam.
void ski(cairo_t* cr, const GogglesRow& row) {
    const Colour frame = hex(row.frame);
    strap(cr, hex("#3b3b5a"), kEyeY, 18);
    const auto visor = [](cairo_t* c) { roundedRect(c, {-86, kEyeY - 28, 172, 54}, 26); };
    Shading foam;
    foam.outline = 3.5;
    foam.outlineColour = hex("#3b3b5a");
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {-92, kEyeY - 32, 184, 62}, 30);
        },
        frame, foam);
    // A mirror lens, warm at the top to violet at the bottom.
    cairo_new_path(cr);
    visor(cr);
    // The gradient runs from the visor's top edge (-28) to its bottom edge (-28 + 54 = 26) and has
    // to follow them if the visor changes.
    const PatternHandle mirror(cairo_pattern_create_linear(0, kEyeY - 28, 0, kEyeY + 26));
    cairo_pattern_add_color_stop_rgba(mirror.get(), 0, 1, 0.82, 0.25, row.tint);
    cairo_pattern_add_color_stop_rgba(mirror.get(), 0.5, 1, 0.48, 0.35, row.tint);
    cairo_pattern_add_color_stop_rgba(mirror.get(), 1, 0.6, 0.3, 0.9, row.tint);
    cairo_set_source(cr, mirror.get());
    cairo_fill(cr);
    // The mirror is the glass here, so this call passes a tint of 0 and adds only the shine. The
    // centre at -40 puts the shine on the left half of the visor.
    glass(cr, {row.lens, row.frame, "#ffffff", 0}, visor, {-40, kEyeY});
    strokeOutline(cr, visor, hex("#3b3b5a"), 3);
}

void threeD(cairo_t* cr, const GogglesRow& row) {
    const Colour frame = hex(row.frame);
    const auto card = [](cairo_t* c) { roundedRect(c, {-90, kEyeY - 28, 180, 52}, 8); };
    Shading paper;
    paper.outline = 3.5;
    paper.outlineColour = hex("#3b3b5a");
    paper.rim = 0.08;
    fillShaded(cr, card, frame, paper);
    const std::array<const char*, 2> colours{"#ff3b3b", "#2fd8ff"};
    for (const int side : {-1, 1}) {
        const Point c{side * 42.0, kEyeY - 1};
        const auto window = [c](cairo_t* k) { roundedRect(k, {c.x - 32, c.y - 20, 64, 40}, 6); };
        cairo_new_path(cr);
        window(cr);
        // Cuts a real hole in the card, so that the eyes show through the tinted window. CLEAR
        // wipes whatever is already painted there, and the operator has to go back to OVER or the
        // glass would not be painted normally.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The left window takes the first colour and the right one the second, in place of the
        // row's own glass colour.
        glass(cr, {row.lens, row.frame, colours[side < 0 ? 0 : 1], row.tint}, window, c);
        strokeOutline(cr, window, hex("#3b3b5a"), 3);
    }
}

void flowerPetals(cairo_t* cr, Colour frame, Point c) {
    Shading petal;
    petal.outline = 3;
    petal.rimShift = {-1, -2};
    fillShaded(
        cr,
        [c](cairo_t* k) {
            // Seven petals, the first pointing straight up. The ring is centred 2 below the lens
            // point, as the flower's glass is in lensPath; moving one without the other would put
            // the petals off centre.
            for (int i = 0; i < 7; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 7;
                // Starts each petal as a separate piece, as cairo joins an arc to the path's last
                // point with a line otherwise.
                cairo_new_sub_path(k);
                circle(k, {c.x + 26 * std::cos(a), c.y + 2 + 24 * std::sin(a)}, 9);
            }
        },
        frame, petal);
}

void shutters(cairo_t* cr, Colour frame, const PathFn& shape) {
    SavedState state(cr);
    clipTo(cr, shape);
    cairo_new_path(cr);
    // Gives four slats, at -20, -9, 2 and 13 from the eye line. Each is 5.5 high in a step of 11,
    // so the gaps are as high as the slats and the eyes show between them. The bars span both
    // lenses, and the clip cuts them to one.
    for (double y = kEyeY - 20; y < kEyeY + 24; y += 11) {
        cairo_rectangle(cr, -100, y, 200, 5.5);
    }
    setSource(cr, frame);
    cairo_fill(cr);
}

// A little white gem on a cat-eye frame's tip.
void tipGem(cairo_t* cr, Point at) {
    Shading shading;
    shading.outline = 2;
    shading.outlineColour = hex("#6a3b9a");
    fillShaded(
        cr, [at](cairo_t* k) { star(k, at, 8, 3.5, 4); }, palette::white, shading);
}

// Works from the head's middle as origin, so callers move the coordinates to kHead first. Strap,
// bridge and hinges come before the lenses, because the lens frames must cover their ends.
void drawGoggles(cairo_t* cr, const GogglesRow& row) {
    const Colour frame = hex(row.frame);
    if (row.lens == Lens::Ski) {
        return ski(cr, row);
    }
    if (row.lens == Lens::ThreeD) {
        return threeD(cr, row);
    }
    if (row.lens == Lens::Swim) {
        strap(cr, darker(frame, 0.15), kEyeY, 12);
    }
    const double width = frameWidth(row.lens);
    if (row.lens == Lens::Pixel) {
        cairo_new_path(cr);
        // The bars sit at the height of the lenses' top row, which also starts 4 x 8 = 32 above
        // the eye line, so the pieces read as one straight edge.
        cairo_rectangle(cr, -12, kEyeY - 32, 24, 8);
        cairo_rectangle(cr, -92, kEyeY - 32, 12, 8);
        cairo_rectangle(cr, 80, kEyeY - 32, 12, 8);
        setSource(cr, frame);
        cairo_fill(cr);
    } else if (row.lens == Lens::Aviator) {
        bridge(cr, frame, width, kEyeY - 14);
        cairo_new_path(cr);
        cairo_move_to(cr, -12, kEyeY - 30);
        cairo_line_to(cr, 12, kEyeY - 30);
        cairo_set_line_width(cr, 4);
        setSource(cr, frame);
        cairo_stroke(cr);
    } else if (row.lens == Lens::Swim) {
        bridge(cr, darker(frame, 0.15), 8, kEyeY - 2);
    } else {
        bridge(cr, frame, width, kEyeY - 6);
    }
    if (row.lens != Lens::Swim && row.lens != Lens::Pixel) {
        // Butterfly and cat-eye lenses reach further out, so their arms start at 80. The arms are
        // 2 thinner than the frame but at least 4: a frame of 8 gives 6, and one of 5 gives 4
        // instead of 3.
        hinges(cr, frame, row.lens == Lens::Butterfly || row.lens == Lens::CatEye ? 80 : 74,
               kEyeY - 16, std::max(4.0, width - 2));
    }
    for (const int side : {-1, 1}) {
        const Point c = side < 0 ? kLeft : kRight;
        // One outline serves the tint, the clip for the shine, the frame and, for swimming
        // goggles, the hole, so these layers cannot drift apart.
        const PathFn shape = [&row, c, side](cairo_t* k) { lensPath(k, row.lens, c, side); };
        if (row.lens == Lens::Flower) {
            // Petals go down before the glass and the frame, which then cover their inner ends.
            flowerPetals(cr, frame, c);
        }
        if (row.lens == Lens::Swim) {
            // A rubber rim round each lens.
            Shading rubber;
            rubber.outline = 3;
            fillShaded(
                cr, [c](cairo_t* k) { ellipse(k, c, 37, 29); }, frame, rubber);
            cairo_new_path(cr);
            shape(cr);
            // The rubber was filled as a whole ellipse of 37 by 29. Clearing the lens of 30 by 22
            // leaves a ring 7 wide and also removes the strap and bridge under the glass, so the
            // eye can be seen.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        if (row.lens == Lens::Shutter) {
            // No glass at all here: the slats and the frame are the whole lens.
            shutters(cr, frame, shape);
        } else {
            glass(cr, row, shape, c);
        }
        if (row.lens == Lens::Pixel) {
            // Two white pixels of shine.
            cairo_new_path(cr);
            cairo_rectangle(cr, c.x - 20, c.y - 24, 8, 8);
            cairo_rectangle(cr, c.x - 12, c.y - 16, 8, 8);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_fill(cr);
            // Leaves out the stroked frame, so the stepped edge stays exactly on its grid of 8.
            continue;
        }
        strokeOutline(cr, shape, frame, width);
        if (row.lens == Lens::CatEye) {
            // A little inside the cat-eye's tip, 6 in and 5 down from it, so the gem sits on the
            // frame.
            tipGem(cr, {c.x + side * 40, c.y - 27});
        }
        if (row.lens == Lens::Butterfly) {
            cairo_new_path(cr);
            circle(cr, {c.x + side * 26, c.y - 20}, 4);
            circle(cr, {c.x + side * 14, c.y + 14}, 3);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void gogglesWorn(cairo_t* cr, Studio&, const PictureRequest& request) {
    inPicture(cr, kGogglesAt, [&] {
        SavedState state(cr);
        // inPicture works in the room's coordinates, while drawGoggles counts from the head's
        // middle; this step joins the two.
        cairo_translate(cr, kHead.x, kHead.y);
        drawGoggles(cr, rowOf(kGoggles, request));
    });
}

void gogglesIcon(cairo_t* cr, Studio&, Rect face) {
    // The dark sunglasses: the boldest shape at a button's size.
    fitted(cr, face, {kHead.x, kHead.y + kEyeY}, 200, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHead.x, kHead.y);
        // Row 5, counted from 0, is Lens::Shades. Reordering the table changes the button's icon
        // unless this index follows.
        drawGoggles(cr, kGoggles[5]);
    });
}

// Uses the same row and the same drawing as gogglesWorn, so the thumbnail shows what the character
// will wear. The centre passed on is the point between the eyes and not the head's middle, since
// the goggles lie round the eye line.
void gogglesThumbnail(cairo_t* cr, Studio&, const PictureRequest& request) {
    inThumbnail(cr, request, {kHead.x, kHead.y + kEyeY}, 192, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHead.x, kHead.y);
        drawGoggles(cr, rowOf(kGoggles, request));
    });
}

}  // namespace tumblekin::pack::dressup
