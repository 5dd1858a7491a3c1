// The dress-up room's 15 hair styles and hats: waves, a bob, pigtails, a mohawk, a cap, curls, a
// side ponytail, a top bun, spikes, a beanie, a side swoop, braids, an afro, a bow and a crown.
// They are drawn around the head's centre and lie over the face's picture, so they stay off the
// brows and the eyes (nothing lower than 70 above the head's centre between the eyes' outer
// edges) and, except at the sides, off the cheeks; the ears stick out above them.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "dressup_cloth.h"
#include "dressup_stage.h"
#include "kit/paint.h"
#include "rig/limbs.h"

namespace tumblekin::pack::dressup {
namespace {

// Each hair style is a function that builds cairo paths around an origin at the head's centre,
// with y growing downwards, so heights above the centre are negative. A request picks a row of the
// table, and drawHair turns that row's colour strings into colours and calls the function for its
// style. The entry points at the end differ in what surrounds that call: worn hair is drawn alone
// at the head's place in the picture, while thumbnails and the icon draw the head first and lay
// the hair over it. Within a style, later shapes cover earlier ones, so the order of painting
// decides which joints are hidden.
constexpr double kPi = std::numbers::pi;

// drawHair has a case for each value and no default, so a style added here without a case there
// draws nothing.
enum class Style {
    Waves,
    Bob,
    Pigtails,
    Mohawk,
    Cap,
    Curls,
    Ponytail,
    TopBun,
    Spikes,
    Beanie,
    Swoop,
    Braids,
    Afro,
    Bow,
    Crown,
};

// The style, not the row's position, chooses the drawing function, so two rows could share a style
// in other colours. Position still matters for the first row, which is the one hairIcon shows.
struct HairRow {
    Style style;
    const char* colour;
    // Styles of a single colour repeat it here, because drawHair parses both strings for every
    // row, even where the style uses only the first.
    const char* second;  // ties, bands, a cap's peak, jewels
};
// clang-format off
constexpr std::array<HairRow, 15> kHair{{
    {Style::Waves,    "#ff7a59", "#ff7a59"},
    {Style::Bob,      "#7a4528", "#7a4528"},
    {Style::Pigtails, "#ffc93c", "#ff5a8a"},
    {Style::Mohawk,   "#5dcc4a", "#5dcc4a"},
    {Style::Cap,      "#ff5a5f", "#ffffff"},
    {Style::Curls,    "#3b2a4a", "#3b2a4a"},
    {Style::Ponytail, "#c8743a", "#45a7ff"},
    {Style::TopBun,   "#ff7eb6", "#9b7bff"},
    {Style::Spikes,   "#45a7ff", "#45a7ff"},
    {Style::Beanie,   "#2fc7b5", "#ffffff"},
    {Style::Swoop,    "#2a2a4a", "#2a2a4a"},
    {Style::Braids,   "#b5462a", "#ffd23f"},
    {Style::Afro,     "#5a3320", "#5a3320"},
    {Style::Bow,      "#ff3d6a", "#ff3d6a"},
    {Style::Crown,    "#ffc93c", "#ff5a5f"},
}};
// clang-format on

// The lowest a fringe's edge comes between the eyes' outer edges: its outline ends above the
// brows (70 above the head's centre at the most worried).
constexpr double kBrowLine = -76;

// The look shared by the large pieces of hair. The gloss is placed in head coordinates, x from -44
// to 16 and y from -118 to -100, so it belongs to the top of the head, whatever shape is painted.
// Pieces that lie lower, such as a cap's peak, reset it, and small pieces build a Shading of their
// own with a thinner outline.
Shading hairShading() {
    Shading shading;
    shading.rimShift = {-4, -5};
    shading.gloss = Rect{-44, -118, 60, 18};
    shading.outline = rig::kLine + 0.5;
    return shading;
}

void paint(cairo_t* cr, const PathFn& path, Colour colour) {
    fillShaded(cr, path, colour, hairShading());
}

// An arc of the ellipse round the head's centre, from angle a0 to a1 (degrees, clockwise from
// the right), added to the path.
void arc(cairo_t* c, double rx, double ry, double a0, double a1) {
    // Cairo transforms points as they are added to a path, so the arc stays an ellipse after the
    // scale is undone, and a later stroke keeps an even width instead of being stretched with it.
    // Neither radius may be zero, since cairo rejects a scale by zero.
    SavedState state(c);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, a0 * kPi / 180, a1 * kPi / 180);
}

// Takes the same angles as arc, so a point found here lies on the curve arc draws with the same
// radii. As y grows downwards, 180 is the left, 270 the top and 360 the right: radii 138 and 122
// at 270 degrees give (0, -122).
Point onEllipse(double rx, double ry, double degrees) {
    const double a = degrees * kPi / 180;
    return {rx * std::cos(a), ry * std::sin(a)};
}

// Hair over the top of the head: `lift` above the head's outline, from `from` degrees to its
// mirror, down to a hairline `fringe` above the centre.
void scalp(cairo_t* c, double lift, double from, double fringe) {
    const double rx = 118 + lift, ry = 108 + lift;
    // Mirroring an angle about the top, 270, is subtracting it from 540. With a lift of 6 and a
    // start of 190, the arc ends at 350 degrees, at about (122, -20), and began at (-122, -20).
    const Point right = onEllipse(rx, ry, 540 - from);
    // cairo_arc joins its start to the current point with a straight line if there is one; a new
    // sub-path prevents that.
    cairo_new_sub_path(c);
    arc(c, rx, ry, from, 540 - from);
    // The hairline is highest in the middle, at `fringe`, and falls towards both sides. The second
    // curve ends where the arc began, so closing the path adds no visible edge.
    cairo_curve_to(c, right.x - 8, fringe + 16, 50, fringe, 0, fringe);
    cairo_curve_to(c, -50, fringe, -right.x + 8, fringe + 16, -right.x, right.y);
    cairo_close_path(c);
}

// A line down the middle of a scalp, darker than the hair. Both callers pass -113 and -86 for a
// scalp that runs from -114 to -84 at the centre, so a change to that scalp's lift or fringe needs
// these heights changed too.
void parting(cairo_t* cr, Colour colour, double top, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, 0, bottom);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, darker(colour, 0.45));
    cairo_stroke(cr);
}

