/*
 * Draws each button icon as white strokes and fills over a translucent dark halo. drawIcon moves
 * the origin to the icon's centre and scales so that the shapes can use fixed coordinates in a box
 * from -50 to 50. Each case builds a path and hands it to strokeWhite or fillWhite, which paint it
 * and leave the current path empty for the next piece. Pieces painted later cover earlier ones, so
 * the order within an icon matters.
 */
#include "icons.h"

#include <cmath>
#include <numbers>

#include "cairo_handles.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

// Strokes the current path white over a faint dark halo (icons are drawn in a 100-point box).
void strokeWhite(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The extra 7 units show as 3.5 on either side of the white line. The path is preserved
    // because the second stroke needs it.
    cairo_set_line_width(cr, width + 7);
    cairo_set_source_rgba(cr, 0.16, 0.1, 0.23, 0.28);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
}

void fillWhite(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the edge, so the white fill covers its inner half and 3.5 units of
    // halo remain outside.
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 0.16, 0.1, 0.23, 0.28);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// At angle 0 the tip is at (0, 14), which is down since y grows downwards. Positive angles turn
// clockwise on screen: kPi / 2 takes the tip to (-14, 0), so it points left.
void chevron(cairo_t* cr, double angle) {
    SavedState state(cr);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -24, -12);
    cairo_line_to(cr, 0, 14);
    cairo_line_to(cr, 24, -12);
    strokeWhite(cr, 14);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, -38, -13);
    cairo_line_to(cr, -22, -13);
    cairo_line_to(cr, -2, -32);
    cairo_line_to(cr, -2, 32);
    cairo_line_to(cr, -22, 13);
    cairo_line_to(cr, -38, 13);
    cairo_close_path(cr);
    fillWhite(cr);
}

void gear(cairo_t* cr) {
    constexpr int kTeeth = 8;
    cairo_new_sub_path(cr);
    // Even steps lie on radius 38 and odd ones on 28. Two points per step, 0.17 radians to either
    // side, give teeth and valleys flat ends instead of spikes.
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const double angle = i * kPi / kTeeth;
        const double r = i % 2 == 0 ? 38 : 28;
        for (const double spread : {-0.17, 0.17}) {
            cairo_line_to(cr, r * std::cos(angle + spread), r * std::sin(angle + spread));
        }
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the outer edge, so under cairo's default winding rule
    // the two cancel and the centre stays open.
    cairo_arc_negative(cr, 0, 0, 12, 0, -2 * kPi);
    cairo_close_path(cr);
    fillWhite(cr);
}

}  // namespace

void drawIcon(cairo_t* cr, Icon icon, Point centre, double size) {
    SavedState state(cr);
    // Translating before scaling keeps the centre in the caller's units. The size must not be
    // zero, because cairo rejects a zero scale and puts the context in an error state.
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, size / 100, size / 100);
    // Saving the state does not save the path, so leftovers from the caller would otherwise be
    // painted with the icon.
    cairo_new_path(cr);
    switch (icon) {
        case Icon::Back:
            cairo_move_to(cr, 30, 0);
            // The shaft stops 4 units short of the tip at -30, so its round cap stays within the
            // head. Both parts are stroked together, so no halo falls between them.
            cairo_line_to(cr, -26, 0);
            cairo_move_to(cr, -2, -27);
            cairo_line_to(cr, -30, 0);
            cairo_line_to(cr, -2, 27);
            strokeWhite(cr, 17);
            break;
        case Icon::Home:
            cairo_move_to(cr, -40, -2);
            cairo_line_to(cr, 0, -38);
            cairo_line_to(cr, 40, -2);
            cairo_line_to(cr, 28, -2);
            cairo_line_to(cr, 28, 34);
            cairo_line_to(cr, 9, 34);
            cairo_line_to(cr, 9, 12);
            cairo_line_to(cr, -9, 12);
            cairo_line_to(cr, -9, 34);
            cairo_line_to(cr, -28, 34);
            cairo_line_to(cr, -28, -2);
            cairo_close_path(cr);
            fillWhite(cr);
            break;
        case Icon::Menu:
            // Bars 22 apart and 12 thick are 19 thick with the halo, which leaves 3 units clear
            // between them.
            for (const double y : {-22.0, 0.0, 22.0}) {
                cairo_move_to(cr, -28, y);
                cairo_line_to(cr, 28, y);
            }
            strokeWhite(cr, 12);
            break;
        case Icon::Settings:
            gear(cr);
            break;
        case Icon::SoundOn:
            speaker(cr);
            for (const double r : {18.0, 33.0}) {
                // A new sub-path keeps cairo from joining the two arcs with a line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 2, 0, r, -0.8, 0.8);
            }
            strokeWhite(cr, 8);
            break;
        case Icon::SoundOff:
            speaker(cr);
            cairo_move_to(cr, 14, -15);
            cairo_line_to(cr, 40, 15);
            cairo_move_to(cr, 40, -15);
            cairo_line_to(cr, 14, 15);
            strokeWhite(cr, 10);
            break;
        case Icon::Share: {
            const Point dots[] = {{-24, 0}, {22, -26}, {22, 26}};
            // The links are painted first so that the dots cover their ends.
            cairo_move_to(cr, dots[1].x, dots[1].y);
            cairo_line_to(cr, dots[0].x, dots[0].y);
            cairo_line_to(cr, dots[2].x, dots[2].y);
            strokeWhite(cr, 9);
            for (const Point& dot : dots) {
                circle(cr, dot, 14);
            }
            fillWhite(cr);
            break;
        }
        case Icon::Replay:
            cairo_new_sub_path(cr);
            // The arc runs clockwise from -54 to 243 degrees, leaving a 63 degree gap at the top
            // for the arrowhead.
            cairo_arc(cr, 0, 0, 27, -kPi * 0.3, kPi * 1.35);
            strokeWhite(cr, 14);
            cairo_move_to(cr, 6, -47);
            cairo_line_to(cr, 34, -24);
            cairo_line_to(cr, 2, -12);
            cairo_close_path(cr);
            fillWhite(cr);
            break;
        case Icon::Level:
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Cells of 20 at a pitch of 26 span -36 to 36, so the grid is centred.
                    roundedRect(cr, {-36 + column * 26.0, -36 + row * 26.0, 20, 20}, 5);
                }
            }
            fillWhite(cr);
            break;
        case Icon::Up:
            chevron(cr, kPi);
            break;
        case Icon::Down:
            chevron(cr, 0);
            break;
        case Icon::Left:
            chevron(cr, kPi / 2);
            break;
        case Icon::Right:
            chevron(cr, -kPi / 2);
            break;
        case Icon::Play:
            cairo_move_to(cr, -20, -32);
            cairo_line_to(cr, 34, 0);
            cairo_line_to(cr, -20, 32);
            cairo_close_path(cr);
            // This stroke rounds the corners and widens the triangle by 5 units; the path is kept
            // for fillWhite.
            cairo_set_line_width(cr, 10);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_stroke_preserve(cr);
            fillWhite(cr);
            break;
    }
}

}  // namespace tumblekin::pack
