/*
 * Paints repeating patterns, seams and small flowers straight onto the caller's cairo context, in
 * the caller's coordinates. drawPrint picks the painter for a Print and multiplies that pattern's
 * measures by the size. The painters may run past the area's edges, so the garment's clip has to
 * be set before the call. Stars, flowers and camouflage share one staggered grid, whose turn
 * numbers come from row and column and not from chance, so a picture comes out the same each time.
 * drawPrint and seam put the cairo state back when they end, while clipOutside leaves its clip in
 * force.
 */
#include "dressup_cloth.h"

#include <array>
#include <cmath>
#include <numbers>

#include "kit/cairo_handles.h"
#include "kit/paint.h"

namespace tumblekin::pack::dressup {
namespace {

constexpr double kPi = std::numbers::pi;

void fillIn(cairo_t* cr, Colour colour) {
    setSource(cr, colour);
    cairo_fill(cr);
}

void stripes(cairo_t* cr, Colour colour, Rect area, double step, double band) {
    cairo_new_path(cr);
    for (double y = area.y + step * 0.4; y < area.bottom(); y += step) {
        cairo_rectangle(cr, area.x, y, area.width, band);
    }
    fillIn(cr, colour);
}

void columns(cairo_t* cr, Colour colour, Rect area, double step, double band) {
    cairo_new_path(cr);
    // From the middle out, so that the pattern is the same on both sides.
    const double middle = area.centreX();
    // Runs up to one step past half the width, so the edges are covered: for a width of 100 and a
    // step of 30 the bands stand at 0, 30 and 60 either side of the middle.
    for (double x = 0; x < area.width / 2 + step; x += step) {
        cairo_rectangle(cr, middle + x - band / 2, area.y, band, area.height);
        if (x > 0) {
            cairo_rectangle(cr, middle - x - band / 2, area.y, band, area.height);
        }
    }
    fillIn(cr, colour);
}

void dots(cairo_t* cr, Colour colour, Rect area, double step, double radius) {
    cairo_new_path(cr);
    int row = 0;
    // Rows 0.87 of a step apart, with odd rows moved by half a step, put each dot about equally
    // far from its neighbours: for a step of 30 the slanted distance is the root of 26.1² + 15²,
    // about 30.1.
    for (double y = area.y + step * 0.5; y < area.bottom() + radius; y += step * 0.87, ++row) {
        const double shift = (row % 2) * step / 2;
        // Starts a whole number of steps left of the middle, so even rows have a dot on the centre
        // line.
        for (double x = area.centreX() - std::ceil(area.width / step) * step + shift;
             x < area.right() + radius; x += step) {
            cairo_new_sub_path(cr);
            circle(cr, {x, y}, radius);
        }
    }
    fillIn(cr, colour);
}

void zigzag(cairo_t* cr, Colour colour, Rect area, double step, double size) {
    cairo_new_path(cr);
    for (double y = area.y + step * 0.6; y < area.bottom(); y += step) {
        cairo_move_to(cr, area.x, y);
        bool up = true;
        // Going on to one size past the right edge puts the last corner beyond the area, so no
        // line ends short inside it.
        for (double x = area.x + size; x <= area.right() + size; x += size, up = !up) {
            cairo_line_to(cr, x, y + (up ? -size * 0.6 : size * 0.6));
        }
    }
    cairo_set_line_width(cr, size * 0.55);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setSource(cr, colour);
    cairo_stroke(cr);
}

void rainbow(cairo_t* cr, Rect area, double band) {
    const std::array<Colour, 6> colours{hex("#ff5a5f"), hex("#ffa62b"), hex("#ffd23f"),
                                        hex("#5dcc4a"), hex("#45a7ff"), hex("#9b7bff")};
    // Six bands, three above the middle and three below: with a band of 14 they reach from 42
    // above the centre to 42 below.
    const double top = area.centreY() - band * 3;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, area.x, top + static_cast<double>(i) * band, area.width, band);
        fillIn(cr, colours[i]);
    }
}