// Also used for the bow's knot and the crown's jewels, so the gloss is worked out from the centre
// and radius instead of being fixed. A tie of radius 10 at (108, -48) gets a gloss 7 wide and 5
// high with its corner at (102, -55).
void tie(cairo_t* cr, Point at, double radius, Colour colour) {
    Shading shading;
    shading.outline = 3;
    shading.rimShift = {-1.5, -2};
    shading.gloss = Rect{at.x - radius * 0.6, at.y - radius * 0.7, radius * 0.7, radius * 0.5};
    fillShaded(
        cr, [=](cairo_t* c) { circle(c, at, radius); }, colour, shading);
}

void waves(cairo_t* cr, Colour colour) {
    paint(
        cr,
        [](cairo_t* c) {
            // Three locks rolling over the top, the front one curling down to the forehead.
            cairo_move_to(c, -92, -66);
            cairo_curve_to(c, -100, -108, -60, -124, -30, -112);
            cairo_curve_to(c, -14, -126, 20, -126, 30, -110);
            cairo_curve_to(c, 62, -124, 100, -104, 92, -66);
            cairo_curve_to(c, 78, -88, 56, -92, 40, -84);
            cairo_curve_to(c, 24, -98, 0, -96, -8, -80);
            cairo_curve_to(c, -30, -96, -70, -92, -92, -66);
            cairo_close_path(c);
        },
        colour);
    cairo_new_path(cr);
    // The two strokes start exactly on the notches between the locks, (-30, -112) and (30, -110),
    // and curl inwards from there. If the outline's points move, these must follow.
    cairo_move_to(cr, -30, -112);
    cairo_curve_to(cr, -30, -100, -24, -92, -14, -88);
    cairo_move_to(cr, 30, -110);
    cairo_curve_to(cr, 30, -98, 36, -92, 44, -88);
    cairo_set_line_width(cr, 3.5);
    setSource(cr, darker(colour, 0.45));
    cairo_stroke(cr);
}

