// The dress-up room's 15 pants: shorts, knee-length, trousers, leggings, bloomers, skirts and a
// tutu, each in its colours with a print and trims (jeans' pockets and turn-ups, a track suit's
// side stripes, cargo pockets, pleats). The legs of the pants run down the body's legs; the
// hands, which hang beside the hips, are drawn again over the waist.
#include <array>
#include <cmath>
#include <vector>

#include "dressup_cloth.h"
#include "dressup_stage.h"
#include "kit/paint.h"
#include "rig/limbs.h"

namespace tumblekin::pack::dressup {
namespace {

// Pants are drawn with the hips at the origin, in layers whose order matters. A cut is turned into
// one path, which is used to fill the cloth, to clip the print, trims and waistband, and last to
// stroke the outline over their cut edges. Legged cuts get that path from measurements along the
// body's legs, while skirts and tutus have fixed curves. The entry points pick a row of the table,
// move the origin to the hips and frame the result; the worn picture also repaints the hands.
enum class Cut { Shorts, Knee, Long, Leggings, Bloomers, Skirt, Tutu };
// Most trims are painted by trims() inside the clip. Two reach further: Jeans also adds belt loops
// and a button in waistband(), and Ruffles are painted after the outline by ruffles(), since they
// hang over the hems.
enum class Trim { None, Jeans, Track, Cargo, Drawstring, Pleats, Ruffles };

// Darker and lighter shades for outlines, bands and hems are worked out from `colour`, so a new
// row needs only its two colours. The first row is also the icon's.
struct PantsRow {
    Cut cut;
    const char* colour;
    const char* second;  // print, stitching, stripes
    Print print;
    Trim trim;
};
// clang-format off
constexpr std::array<PantsRow, 15> kPants{{
    // cut             colour     second     print           trim
    {Cut::Long,        "#3b6fd8", "#ffb347", Print::Plain,   Trim::Jeans},
    {Cut::Shorts,      "#ffa62b", "#ffffff", Print::Plain,   Trim::Drawstring},
    {Cut::Skirt,       "#ff7eb6", "#ffffff", Print::Plain,   Trim::Pleats},
    {Cut::Long,        "#2f3e8a", "#ffffff", Print::Plain,   Trim::Track},
    {Cut::Shorts,      "#2fc7b5", "#fff6a8", Print::Flowers, Trim::Drawstring},
    {Cut::Leggings,    "#9b7bff", "#ffb3e0", Print::Stripes, Trim::None},
    {Cut::Tutu,        "#e0b8ff", "#ffffff", Print::Plain,   Trim::None},
    {Cut::Knee,        "#b59a5a", "#8a7040", Print::Plain,   Trim::Cargo},
    {Cut::Shorts,      "#e8453c", "#3b2a4a", Print::Checks,  Trim::None},
    {Cut::Leggings,    "#2a3a8a", "#ffd23f", Print::Stars,   Trim::None},
    {Cut::Skirt,       "#ff5a5f", "#ffffff", Print::Dots,    Trim::None},
    {Cut::Long,        "#7a9a4a", "#4a6a2a", Print::Camo,    Trim::Cargo},
    {Cut::Shorts,      "#5a8ad8", "#ffb347", Print::Plain,   Trim::Jeans},
    {Cut::Knee,        "#ff7a59", "#ffd23f", Print::Zigzag,  Trim::None},
    {Cut::Bloomers,    "#ffc93c", "#ffffff", Print::Dots,    Trim::Ruffles},
}};
// clang-format on

constexpr double kTop = kWaist + 3;  // the waist's outline stays inside the picture
// The area given to the print. It is wider than the widest cut, the tutu's 114 to either side, and
// the clip in drawPants cuts off the rest.
constexpr Rect kArea{-140, kWaist - 4, 280, 190};

Colour ink(Colour c) {
    return darker(c, 0.55);
}

// How a legged cut runs down each leg: its length from the hip joint, its half width at the top
// and at the hem (the body's leg is 20 plus its outline either side of its middle).
struct LegShape {
    // Lengths are measured along the leg, not straight down, and widths to either side of its
    // middle, so the shape follows the leg's slant.
    double length, top, hem;
};

// The default serves Long, but also Skirt and Tutu: trims() asks for a leg shape for any cut, even
// where the trim, such as pleats, makes no use of it.
LegShape legShape(Cut cut) {
    switch (cut) {
        case Cut::Shorts:
            return {62, 32, 33};
        case Cut::Knee:
            return {86, 30, 28};
        case Cut::Leggings:
            return {124, 28, 26.5};
        case Cut::Bloomers:
            return {56, 36, 31};
        default:
            return {121, 30, 29};
    }
}

// A point along a leg's middle, `t` from its hip joint, moved `out` to the leg's outer side.
Point onLeg(int side, double t, double out) {
    const Limb leg = legOf(side);
    const double dx = leg.end.x - leg.root.x, dy = leg.end.y - leg.root.y;
    // The leg's root and end must differ, or this is zero and the divisions below fail.
    const double norm = std::hypot(dx, dy);
    const Point d{dx / norm, dy / norm};
    // The outward direction, with x to the leg's own side. It is square to the leg as long as the
    // leg runs down and outwards: for the right leg, d of (0.6, 0.8) gives n of (0.8, -0.6). A
    // negative `out` therefore moves to the inner side.
    const Point n{side * std::abs(d.y), -std::abs(d.x)};
    return {leg.root.x + d.x * t + n.x * out, leg.root.y + d.y * t + n.y * out};
}

// Waist, hips and both legs in one outline.
void leggedPath(cairo_t* c, const LegShape& shape) {
    // The half width changes evenly from hip joint to hem. Bloomers go from 36 to 31 over 56, so
    // 30 down the leg they are about 33.3 wide on each side.
    const auto width = [&](double t) {
        return shape.top + (shape.hem - shape.top) * t / shape.length;
    };
    const Point hipR = onLeg(1, 30, width(30)), hipL = onLeg(-1, 30, width(30));
    // The outline goes clockwise from the waist's left end: right hip, right hem, crotch, left
    // hem, left hip and back to the start.
    cairo_move_to(c, -90, kTop);
    cairo_line_to(c, 90, kTop);
    cairo_curve_to(c, 96, 6, hipR.x + 8, hipR.y - 14, hipR.x, hipR.y);
    const Point outR = onLeg(1, shape.length, shape.hem), inR = onLeg(1, shape.length, -shape.hem);
    cairo_line_to(c, outR.x, outR.y);
    cairo_line_to(c, inR.x, inR.y);
    // The crotch lies 40 along each leg on the inner edge, so a cut must be longer than that or
    // its inner seams would turn back on themselves; the shortest, bloomers, is 56.
    const Point crotchR = onLeg(1, 40, -width(40)), crotchL = onLeg(-1, 40, -width(40));
    cairo_line_to(c, crotchR.x, crotchR.y);
    cairo_curve_to(c, crotchR.x - 4, crotchR.y - 10, crotchL.x + 4, crotchL.y - 10, crotchL.x,
                   crotchL.y);
    const Point inL = onLeg(-1, shape.length, -shape.hem),
                outL = onLeg(-1, shape.length, shape.hem);
    cairo_line_to(c, inL.x, inL.y);
    cairo_line_to(c, outL.x, outL.y);
    cairo_line_to(c, hipL.x, hipL.y);
    cairo_curve_to(c, hipL.x - 8, hipL.y - 14, -96, 6, -90, kTop);
    cairo_close_path(c);
}

void skirtPath(cairo_t* c) {
    cairo_move_to(c, -88, kTop);
    cairo_line_to(c, 88, kTop);
    cairo_curve_to(c, 98, 20, 106, 50, 112, 80);
    // The hem sags in the middle: with ends at 80 and both controls at 94 it reaches 90.5, which
    // is why the pleats' lines can stop at 90.
    cairo_curve_to(c, 70, 94, -70, 94, -112, 80);
    cairo_curve_to(c, -106, 50, -98, 20, -88, kTop);
    cairo_close_path(c);
}

// A tutu: a waist band over a wide ring of scallops.
void tutuLayer(cairo_t* c, double reach, double y) {
    constexpr int kScallops = 9;
    cairo_move_to(c, -86, kTop);
    cairo_line_to(c, 86, kTop);
    cairo_curve_to(c, 110, 10, reach, y - 20, reach, y);
    for (int i = 0; i < kScallops; ++i) {
        const double x0 = reach - i * 2 * reach / kScallops;
        const double x1 = x0 - 2 * reach / kScallops;
        // Scallops hang lower in the middle than at the sides, which makes the ring look round.
        // With a reach of 114, the middle one gets y + 10 and the outermost about y + 4.7, its
        // centre being at 101.3.
        const double sag = y + 10 - 6 * std::abs((x0 + x1) / 2) / reach;
        cairo_curve_to(c, x0, sag + 14, x1, sag + 14, x1, y + 2 * std::abs(x1) / reach);
    }
    // The ninth scallop ends at x -reach, so this curve mirrors the one on the right and leads
    // back to the waist.
    cairo_curve_to(c, -reach, y - 20, -110, 10, -86, kTop);
    cairo_close_path(c);
}

// How far down the pants reach (hips-relative), to centre their thumbnail.
double lowestPoint(Cut cut) {
    switch (cut) {
        case Cut::Skirt:
            return 94;
        case Cut::Tutu:
            return 72;
        default:
            // The middle of the hem, plus 8 to leave room for the hem's own slant and the outline.
            return onLeg(1, legShape(cut).length, 0).y + 8;
    }
}

// The one outline that is filled, clipped to and stroked, so these three can't disagree. For a
// tutu it is the top layer only; drawPants paints the under-layer itself. The cut is captured by
// value because the path is called after this function has returned.
PathFn pantsPath(Cut cut) {
    switch (cut) {
        case Cut::Skirt:
            return skirtPath;
        case Cut::Tutu:
            return [](cairo_t* c) { tutuLayer(c, 114, 42); };
        default:
            return [cut](cairo_t* c) { leggedPath(c, legShape(cut)); };
    }
}

// Trims inside the pants' outline (the caller clips to it).
void trims(cairo_t* cr, const PantsRow& row) {
    const Colour main = hex(row.colour), second = hex(row.second);
    const LegShape shape = legShape(row.cut);
    switch (row.trim) {
        case Trim::None:
            break;
        case Trim::Jeans:
            // The fly, the front pockets, stitching down the outside, turned-up hems.
            seam(cr, {{0, kTop + 12}, {0, 24}}, 3, ink(main));
            seam(cr, {{8, kTop + 14}, {8, 20}, {2, 26}}, 2.5, second, true);
            for (const int side : {-1, 1}) {
                seam(cr, {{side * 56.0, kTop + 12}, {side * 66.0, 18}, {side * 90.0, 24}}, 3,
                     ink(main));
                seam(
                    cr,
                    {onLeg(side, 30, shape.top - 7), onLeg(side, shape.length - 12, shape.hem - 7)},
                    2.5, second, true);
                // The fold is 12 above the hem and the line across it overshoots the leg by 4 on
                // each side, which the clip trims. On shorts, 62 long, the turn-up covers 50 to 66
                // along the leg.
                const Point a = onLeg(side, shape.length - 12, shape.hem + 4),
                            b = onLeg(side, shape.length - 12, -shape.hem - 4);
                seam(cr, {a, b}, 3, ink(main));
                cairo_new_path(cr);
                polygon(cr, {a, b, onLeg(side, shape.length + 4, -shape.hem - 4),
                             onLeg(side, shape.length + 4, shape.hem + 4)});
                setSource(cr, lighter(main, 0.3));
                // Painted after the fold's line, so it covers that line's lower half and leaves a
                // thin dark edge above the turn-up.
                cairo_fill(cr);
            }
            break;
        case Trim::Track:
            for (const int side : {-1, 1}) {
                // Two stripes of 4.5 with their middles 8 apart leave 3.5 of cloth between them.
                // The same offset is used at hip and hem, so they run along the outer edge even
                // when the leg tapers.
                for (const double out : {-9.0, -1.0}) {
                    seam(cr,
                         {onLeg(side, 8, shape.top + out),
                          onLeg(side, shape.length, shape.hem + out)},
                         4.5, second);
                }
                seam(cr,
                     {onLeg(side, shape.length - 8, shape.hem + 4),
                      onLeg(side, shape.length - 8, -shape.hem - 4)},
                     5, darker(main, 0.3));
            }
            break;
        case Trim::Cargo:
            for (const int side : {-1, 1}) {
                // The pocket's middle is 14 in from the leg's top half width, 16 from its middle
                // on knee-length pants. As the pocket is 32 wide, its outer edge passes the side
                // of the leg and is clipped, so it seems to wrap round.
                const Point at = onLeg(side, 52, shape.top - 14);
                Shading pocket;
                pocket.outline = 3;
                pocket.rim = 0.1;
                fillShaded(
                    cr,
                    [at](cairo_t* c) {
                        roundedRect(c, {at.x - 16, at.y - 14, 32, 30}, 5);
                    },
                    darker(main, 0.08), pocket);
                seam(cr, {{at.x - 16, at.y - 4}, {at.x + 16, at.y - 4}}, 3, ink(main));
            }
            break;
        case Trim::Drawstring:
            for (const int side : {-1, 1}) {
                // The strings start at kTop + 8, but the waistband is painted later and covers
                // down to kTop + 12, so they seem to come out from under it.
                seam(cr, {{side * 6.0, kTop + 8}, {side * 12.0, kTop + 30}}, 4, second);
            }
            break;
        case Trim::Ruffles:
            break;  // drawn over the hems' outline, below
        case Trim::Pleats:
            // Seven pleats fan out from the waist: they are 22 apart at the top and 34 at the hem,
            // so the outermost goes from 66 to 102 and the middle one is straight.
            for (int i = -3; i <= 3; ++i) {
                seam(cr, {{i * 22.0, kTop + 14}, {i * 34.0, 90}}, 3, darker(main, 0.25));
            }
            break;
    }
}

// A frill of white scallops round each leg's hem.
void ruffles(cairo_t* cr, const PantsRow& row) {
    const LegShape shape = legShape(row.cut);
    for (const int side : {-1, 1}) {
        const auto frill = [&](cairo_t* c) {
            constexpr int kScallops = 4;
            // The frill starts 6 above the hem and is 5 wider on each side. On bloomers that is 50
            // along the leg and 36 to either side of its middle.
            const Point a = onLeg(side, shape.length - 6, shape.hem + 5);
            const Point b = onLeg(side, shape.length - 6, -shape.hem - 5);
            cairo_move_to(c, a.x, a.y);
            cairo_line_to(c, b.x, b.y);
            // The top edge went from the outer side to the inner one; the scallops come back the
            // other way in quarters of the width, and closing the path joins the last to the
            // start.
            for (int i = 0; i < kScallops; ++i) {
                const double t0 = static_cast<double>(i) / kScallops;
                const double t1 = (i + 1.0) / kScallops;
                const auto at = [&](double t, double down) {
                    // `down` is added to y alone, so the scallops hang straight down even though
                    // the hem slants with the leg.
                    return Point{b.x + (a.x - b.x) * t, b.y + (a.y - b.y) * t + down};
                };
                const Point p0 = at(t0, 16), p1 = at(t1, 16), end = at(t1, 8);
                cairo_curve_to(c, p0.x, p0.y, p1.x, p1.y, end.x, end.y);
            }
            cairo_close_path(c);
        };
        Shading shading;
        shading.outline = 3;
        shading.rim = 0.1;
        shading.outlineColour = ink(hex(row.colour));
        fillShaded(cr, frill, hex(row.second), shading);
    }
}

void waistband(cairo_t* cr, const PantsRow& row) {
    const Colour main = hex(row.colour);
    const Colour band = row.cut == Cut::Tutu ? lighter(main, 0.2) : darker(main, 0.15);
    cairo_new_path(cr);
    // Wider than any waist here and 4 higher than its top, so the caller's clip gives the band its
    // ends and upper edge. It must not be called without that clip.
    cairo_rectangle(cr, -120, kTop - 4, 240, 16);
    setSource(cr, band);
    cairo_fill(cr);
    seam(cr, {{-120, kTop + 12}, {120, kTop + 12}}, 3, ink(main));
    if (row.trim == Trim::Jeans) {
        for (const double x : {-70.0, -24.0, 24.0, 70.0}) {
            seam(cr, {{x, kTop}, {x, kTop + 13}}, 5, darker(main, 0.3));
        }
        Shading button;
        button.outline = 2;
        fillShaded(
            cr,
            [](cairo_t* c) {
                // Half way down the visible band, which runs from kTop to kTop + 12.
                circle(c, {0, kTop + 6}, 4.5);
            },
            hex("#c9a040"), button);
    }
}

// Draws the pants with the hips at the origin.
void drawPants(cairo_t* cr, const PantsRow& row) {
    const Colour main = hex(row.colour), second = hex(row.second);
    if (row.cut == Cut::Tutu) {
        // A lighter under-layer peeks out below the top one.
        const PathFn under = [](cairo_t* c) { tutuLayer(c, 104, 58); };
        Shading layer;
        layer.outline = rig::kLine;
        layer.rim = 0.1;
        fillShaded(cr, under, lighter(main, 0.45), layer);
    }
    const PathFn shape = pantsPath(row.cut);
    Shading cloth;
    // No outline yet: the print and trims would be painted over its inner half. It is stroked once
    // they are done.
    cloth.outline = 0;
    cloth.rim = 0.12;
    fillShaded(cr, shape, main, cloth);
    {
        SavedState inside(cr);
        clipTo(cr, shape);
        // Print, trims and waistband go from bottom to top. The waistband comes last to hide the
        // upper ends of the trims.
        drawPrint(cr, row.print, second, kArea);
        trims(cr, row);
        waistband(cr, row);
    }
    // Needs the clip to have ended with the block above, or the outer half of the line would be
    // lost.
    strokeOutline(cr, shape, ink(main), rig::kLine);
    if (row.trim == Trim::Ruffles) {
        ruffles(cr, row);
    }
}

}  // namespace

void pantsWorn(cairo_t* cr, Studio&, const PictureRequest& request) {
    inPicture(cr, kPantsAt, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHips.x, kHips.y);
        drawPants(cr, rowOf(kPants, request));
        // Called while the origin is still at the hips and after the pants, so that the hands lie
        // over the cloth. The icon and thumbnail show no body and skip it.
        drawHands(cr);
    });
}

