// The dress-up room's 17 shirts: each a cut (tee, tank top, hoodie, polo, jacket, sailor top,
// jersey, dungaree bib, raglan), a sleeve length, two colours and a print or a badge. Worn, a
// shirt is drawn over the body with the arms again on top of it (they hang in front of the
// torso), and it stays out of the head's outline, which the shirt's layer lies over.
#include <array>
#include <cmath>
#include <string_view>

#include "dressup_cloth.h"
#include "dressup_stage.h"
#include "kit/paint.h"
#include "kit/text.h"
#include "rig/limbs.h"

namespace tumblekin::pack::dressup {
namespace {

// Besides the torso's outline in torsoOf, the cut picks the collar and pockets in details, the
// colour of the sleeves and the shade of the cuffs. A new cut gets the round-necked torso from
// torsoOf's default, but nothing in details until it has a case there.
enum class Cut { Tee, Tank, Hoodie, Polo, Jacket, Sailor, Jersey, Bib, Raglan };
enum class Sleeves { None, Short, Long };
// A badge is drawn in the row's second colour at the middle of the chest, over the print and the
// details.
enum class Badge { None, Star, Heart, Bolt, Number };

// One line of the table below. Its position is the shirt's picture number: rowOf counts from 1, so
// the first line is shirt 1 and the last is shirt 17, and a line put in between renumbers those
// after it. The first line is also the category's icon.
struct ShirtRow {
    Cut cut;
    Sleeves sleeves;
    // The cloth of the torso, and of the sleeves except on a raglan. The outlines, the tee's neck
    // band and the hoodie's hood and pouch are shades of it.
    const char* colour;
    // Also the badge, and a raglan's sleeves and shoulders.
    const char* second;  // print, trims, the inner tee of a jacket, the bib
    // Painted on the torso, and on the sleeves too unless it is Plain or Rainbow.
    Print print;
    Badge badge;
};
// clang-format off
constexpr std::array<ShirtRow, 17> kShirts{{
    // cut          sleeves          colour     second     print            badge
    {Cut::Tee,      Sleeves::Short,  "#45a7ff", "#ffffff", Print::Stripes,  Badge::None},
    {Cut::Tee,      Sleeves::Short,  "#ff5a5f", "#ffd23f", Print::Plain,    Badge::Star},
    {Cut::Tank,     Sleeves::None,   "#ffc93c", "#ffffff", Print::Dots,     Badge::None},
    {Cut::Hoodie,   Sleeves::Long,   "#5dcc4a", "#e8ffe0", Print::Plain,    Badge::None},
    {Cut::Tee,      Sleeves::Short,  "#ff7eb6", "#ff3d7f", Print::Plain,    Badge::Heart},
    {Cut::Polo,     Sleeves::Short,  "#2fc7b5", "#ffffff", Print::Plain,    Badge::None},
    {Cut::Tee,      Sleeves::Long,   "#ffa62b", "#7a3b9a", Print::Zigzag,   Badge::None},
    {Cut::Jacket,   Sleeves::Long,   "#9b7bff", "#ffd23f", Print::Plain,    Badge::None},
    {Cut::Sailor,   Sleeves::Short,  "#ffffff", "#3b6fd8", Print::Plain,    Badge::None},
    {Cut::Jersey,   Sleeves::Short,  "#f04a4a", "#ffffff", Print::Plain,    Badge::Number},
    {Cut::Tee,      Sleeves::Long,   "#d8463c", "#3b2a4a", Print::Checks,   Badge::None},
    {Cut::Bib,      Sleeves::Short,  "#ffffff", "#4a78d8", Print::Plain,    Badge::None},
    {Cut::Tee,      Sleeves::Short,  "#ffffff", "#ffffff", Print::Rainbow,  Badge::None},
    {Cut::Tee,      Sleeves::Short,  "#3b6fd8", "#ffd23f", Print::Plain,    Badge::Bolt},
    {Cut::Raglan,   Sleeves::Long,   "#ffffff", "#ff7a59", Print::Plain,    Badge::None},
    {Cut::Tee,      Sleeves::Short,  "#2aa8a0", "#ffb3cf", Print::Flowers,  Badge::None},
    {Cut::Tank,     Sleeves::None,   "#3b2a4a", "#ffffff", Print::Columns,  Badge::None},
}};
// clang-format on

constexpr double kHem = kShirtHem - 3;  // the hem's outline stays inside the picture
// Hips-relative, x from -110 to 110 and y from -185 to 0, which encloses both torso outlines (at
// most 103 to a side, from -178 down to the hem at -17). The sleeves hand the same rectangle to
// drawPrint as the torso does.
constexpr Rect kChest{-110, -185, 220, 185};
// The head's centre in the shirt's coordinates: (0, 186 - 478) = (0, -292). headPath draws round
// its own origin, so it has to be moved by this much before it can serve as a clip here.
constexpr Point kHeadFromHips{kHead.x - kHips.x, kHead.y - kHips.y};

// The outline colour for a piece of cloth, taken from the cloth itself so that a new colour in the
// table needs no second entry.
Colour ink(Colour c) {
    return darker(c, 0.55);
}

// Shading for pieces whose outline is stroked separately. The print and the details go between the
// fill and the outline; an outline made together with the fill would be painted over by them.
Shading flat() {
    Shading shading;
    shading.outline = 0;
    shading.rim = 0.12;
    return shading;
}

// The torso of the shirt, a little outside the body's outline so that it covers it, with a round
// neck or a V.
void torsoWith(cairo_t* c, bool vNeck) {
    // Starts at the left end of the neck. Both kinds of neck finish at (40, -176), so the
    // shoulders, sides and hem below serve either of them.
    cairo_move_to(c, -40, -176);
    if (vNeck) {
        // The V's point. The sailor collar and the jersey's trim in details repeat these three
        // neck points, so they have to move together.
        cairo_line_to(c, 0, -138);
        cairo_line_to(c, 40, -176);
    } else {
        // crewNeck strokes this same curve; if one changes without the other, the band leaves the
        // edge of the cloth.
        cairo_curve_to(c, -20, -158, 20, -158, 40, -176);
    }
    cairo_curve_to(c, 70, -172, 96, -134, 101, -84);
    cairo_line_to(c, 103, kHem);
    cairo_line_to(c, -103, kHem);
    cairo_line_to(c, -101, -84);
    cairo_curve_to(c, -96, -134, -70, -172, -40, -176);
    cairo_close_path(c);
}

// The band round a round neck.
void crewNeck(cairo_t* cr, double width, Colour colour) {
    // The stroke is centred on the neck's edge, and both callers have clipped to the torso, so
    // just the lower half shows: a width of 8 leaves a band of about 4. The path is cleared first
    // because cairo would otherwise stroke whatever was still in it.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -176);
    cairo_curve_to(cr, -20, -158, 20, -158, 40, -176);
    cairo_set_line_width(cr, width);
    setSource(cr, colour);
    cairo_stroke(cr);
}

// Straps 20 wide, from 24 to 44 either side, with armholes that curve in to (95, -96) and the same
// hem as torsoWith. The neck's control points lie at -142, but a curve stays short of them: its
// lowest point is (2 * -178 + 6 * -142) / 8 = -151.
void tankTorso(cairo_t* c) {
    cairo_move_to(c, -24, -178);
    cairo_curve_to(c, -20, -142, 20, -142, 24, -178);
    cairo_line_to(c, 44, -178);
    cairo_curve_to(c, 50, -140, 86, -130, 95, -96);
    cairo_line_to(c, 103, kHem);
    cairo_line_to(c, -103, kHem);
    cairo_line_to(c, -95, -96);
    cairo_curve_to(c, -86, -130, -50, -140, -44, -178);
    cairo_close_path(c);
}

// drawShirt uses the one returned path for the fill, the clip and the outline, which is what makes
// the three coincide.
PathFn torsoOf(Cut cut) {
    switch (cut) {
        case Cut::Tank:
            return tankTorso;
        case Cut::Jersey:
        case Cut::Sailor:
            return [](cairo_t* c) { torsoWith(c, true); };
        default:
            return [](cairo_t* c) { torsoWith(c, false); };
    }
}

// A short sleeve over the upper arm: round at the shoulder, its hem straight across the arm.
PathFn shortSleeve(int side) {
    // The side is captured by value because the returned path is run after this call has ended.
    return [side](cairo_t* c) {
        const Limb arm = armOf(side);
        // Lengths along the arm and half widths across it: the sleeve covers 44 of the upper arm's
        // 70 units and widens from 50 across at the shoulder to 54 at the hem, well clear of the
        // arm's 30.
        const double length = 44, root = 25, hem = 27;
        const double dx = arm.joint.x - arm.root.x, dy = arm.joint.y - arm.root.y;
        const double norm = std::hypot(dx, dy);
        // d is the unit vector down the arm and n the one across it; for an arm hanging straight
        // down, d is (0, 1) and n is (1, 0). The division needs a shoulder and an elbow that are
        // apart, which armOf's 70 units ensure.
        const Point d{dx / norm, dy / norm}, n{d.y, -d.x};
        const Point r = arm.root, e{r.x + d.x * length, r.y + d.y * length};
        cairo_move_to(c, r.x + n.x * root, r.y + n.y * root);
        cairo_line_to(c, e.x + n.x * hem, e.y + n.y * hem);
        cairo_line_to(c, e.x - n.x * hem, e.y - n.y * hem);
        cairo_line_to(c, r.x - n.x * root, r.y - n.y * root);
        // Closes the top with a bulge away from the elbow. Control points 34 behind the shoulder
        // carry the curve three quarters of that far, 25.5, which is nearly a half circle on the
        // half width of 25.
        cairo_curve_to(c, r.x - n.x * root - d.x * 34, r.y - n.y * root - d.y * 34,
                       r.x + n.x * root - d.x * 34, r.y + n.y * root - d.y * 34, r.x + n.x * root,
                       r.y + n.y * root);
        cairo_close_path(c);
    };
}

// The point `back` before the end of the forearm, where a long sleeve's cuff ends.
Point wristOf(const Limb& arm, double back) {
    // Steps back from the hand's centre along the forearm's direction. With armOf's forearm of 66,
    // a step of 14 lands 52 units below the elbow. The forearm must have some length, or the
    // division fails.
    const double dx = arm.end.x - arm.joint.x, dy = arm.end.y - arm.joint.y;
    const double norm = std::hypot(dx, dy);
    return {arm.end.x - dx / norm * back, arm.end.y - dy / norm * back};
}

// Draws one sleeve, with its print and trim. Sleeves::None matches neither branch, so a tank top
// leaves the arm as it was. drawShirt calls this after the bare arm and before the hand.
void sleeves(cairo_t* cr, const ShirtRow& row, int side) {
    const Colour main = hex(row.colour), second = hex(row.second);
    const Colour cloth = row.cut == Cut::Raglan ? second : main;
    // Plain has nothing to paint, and the rainbow stays on the torso, leaving its sleeves in the
    // main colour.
    const bool allOver = row.print != Print::Rainbow && row.print != Print::Plain;
    if (row.sleeves == Sleeves::Short) {
        const PathFn sleeve = shortSleeve(side);
        fillShaded(cr, sleeve, cloth, flat());
        if (allOver) {
            // The clip must end with this block. The outline below straddles the sleeve's edge,
            // and a clip still in force would cut off its outer half.
            SavedState state(cr);
            clipTo(cr, sleeve);
            drawPrint(cr, row.print, second, kChest);
        }
        if (row.cut == Cut::Sailor || row.cut == Cut::Jersey) {
            // A band round the sleeve near its hem, across the arm.
            SavedState state(cr);
            clipTo(cr, sleeve);
            // Both arms take the right shoulder's angle and are mirrored by the side, as in armOf,
            // so the band stays square to the sleeve.
            const Point d = rig::direction(dressupCharacter().pose.rightShoulder, side);
            const Point at =
                rig::along(armOf(side).root, dressupCharacter().pose.rightShoulder, 36, side);
            // The band's centre is 36 of the sleeve's 44 units down. It is laid 40 to either side,
            // past the hem's 27, and the clip trims it to the sleeve's slanting edges.
            seam(cr, {{at.x - d.y * 40, at.y + d.x * 40}, {at.x + d.y * 40, at.y - d.x * 40}}, 7,
                 second);
        }
        // Comes after the print and the band so that neither covers it.
        strokeOutline(cr, sleeve, ink(cloth), rig::kLine);
        return;
    }
    if (row.sleeves == Sleeves::Long) {
        const Limb arm = armOf(side);
        // Ends 14 short of the hand's centre, inside the hand's radius of 21, so a hand drawn
        // afterwards hides the join. The cuff starts 22 short, which makes it 8 long, and is 2
        // wider than the sleeve.
        const Point wrist = wristOf(arm, 14);
        // 12 wider than the arm, thus 6 of cloth on either side. This is why drawShirt can leave
        // out the skin under a long sleeve.
        rig::limb(cr, {arm.root, arm.joint, wrist}, kArmWidth + 12, cloth);
        if (allOver) {
            SavedState state(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, arm.root.x, arm.root.y);
            cairo_line_to(cr, arm.joint.x, arm.joint.y);
            cairo_line_to(cr, wrist.x, wrist.y);
            cairo_set_line_width(cr, kArmWidth + 12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_clip(cr);
            drawPrint(cr, row.print, second, kChest);
        }
        // The cuff.
        rig::limb(cr, {wristOf(arm, 22), wrist}, kArmWidth + 14,
                  row.cut == Cut::Hoodie || row.cut == Cut::Jacket ? darker(cloth, 0.12) : cloth);
    }
}

// Called inside the torso's clip and after details, so a badge lies over them and is cut at the
// shirt's edge.
void badge(cairo_t* cr, Studio& studio, const ShirtRow& row) {
    const Colour colour = hex(row.second);
    const Point at{0, -104};
    Shading logo;
    logo.outline = 3.5;
    logo.rimShift = {-2, -3};
    switch (row.badge) {
        case Badge::None:
            break;
        case Badge::Star:
            fillShaded(
                cr, [at](cairo_t* c) { star(c, at, 36, 16); }, colour, logo);
            break;
        case Badge::Heart:
            fillShaded(
                cr,
                [at](cairo_t* c) {
                    heart(c, {at.x, at.y + 4}, 70);
                },
                colour, logo);
            break;
        case Badge::Bolt:
            fillShaded(
                cr,
                [at](cairo_t* c) {
                    // The corners in order round the bolt, 40 above and below the centre and 22 to
                    // either side; taken in another order the edges would cross.
                    polygon(c, {{at.x + 10, at.y - 40},
                                {at.x - 22, at.y + 4},
                                {at.x - 2, at.y + 4},
                                {at.x - 12, at.y + 40},
                                {at.x + 22, at.y - 8},
                                {at.x + 2, at.y - 8}});
                },
                colour, logo);
            break;
        case Badge::Number:
            // The studio is handed down through drawShirt for this one use, the font.
            label(cr, studio.font, "7", {at.x, at.y + 6},
                  {74, colour, darker(hex(row.colour), 0.45), 6});
            break;
    }
}

// What lies on the torso besides the print: collars, pockets, openings, bibs.
void details(cairo_t* cr, const ShirtRow& row) {
    const Colour main = hex(row.colour), second = hex(row.second);
    // The torso's clip is in force here, so shapes may run past the neck, the sides and the hem
    // and are trimmed there. Several cases below count on it.
    switch (row.cut) {
        case Cut::Tee:
        case Cut::Tank:
            break;
        case Cut::Hoodie: {
            // The front pouch and the hood's two strings.
            const auto pouch = [](cairo_t* c) {
                // The lower edge at -20 stays 3 above the hem at -17, which leaves the pouch's
                // bottom line visible beside the shirt's own.
                cairo_move_to(c, -46, -76);
                cairo_line_to(c, 46, -76);
                cairo_line_to(c, 66, -20);
                cairo_line_to(c, -66, -20);
                cairo_close_path(c);
            };
            fillShaded(cr, pouch, darker(main, 0.08), flat());
            strokeOutline(cr, pouch, ink(main), 3.5);
            for (const int side : {-1, 1}) {
                // The factors are written as doubles because a brace initialiser does not accept
                // an int variable where a double is wanted. The knobs sit at -122, over the
                // strings' ends at -124.
                seam(cr, {{side * 16.0, -170}, {side * 20.0, -124}}, 5, second);
                cairo_new_path(cr);
                circle(cr, {side * 20.0, -122}, 5);
                setSource(cr, second);
                cairo_fill(cr);
            }
            break;
        }
        case Cut::Polo: {
            for (const int side : {-1, 1}) {
                const auto flap = [side](cairo_t* c) {
                    // The flaps meet at -160, just below the round neck's lowest point of about
                    // -162.5; their outer tips at -178 are trimmed by the clip.
                    polygon(c, {{0, -160}, {side * 44.0, -178}, {side * 34.0, -142}});
                };
                fillShaded(cr, flap, second, flat());
                strokeOutline(cr, flap, ink(main), 3.5);
            }
            seam(cr, {{0, -158}, {0, -118}}, 3, ink(main));
            // Both heights lie on the button line, which runs from -158 to -118.
            for (const double y : {-146.0, -128.0}) {
                cairo_new_path(cr);
                circle(cr, {0, y}, 4.5);
                setSource(cr, second);
                cairo_fill(cr);
            }
            break;
        }
        case Cut::Jacket: {
            // The tee inside and the zip's two edges.
            const auto inner = [](cairo_t* c) {
                // Runs 2 past the hem so that no strip of the jacket's colour is left under it;
                // the clip cuts off the excess.
                polygon(c, {{-24, -180}, {24, -180}, {30, kHem + 2}, {-30, kHem + 2}});
            };
            fillShaded(cr, inner, second, flat());
            cairo_new_path(cr);
            // The inner tee's own neck. Its lowest point is -156, some 6 below the jacket's, so
            // the band shows inside the opening.
            cairo_move_to(cr, -24, -168);
            cairo_curve_to(cr, -10, -152, 10, -152, 24, -168);
            cairo_set_line_width(cr, 5);
            setSource(cr, darker(second, 0.25));
            cairo_stroke(cr);
            for (const int side : {-1, 1}) {
                // Follows the inner panel's slanting side, from 24 out to 30, and hides where the
                // two colours meet. Change both together.
                seam(cr, {{side * 24.0, -178}, {side * 30.0, kHem + 2}}, 5, ink(main));
            }
            Shading pull;
            pull.outline = 2.5;
            fillShaded(
                cr,
                [](cairo_t* c) {
                    roundedRect(c, {22, -140, 10, 18}, 4);
                },
                hex("#d8d8e8"), pull);
            for (const int side : {-1, 1}) {
                seam(cr, {{side * 52.0, -62}, {side * 80.0, -68}}, 4, ink(main));
            }
            break;
        }
        case Cut::Sailor: {
            // A square collar down to a V, with a stripe, and a red knot at its point.
            const auto collar = [](cairo_t* c) {
                // The inner edge is torsoWith's V, point for point. The outer edge comes down to
                // (0, -102), where the knot, from -108 to -70, covers the tip.
                polygon(c, {{-72, -176},
                            {-40, -176},
                            {0, -138},
                            {40, -176},
                            {72, -176},
                            {64, -150},
                            {0, -102},
                            {-64, -150}});
            };
            fillShaded(cr, collar, second, flat());
            seam(cr, {{-60, -158}, {0, -114}, {60, -158}}, 4, palette::white);
            strokeOutline(cr, collar, ink(second), 3.5);
            Shading knot;
            knot.outline = 3;
            fillShaded(
                cr,
                [](cairo_t* c) {
                    polygon(c, {{-14, -108}, {14, -108}, {20, -70}, {0, -80}, {-20, -70}});
                },
                hex("#ff5a5f"), knot);
            break;
        }
        case Cut::Jersey: {
            // Centred on the V's edge, so the clip leaves about half of the 9 as trim.
            seam(cr, {{-40, -176}, {0, -138}, {40, -176}}, 9, second);
            break;
        }
        case Cut::Bib: {
            // Dungarees' bib over a tee, its straps inside the sleeves, two buttons and a pocket.
            const auto bib = [](cairo_t* c) { roundedRect(c, {-58, -122, 116, 130}, 10); };
            // The bib reaches down to 8, far below the hem at -17. The clip removes its lower
            // round corners and bottom outline, so it seems to carry on into the pants.
            fillShaded(cr, bib, second, flat());
            strokeOutline(cr, bib, ink(second), 3.5);
            for (const int side : {-1, 1}) {
                const auto strap = [side](cairo_t* c) {
                    // The foot at -116 overlaps the bib's top edge at -122 by 6, and the button at
                    // x 36 sits midway between the strap's lower corners at 26 and 46.
                    polygon(c, {{side * 26.0, -116},
                                {side * 46.0, -116},
                                {side * 38.0, -182},
                                {side * 20.0, -182}});
                };
                fillShaded(cr, strap, second, flat());
                strokeOutline(cr, strap, ink(second), 3.5);
                Shading button;
                button.outline = 2.5;
                fillShaded(
                    cr,
                    [side](cairo_t* c) {
                        circle(c, {side * 36.0, -108}, 7);
                    },
                    hex("#ffd23f"), button);
            }
            cairo_new_path(cr);
            roundedRect(cr, {-30, -90, 60, 44}, 6);
            const double dash[] = {6, 5};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, 3);
            setSource(cr, lighter(second, 0.5));
            cairo_stroke(cr);
            // Dashes belong to cairo's state and would otherwise carry over into the next strokes
            // made before drawShirt restores it.
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case Cut::Raglan: {
            // The sleeves' colour runs up to the neck in a slant.
            for (const int side : {-1, 1}) {
                cairo_new_path(cr);
                // The inner edge slants from (34, -190) to (92, -100); the rest is generous and
                // left to the clip. The neck band follows the patches so that they don't cover its
                // ends.
                polygon(cr, {{side * 34.0, -190},
                             {side * 120.0, -190},
                             {side * 120.0, -100},
                             {side * 92.0, -100}});
                setSource(cr, second);
                cairo_fill(cr);
            }
            crewNeck(cr, 8, second);
            break;
        }
    }
}

// The hood of a hoodie lies round the neck, behind the head.
void hood(cairo_t* cr, Colour colour) {
    // Spans -204 to -160. It is drawn before the torso, which covers its lower part from the
    // shoulders at -176 down, while the head's clip takes away what would lie over the face.
    const auto path = [](cairo_t* c) { roundedRect(c, {-78, -204, 156, 44}, 22); };
    fillShaded(cr, path, darker(colour, 0.1), flat());
    strokeOutline(cr, path, ink(colour), rig::kLine);
}

// Draws the shirt with the hips at the origin; with `arms`, the arms and hands over it.
void drawShirt(cairo_t* cr, Studio& studio, const ShirtRow& row, bool arms) {
    const Colour main = hex(row.colour), second = hex(row.second);
    // Holds the head's clip and gives the caller's state back on return. The order below matters:
    // hood, torso, then print, details and badge inside the torso, its outline, and last the arms.
    SavedState state(cr);
    // Nothing of the shirt over the head.
    clipOutside(cr, [](cairo_t* c) {
        // Undoes the shift by the head's offset once the path is made. The path itself survives,
        // because cairo keeps it outside the saved state and in already transformed coordinates.
        SavedState head(c);
        cairo_translate(c, kHeadFromHips.x, kHeadFromHips.y);
        headPath(c);
    });

    if (row.cut == Cut::Hoodie) {
        hood(cr, main);
    }
    const PathFn torso = torsoOf(row.cut);
    fillShaded(cr, torso, main, flat());
    {
        // Ends the torso's clip before the outline is stroked, so that the line keeps its full
        // width.
        SavedState inside(cr);
        clipTo(cr, torso);
        drawPrint(cr, row.print, second, kChest);
        details(cr, row);
        badge(cr, studio, row);
        // The raglan brings its band in details, and the jersey and the sailor top have their own
        // trims there.
        if (row.cut == Cut::Tee) {
            crewNeck(cr, 8, darker(main, 0.2));
        }
    }
    strokeOutline(cr, torso, ink(main), rig::kLine);
    for (const int side : {-1, 1}) {
        const Limb arm = armOf(side);
        // Bare skin goes under the sleeve, and the hand comes after it so as to lie over a long
        // cuff.
        if (arms && row.sleeves != Sleeves::Long) {
            rig::limb(cr, {arm.root, arm.joint, arm.end}, kArmWidth, dressupCharacter().skin);
        }
        sleeves(cr, row, side);
        if (arms) {
            rig::hand(cr, arm.end, kHandRadius, dressupCharacter().skin);
        }
    }
}

}  // namespace

void shirtWorn(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // The shirt's picture starts at (372, 244), so the hips, the origin for drawShirt, land at
    // (140, 234) in it and the picture's end, kShirtHem, at 220.
    inPicture(cr, kShirtAt, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHips.x, kHips.y);
        drawShirt(cr, studio, rowOf(kShirts, request), true);
    });
}

void shirtIcon(cairo_t* cr, Studio& studio, Rect face) {
    // fitted scales by width, so this span turns it into a fit by height: the scale becomes
    // face.height / 190. A face of 120 by 60 gives a span of 380 and a scale of 60 / 380 * 2,
    // about 0.32. The focus, 98 above the hips, is close to the middle between neck and hem.
    fitted(cr, face, {kHips.x, kHips.y - 98}, 190 * face.width / face.height, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHips.x, kHips.y);
        drawShirt(cr, studio, kShirts[0], false);
    });
}

void shirtThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    // Here 250 units go across the card's inner width, 125 to either side of the middle, which
    // leaves room for the sleeves beside a torso of 103. No arms are drawn, so the sleeves hang
    // empty.
    inThumbnail(cr, request, {kHips.x, kHips.y - 98}, 250, [&] {
        SavedState state(cr);
        cairo_translate(cr, kHips.x, kHips.y);
        drawShirt(cr, studio, rowOf(kShirts, request), false);
    });
}

}  // namespace tumblekin::pack::dressup