void bob(cairo_t* cr, Colour colour) {
    paint(
        cr,
        [](cairo_t* c) {
            // Round over the head and straight down the sides; a fringe cut straight across.
            cairo_move_to(c, -126, 28);
            cairo_curve_to(c, -146, -70, -90, -124, 0, -122);
            cairo_curve_to(c, 90, -124, 146, -70, 126, 28);
            cairo_curve_to(c, 118, 34, 104, 34, 98, 26);
            cairo_line_to(c, 96, -60);
            cairo_curve_to(c, 92, -70, 84, kBrowLine - 2, 74, kBrowLine - 2);
            // The fringe runs from right to left in six shallow scallops between x 74 and -74,
            // each 148 / 6, about 24.7, wide: the first goes from 74 to about 49.3. Each curve
            // starts where the last one ended, so the number of scallops can change without
            // opening a gap, as long as both sixes in the width change with it.
            for (int i = 0; i < 6; ++i) {
                const double x0 = 74 - i * 148 / 6.0, x1 = x0 - 148 / 6.0;
                cairo_curve_to(c, x0 - 6, kBrowLine + 2, x1 + 6, kBrowLine + 2, x1, kBrowLine - 2);
            }
            cairo_curve_to(c, -84, kBrowLine - 2, -92, -70, -96, -60);
            cairo_line_to(c, -98, 26);
            cairo_curve_to(c, -104, 34, -118, 34, -126, 28);
            cairo_close_path(c);
        },
        colour);
}

void pigtails(cairo_t* cr, Colour colour, Colour ties) {
    // Multiplying each x by -1 or 1 draws one shape and its mirror. The tails come before the
    // scalp so that its edge lies over their roots.
    for (const int side : {-1, 1}) {
        paint(
            cr,
            [side](cairo_t* c) {
                cairo_move_to(c, side * 104.0, -50);
                cairo_curve_to(c, side * 146.0, -46, side * 144.0, 14, side * 128.0, 30);
                cairo_curve_to(c, side * 120.0, 16, side * 104.0, 10, side * 100.0, -2);
                cairo_curve_to(c, side * 96.0, -20, side * 98.0, -40, side * 104.0, -50);
                cairo_close_path(c);
            },
            colour);
    }
    paint(
        cr, [](cairo_t* c) { scalp(c, 6, 190, -84); }, colour);
    parting(cr, colour, -113, -86);
    for (const int side : {-1, 1}) {
        // The ties go last and hide the joint: the tail's root at (104, -50) is well inside a
        // circle of radius 10 round (108, -48). The .0 matters, because an int product inside the
        // braces would be a narrowing conversion to double and would not compile.
        tie(cr, {side * 108.0, -48}, 10, ties);
    }
}

void mohawk(cairo_t* cr, Colour colour) {
    // A crest of spikes from the forehead over the top, the sides shaved short.
    cairo_new_path(cr);
    // The negative lift draws the shaved hair 3 inside the head's outline, with radii 115 and 105,
    // so the outline stays clear. It is filled at low opacity and without an outline, so the head
    // shows through it.
    scalp(cr, -3, 206, -92);
    setSource(cr, withAlpha(darker(colour, 0.2), 0.3));
    cairo_fill(cr);
    paint(
        cr,
        [](cairo_t* c) {
            // The points go round from the lower left over the spikes to the lower right, mirrored
            // about x 0. The last one lifts the lower edge from -74 at its ends to -82 in the
            // middle.
            polygon(c, {{-30, -74},
                        {-50, -106},
                        {-24, -100},
                        {-26, -121},
                        {-6, -104},
                        {0, -121},
                        {6, -104},
                        {26, -121},
                        {24, -100},
                        {50, -106},
                        {30, -74},
                        {0, -82}});
        },
        colour);
}

void cap(cairo_t* cr, Colour colour, Colour peak) {
    // One outline serves both for the fill and for the clip below, so the seams can't stray from
    // the cap if its shape changes. A curve between ends at -80 with both controls at -128 rises
    // three quarters of the way, to -116, which is where the button is centred.
    const auto crown = [](cairo_t* c) {
        cairo_move_to(c, -82, -80);
        cairo_curve_to(c, -84, -128, 84, -128, 82, -80);
        cairo_close_path(c);
    };
    paint(cr, crown, colour);
    {
        // The seams are drawn a little too long, the middle one from -118 to -76 on a dome from
        // -116 to -80, and the clip trims them to its edge. The clip must end with this block,
        // because the button and the peak reach beyond the dome.
        SavedState panels(cr);
        clipTo(cr, crown);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -118);
        cairo_line_to(cr, 0, -76);
        cairo_move_to(cr, -10, -117);
        cairo_curve_to(cr, -46, -110, -58, -90, -60, -76);
        cairo_move_to(cr, 10, -117);
        cairo_curve_to(cr, 46, -110, 58, -90, 60, -76);
        cairo_set_line_width(cr, 3);
        setSource(cr, darker(colour, 0.35));
        cairo_stroke(cr);
    }
    Shading button;
    button.outline = 3;
    fillShaded(
        cr,
        [](cairo_t* c) {
            ellipse(c, {0, -116}, 9, 5);
        },
        darker(colour, 0.15), button);
    // The peak, seen from the front: a band curving down over the forehead.
    Shading shading = hairShading();
    // The shared gloss lies between -118 and -100, while the peak's band lies between about -89
    // and -74, so it goes without.
    shading.gloss.reset();
    fillShaded(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -96, -80);
            cairo_curve_to(c, -50, -92, 50, -92, 96, -80);
            cairo_curve_to(c, 70, -72, -70, -72, -96, -80);
            cairo_close_path(c);
        },
        peak, shading);
}