// Scattered things at fixed places on a staggered grid, each turned a little.
template <class Draw>
void scattered(Rect area, double step, Draw draw) {
    int row = 0;
    for (double y = area.y + step * 0.45; y < area.bottom() + step * 0.3; y += step * 0.8, ++row) {
        const double shift = (row % 2) * step / 2;
        int column = 0;
        for (double x = area.centreX() - std::ceil(area.width / step) * step + shift;
             x < area.right() + step * 0.3; x += step, ++column) {
            // The turn is 0 to 4 and differs between neighbours in a row: row 0 gives 0, 3, 1, 4,
            // 2 and row 1 gives 2, 0, 3, 1, 4.
            draw(Point{x, y}, (row * 7 + column * 3) % 5);
        }
    }
}

void camo(cairo_t* cr, Colour colour, Rect area, double step) {
    const std::array<Colour, 2> shades{colour, darker(colour, 0.35)};
    scattered(area, step, [&](Point at, int turn) {
        std::vector<Point> blob;
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * kPi / 7 + turn;
            const double r = step * (0.3 + 0.12 * std::sin(i * 2.1 + turn));
            blob.push_back({at.x + r * 1.3 * std::cos(a), at.y + r * std::sin(a)});
        }
        cairo_new_path(cr);
        smoothClosed(cr, blob);
        fillIn(cr, shades[static_cast<std::size_t>(turn % 2)]);
    });
}

}  // namespace

void clipOutside(cairo_t* cr, const PathFn& shape) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -10000, -10000, 20000, 20000);
    shape(cr);
    // Under the even-odd rule a point inside the shape is enclosed twice, by rectangle and shape,
    // and drops out; a point outside is enclosed once and stays. Parts of a shape that overlap
    // each other would count three times and stay in.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void seam(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour, bool dashed) {
    SavedState state(cr);
    cairo_new_path(cr);
    // The list must hold at least one point, since front() has no meaning on an empty one.
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].x, points[i].y);
    }
    if (dashed) {
        // The round caps lengthen each stitch by one line width: at width 3 a dash of 7.2 shows as
        // 10.2, and the gap of 4.8 as 1.8.
        const double dash[] = {width * 2.4, width * 1.6};
        cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
}

void flower(cairo_t* cr, Point centre, double radius, Colour petals) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_new_sub_path(cr);
        // Petal centres at 0.55 of the radius plus petals of 0.45 reach exactly the given radius.
        circle(cr, {centre.x + radius * 0.55 * std::cos(a), centre.y + radius * 0.55 * std::sin(a)},
               radius * 0.45);
    }
    fillIn(cr, petals);
    cairo_new_path(cr);
    circle(cr, centre, radius * 0.3);
    fillIn(cr, hex("#ffd23f"));
}

void drawPrint(cairo_t* cr, Print print, Colour colour, Rect area, double size) {
    SavedState state(cr);
    switch (print) {
        case Print::Plain:
            break;
        case Print::Stripes:
            stripes(cr, colour, area, 24 * size, 11 * size);
            break;
        case Print::Columns:
            columns(cr, colour, area, 30 * size, 12 * size);
            break;
        case Print::Dots:
            dots(cr, colour, area, 30 * size, 7 * size);
            break;
        case Print::Checks: {
            // Gingham: see-through bands both ways, darker where they cross.
            const Colour band = withAlpha(colour, 0.5);
            // Two separate fills make the crossings darker: half cover laid over half cover gives
            // 1 - 0.5 x 0.5 = 0.75.
            stripes(cr, band, area, 28 * size, 14 * size);
            columns(cr, band, area, 28 * size, 14 * size);
            break;
        }
        case Print::Zigzag:
            zigzag(cr, colour, area, 34 * size, 12 * size);
            break;
        case Print::Rainbow:
            rainbow(cr, area, 14 * size);
            break;
        case Print::Stars:
            scattered(area, 36 * size, [&](Point at, int turn) {
                cairo_new_path(cr);
                // Restored at the end of each star, so the next one is placed from the unturned
                // coordinates. Turns 0 to 4 become -0.3 to 0.3 radians.
                SavedState turned(cr);
                cairo_translate(cr, at.x, at.y);
                cairo_rotate(cr, (turn - 2) * 0.15);
                star(cr, {0, 0}, 9 * size, 4 * size);
                fillIn(cr, colour);
            });
            break;
        case Print::Flowers:
            scattered(area, 38 * size, [&](Point at, int) { flower(cr, at, 12 * size, colour); });
            break;
        case Print::Camo:
            camo(cr, colour, area, 34 * size);
            break;
    }
}

}  // namespace tumblekin::pack::dressup