void pantsIcon(cairo_t* cr, Studio&, Rect face) {
    // The jeans, seen whole: fitted by their height.
    const PantsRow& row = kPants[0];
    const double top = kTop, bottom = lowestPoint(row.cut);
    // fitted takes a width, so the pants' height is converted by the face's proportions, with a
    // tenth to spare. In a face of 100 by 80 the width is 1.375 times the pants' height, which
    // makes the height shown 1.1 times it.
    fitted(cr, face, {kHips.x, kHips.y + (top + bottom) / 2},
           (bottom - top) * face.width / face.height * 1.1, [&] {
               SavedState state(cr);
               cairo_translate(cr, kHips.x, kHips.y);
               drawPants(cr, row);
           });
}

void pantsThumbnail(cairo_t* cr, Studio&, const PictureRequest& request) {
    const PantsRow& row = rowOf(kPants, request);
    // Skirts and tutus spread to 224 and 228 across, more than the 205 that is enough for legs.
    const bool wide = row.cut == Cut::Skirt || row.cut == Cut::Tutu;
    // Half way between the waist and the lowest point, so short and long cuts are both centred.
    const Point focus{kHips.x, kHips.y + (kTop + lowestPoint(row.cut)) / 2};
    inThumbnail(cr, request, focus, wide ? 240 : 205, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHips.x, kHips.y);
        drawPants(cr, row);
    });
}

}  // namespace tumblekin::pack::dressup