// The curls of the curly mop: a row over the top (small enough to keep off the brows and inside
// the picture) and bigger ones down the sides.
struct Curl {
    Point at;
    double radius;
};
// Listed from left to right, mirrored about the seventh entry at x 0; the spirals in curls()
// depend on this order. In the top row centres are 22 apart with a radius of 18, so neighbours
// overlap and leave no gap.
constexpr std::array<Curl, 13> kCurls{{
    {{-114, -38}, 20},
    {{-106, -62}, 20},
    {{-92, -86}, 20},
    {{-66, -100}, 18},
    {{-44, -100}, 18},
    {{-22, -100}, 18},
    {{0, -100}, 18},
    {{22, -100}, 18},
    {{44, -100}, 18},
    {{66, -100}, 18},
    {{92, -86}, 20},
    {{106, -62}, 20},
    {{114, -38}, 20},
}};

void curls(cairo_t* cr, Colour colour) {
    paint(
        cr,
        [](cairo_t* c) {
            scalp(c, 2, 196, -84);
            for (const Curl& curl : kCurls) {
                // Each curl gets a sub-path of its own, so no straight line joins it to the one
                // before. The scalp and all the curls are then painted as one shape.
                cairo_new_sub_path(c);
                circle(c, curl.at, curl.radius);
            }
        },
        colour);
    // A little spiral in every other curl.
    cairo_new_path(cr);
    // Odd indices take entries 1, 3, 5, 7, 9 and 11, which are again mirrored about the centre
    // because the table holds 13 curls.
    for (std::size_t i = 1; i < kCurls.size(); i += 2) {
        cairo_new_sub_path(cr);
        // These angles are in radians, unlike those of arc(). From 0.3 to 1.4 pi is an open arc of
        // about 235 degrees, with a radius of 8.1 in a curl of 18.
        cairo_arc(cr, kCurls[i].at.x, kCurls[i].at.y, kCurls[i].radius * 0.45, 0.3, kPi * 1.4);
    }
    cairo_set_line_width(cr, 3);
    setSource(cr, lighter(colour, 0.25));
    cairo_stroke(cr);
}

void ponytail(cairo_t* cr, Colour colour, Colour band) {
    // The tail goes first, so that the scalp overlaps its root near (96, -86). The scrunchie, last
    // of all, covers the place where the two meet.
    paint(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 96, -86);
            cairo_curve_to(c, 150, -80, 146, -10, 122, 32);
            cairo_curve_to(c, 112, 10, 104, -30, 98, -56);
            cairo_close_path(c);
        },
        colour);
    paint(
        cr, [](cairo_t* c) { scalp(c, 6, 192, -86); }, colour);
    cairo_new_path(cr);
    // A combed strand that runs across the top to the scrunchie: it ends at x 90, just short of
    // the scrunchie's left edge at 92.
    cairo_move_to(cr, -40, -114);
    cairo_curve_to(cr, -10, -100, 40, -96, 90, -88);
    cairo_set_line_width(cr, 3.5);
    setSource(cr, darker(colour, 0.45));
    cairo_stroke(cr);
    Shading scrunchie;
    scrunchie.outline = 3;
    fillShaded(
        cr,
        [](cairo_t* c) {
            ellipse(c, {104, -78}, 12, 16);
        },
        band, scrunchie);
}

void topBun(cairo_t* cr, Colour colour, Colour band) {
    paint(
        cr, [](cairo_t* c) { scalp(c, 4, 194, -86); }, colour);
    // The bun covers -120 to -80, so its lower half lies over the scalp. The band from -86 to -76
    // is painted after it and wraps its foot.
    paint(
        cr,
        [](cairo_t* c) {
            circle(c, {0, -100}, 20);
        },
        colour);
    Shading shading;
    shading.outline = 3;
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {-18, -86, 36, 10}, 5);
        },
        band, shading);
}

void spikes(cairo_t* cr, Colour colour) {
    paint(
        cr,
        [](cairo_t* c) {
            constexpr int kSpikes = 9;
            const double from = 196, to = 344;
            // Nine spikes share the 148 degrees from 196 to 344, about 16.4 each. Tips sit on the
            // larger ellipse halfway through a step and bases on the smaller one at its end, so
            // the last base falls on 344, where the hairline begins.
            const double step = (to - from) / kSpikes;
            const Point start = onEllipse(116, 104, from);
            cairo_move_to(c, start.x, start.y);
            for (int i = 0; i < kSpikes; ++i) {
                const Point tip = onEllipse(138, 122, from + (i + 0.5) * step);
                const Point base = onEllipse(116, 104, from + (i + 1) * step);
                // Keeps tips from rising above -120; as y grows downwards, max picks the lower
                // point. Only the middle spike is affected: its tip at 270 degrees would be at
                // -122.
                cairo_line_to(c, tip.x, std::max(tip.y, -120.0));
                cairo_line_to(c, base.x, base.y);
            }
            const Point end = onEllipse(116, 104, to);
            cairo_curve_to(c, end.x - 10, -80, 40, -88, 0, -84);
            // Works as the mirror of the curve before it because 196 and 344 add up to 540, which
            // makes start.x equal to -end.x. Changing one angle alone would make the hairline
            // lopsided.
            cairo_curve_to(c, -40, -88, -end.x + 10, -80, start.x, start.y);
            cairo_close_path(c);
        },
        colour);
}

void beanie(cairo_t* cr, Colour colour, Colour stripe) {
    // A knitted hat pulled down over the top of the head, the ears out under its sides.
    const auto dome = [](cairo_t* c) {
        cairo_move_to(c, -100, -78);
        cairo_curve_to(c, -104, -140, 104, -140, 100, -78);
        cairo_close_path(c);
    };
    paint(cr, dome, colour);
    {
        SavedState inside(cr);
        clipTo(cr, dome);
        cairo_new_path(cr);
        // The stripes are wider than the dome and rely on the clip for their ends. The lower one
        // runs from -100 to -92 and the cuff, painted later, starts at -96, so no strip of plain
        // hat shows between them.
        for (const double y : {-116.0, -100.0}) {
            cairo_rectangle(cr, -110, y, 220, 8);
        }
        setSource(cr, stripe);
        cairo_fill(cr);
    }
    Shading cuff = hairShading();
    cuff.gloss.reset();
    // Kept as a named path because it is filled first and then used to clip the ribs to its
    // rounded ends.
    const auto band = [](cairo_t* c) { roundedRect(c, {-106, -96, 212, 21}, 10); };
    fillShaded(cr, band, darker(colour, 0.12), cuff);
    {
        // The cuff's ribs.
        SavedState inside(cr);
        clipTo(cr, band);
        cairo_new_path(cr);
        // Seventeen ribs, 12 apart and centred on x 0. Steps of 12 are exact in a double, so the
        // last one at 96 isn't lost to rounding.
        for (double x = -96; x <= 96; x += 12) {
            cairo_move_to(cr, x, -94);
            cairo_line_to(cr, x, -76);
        }
        cairo_set_line_width(cr, 2.5);
        setSource(cr, darker(colour, 0.35));
        cairo_stroke(cr);
    }
    Shading pompom;
    pompom.outline = 3;
    // The pompom is filled in the stripe's colour but outlined in a dark shade of the hat's, which
    // ties it to the rest of the hat.
    pompom.outlineColour = darker(colour, 0.5);
    fillShaded(
        cr,
        [](cairo_t* c) {
            // Eight circles of radius 7 stand 45 degrees apart on a flat ellipse round (0, -112)
            // and overlap into one fluffy shape.
            for (int i = 0; i < 8; ++i) {
                const Point at = onEllipse(10, 5, i * 45.0);
                cairo_new_sub_path(c);
                circle(c, {at.x, at.y - 112}, 7);
            }
        },
        stripe, pompom);
}

void swoop(cairo_t* cr, Colour colour) {
    paint(
        cr,
        [](cairo_t* c) {
            // Over the top and swept to the right, down past the right eye's outer edge.
            cairo_move_to(c, -104, -50);
            cairo_curve_to(c, -118, -104, -60, -124, 0, -122);
            cairo_curve_to(c, 70, -122, 128, -90, 124, -20);
            cairo_curve_to(c, 116, -4, 104, -10, 100, -22);
            // The fringe touches the brow line at x 50 and rises to the left, reaching -92 at x
            // -70, which gives the sweep its slant.
            cairo_curve_to(c, 96, -52, 80, kBrowLine, 50, kBrowLine);
            cairo_curve_to(c, 10, kBrowLine - 2, -40, -80, -70, -92);
            cairo_curve_to(c, -80, -80, -90, -66, -104, -50);
            cairo_close_path(c);
        },
        colour);
    cairo_new_path(cr);
    cairo_move_to(cr, -50, -110);
    cairo_curve_to(cr, 0, -104, 80, -92, 110, -40);
    cairo_set_line_width(cr, 3.5);
    // Lighter than the hair, like the curls' spirals, where other styles use a darker line: on
    // hair this dark a darker strand would hardly show.
    setSource(cr, lighter(colour, 0.3));
    cairo_stroke(cr);
}

void braids(cairo_t* cr, Colour colour, Colour ribbon) {
    for (const int side : {-1, 1}) {
        // Beads are painted from the lowest to the highest, each with its own outline, so each
        // overlaps the one below. They are 22 high and 17 apart: the top one is at (106, -38) and
        // the bottom one at (118, 13) on the right. The tie sits just under the bottom bead, and
        // the scalp, painted later, lies over the top.
        for (int i = 3; i >= 0; --i) {
            const Point at{side * (106.0 + i * 4), -38.0 + i * 17};
            paint(
                cr, [at](cairo_t* c) { ellipse(c, at, 13, 11); }, colour);
        }
        tie(cr, {side * 120.0, 28}, 7, ribbon);
    }
    paint(
        cr, [](cairo_t* c) { scalp(c, 6, 190, -84); }, colour);
    parting(cr, colour, -113, -86);
}

void afro(cairo_t* cr, Colour colour) {
    // A cloud round the face, cut away where the face is; its hairline outlined.
    const auto face = [](cairo_t* c) { ellipse(c, {0, 4}, 110, 98); };
    const auto cloud = [](cairo_t* c) {
        ellipse(c, {0, -30}, 116, 78);
        // Twelve puffs stand from 150 to 390 degrees, about 21.8 apart, so they go over the top
        // from the lower left to the lower right and leave out the part under the chin.
        for (int i = 0; i < 12; ++i) {
            const double a = 150 + i * 240 / 11.0;
            const Point at = onEllipse(108, 66, a);
            cairo_new_sub_path(c);
            circle(c, {at.x, at.y - 30}, 22);
        }
    };
    SavedState state(cr);
    // The hole for the face must be clipped before the cloud is painted, or the hair would cover
    // the features. Both clips last until `state` ends.
    clipOutside(cr, face);
    paint(cr, cloud, colour);
    // Added only after painting, since it would cut away whatever the paint puts beyond the
    // cloud's edge. Together the clips leave the hair alone, so of the hairline's stroke only the
    // half outside the face shows; doubling its width makes that half as thick as the other
    // outlines.
    clipTo(cr, cloud);
    strokeOutline(cr, face, darker(colour, 0.55), 2 * hairShading().outline);
}

void bow(cairo_t* cr, Colour colour) {
    // A hairband over the head and a big bow at its left.
    cairo_new_path(cr);
    arc(cr, 112, 102, 212, 328);
    cairo_set_line_width(cr, 14);
    setSource(cr, darker(colour, 0.55));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // cairo_stroke clears the path, so the same arc is built again. The 9 wide stroke over the 14
    // wide dark one leaves an edge of 2.5 on each side.
    arc(cr, 112, 102, 212, 328);
    cairo_set_line_width(cr, 9);
    setSource(cr, colour);
    cairo_stroke(cr);
    // Both loops start and end at this point and the knot is centred on it, so moving it moves the
    // whole bow. The knot goes last to cover the meeting point.
    const Point knot{-40, -100};
    for (const int side : {-1, 1}) {
        paint(
            cr,
            [knot, side](cairo_t* c) {
                cairo_move_to(c, knot.x, knot.y);
                cairo_curve_to(c, knot.x + side * 20, knot.y - 30, knot.x + side * 50, knot.y - 18,
                               knot.x + side * 44, knot.y);
                cairo_curve_to(c, knot.x + side * 50, knot.y + 18, knot.x + side * 20, knot.y + 30,
                               knot.x, knot.y);
                cairo_close_path(c);
            },
            colour);
    }
    tie(cr, knot, 10, darker(colour, 0.1));
}

void crown(cairo_t* cr, Colour gold, Colour jewel) {
    paint(
        cr,
        [](cairo_t* c) {
            polygon(
                c,
                {{-58, -78}, {-64, -116}, {-34, -96}, {0, -121}, {34, -96}, {64, -116}, {58, -78}});
        },
        gold);
    Shading shading = hairShading();
    shading.gloss.reset();
    // The band runs from -92 to -74, so it covers the foot of the points at -78 and leaves their
    // tips and dips free.
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {-62, -92, 124, 18}, 6);
        },
        darker(gold, 0.1), shading);
    const std::array<Colour, 3> jewels{jewel, hex("#45a7ff"), hex("#5dcc4a")};
    for (int i = -1; i <= 1; ++i) {
        // The jewels sit at -83, the middle of the band, at x -34, 0 and 34, below the dips and
        // the middle point. Adding 1 turns -1, 0 and 1 into indices 0, 1 and 2, so the row's own
        // jewel is the left one.
        tie(cr, {i * 34.0, -83}, 6, jewels[static_cast<std::size_t>(i + 1)]);
    }
}

// Expects the origin to be at the head's centre already, and leaves the translation to its
// callers.
void drawHair(cairo_t* cr, const HairRow& row) {
    const Colour colour = hex(row.colour), second = hex(row.second);
    switch (row.style) {
        case Style::Waves:
            return waves(cr, colour);
        case Style::Bob:
            return bob(cr, colour);
        case Style::Pigtails:
            return pigtails(cr, colour, second);
        case Style::Mohawk:
            return mohawk(cr, colour);
        case Style::Cap:
            return cap(cr, colour, second);
        case Style::Curls:
            return curls(cr, colour);
        case Style::Ponytail:
            return ponytail(cr, colour, second);
        case Style::TopBun:
            return topBun(cr, colour, second);
        case Style::Spikes:
            return spikes(cr, colour);
        case Style::Beanie:
            return beanie(cr, colour, second);
        case Style::Swoop:
            return swoop(cr, colour);
        case Style::Braids:
            return braids(cr, colour, second);
        case Style::Afro:
            return afro(cr, colour);
        case Style::Bow:
            return bow(cr, colour);
        case Style::Crown:
            return crown(cr, colour, second);
    }
}

}  // namespace

void hairWorn(cairo_t* cr, Studio&, const PictureRequest& request) {
    // Only the hair is painted, without a head, because it is laid over the face's picture. The
    // translation is saved and restored inside the callback.
    inPicture(cr, kHairAt, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHead.x, kHead.y);
        drawHair(cr, rowOf(kHair, request));
    });
}

namespace {

// The hair on the character's head, so that a child sees it as hair.
void hairOnHead(cairo_t* cr, Studio& studio, const HairRow& row, rig::Expression expression) {
    rig::Character character = dressupCharacter();
    // Limits the character to its head and face, so no body shows behind the hair.
    character.parts = rig::kHead | rig::kFace;
    character.face.expression = expression;
    rig::drawHead(cr, studio, character, kHead, 1);
    // drawHead is given the head's place itself, so the origin moves only after it; moving it
    // earlier would shift the head twice.
    SavedState state(cr);
    cairo_translate(cr, kHead.x, kHead.y);
    drawHair(cr, row);
}

}  // namespace

void hairThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // Centred 22 above the head's centre, because the hair adds height at the top only.
    inThumbnail(cr, request, {kHead.x, kHead.y - 22}, 290,
                [&] { hairOnHead(cr, studio, rowOf(kHair, request), rig::Expression::Normal); });
}

void hairIcon(cairo_t* cr, Studio& studio, Rect face) {
    // Shows the table's first row whatever the player wears, with a happy face.
    fitted(cr, face, {kHead.x, kHead.y - 16}, 330,
           [&] { hairOnHead(cr, studio, kHair[0], rig::Expression::Happy); });
}

}  // namespace tumblekin::pack::dressup
