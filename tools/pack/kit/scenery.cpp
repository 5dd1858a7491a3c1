/*
 * Paints backdrops in layers, from the farthest to the nearest, so that later shapes cover the
 * edges of earlier ones. meadow and window are composed from sky, sun, cloud and hill, while room,
 * shelf and wallClock paint their own shapes. Nothing is shared between calls but the cairo
 * context, and the order of the calls decides what hides what. Apart from window, which clips its
 * view to the glass, the functions set no clip of their own, so a caller that needs a hard edge
 * has to set one.
 */
#include "scenery.h"

#include <cmath>
#include <numbers>
#include <random>

#include "cairo_handles.h"
#include "paint.h"

namespace tumblekin::pack {
namespace {
constexpr double kPi = std::numbers::pi;
}

void sky(cairo_t* cr, Rect box, double horizon) {
    fillVertical(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.width, box.height); },
                 box.y, horizon, {{0, palette::skyTop}, {1, palette::skyLow}});
}

void sun(cairo_t* cr, Point c, double r) {
    {
        // Both stops have the same colour and differ in alpha alone, 0.7 down to 0, and the
        // gradient ends at the radius of the filled circle, so the glow fades out without a
        // visible edge.
        const PatternHandle glow(cairo_pattern_create_radial(c.x, c.y, r * 0.5, c.x, c.y, r * 2.6));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 0.95, 0.6, 0.7);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.95, 0.6, 0);
        cairo_new_path(cr);
        circle(cr, c, r * 2.6);
        cairo_set_source(cr, glow.get());
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; ++i) {
        // The state is saved anew for each ray, so its turn is counted from the unrotated context;
        // otherwise the translations and rotations would add up. Ray 3 is turned by 90 degrees and
        // points down.
        SavedState state(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, i * kPi / 6);
        cairo_new_path(cr);
        // The ray lies along the turned x axis from 1.2 r to 1.65 r, which leaves a gap to the
        // disc and stays within the glow.
        roundedRect(cr, {r * 1.2, -r * 0.11, r * 0.45, r * 0.22}, r * 0.11);
        setSource(cr, hex("#ffc93c"));
        cairo_fill(cr);
    }
    Shading shading;
    shading.outline = 0;
    shading.rimShift = {-r * 0.12, -r * 0.12};
    shading.gloss = Rect{c.x - r * 0.65, c.y - r * 0.58, r * 0.6, r * 0.36};
    fillShaded(
        cr, [&](cairo_t* k) { circle(k, c, r); }, palette::sun, shading);
}

void cloud(cairo_t* cr, Point c, double scale, double alpha) {
    SavedState state(cr);
    // Both layers are painted opaque into a group and alpha is applied once to the result.
    // Painting each with alpha directly would let the blue layer show through the white one.
    cairo_push_group(cr);
    cairo_new_path(cr);
    cloudShape(cr, c, scale);
    setSource(cr, hex("#cfe7ff"));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The white copy is shifted up and to the left, so the blue one stays visible as shade along
    // the lower right.
    cloudShape(cr, {c.x - 4 * scale, c.y - 8 * scale}, scale);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void hill(cairo_t* cr, Rect box, double top, double amplitude, double phase, Colour colour) {
    const auto path = [&](cairo_t* c) {
        constexpr int kWaves = 6;
        const double step = box.width / kWaves;
        cairo_move_to(c, box.x, box.bottom());
        cairo_line_to(c, box.x, top + amplitude * std::sin(phase));
        for (int i = 0; i < kWaves; ++i) {
            const double x0 = box.x + i * step;
            // The end of one wave and the start of the next come from the same sine argument, so
            // the crest has no gaps: wave 0 ends at phase + 1.7, where wave 1 begins. For the
            // first wave this is also the height the left edge was drawn up to.
            const double ya = top + amplitude * std::sin(phase + i * 1.7);
            const double yb = top + amplitude * std::sin(phase + (i + 1) * 1.7);
            // Both control points lie 0.6 of the amplitude above their ends, so each wave bulges
            // upwards between them.
            cairo_curve_to(c, x0 + step / 3, ya - amplitude * 0.6, x0 + 2 * step / 3,
                           yb - amplitude * 0.6, x0 + step, yb);
        }
        cairo_line_to(c, box.right(), box.bottom());
        cairo_close_path(c);
    };
    fillVertical(cr, path, top - amplitude, box.bottom(),
                 {{0, lighter(colour, 0.2)}, {0.35, colour}, {1, darker(colour, 0.15)}});
}

void flowers(cairo_t* cr, Rect band, int count, unsigned seed) {
    // The standard fixes the number sequence of mt19937 for a seed but not the results of its
    // distributions, so values are derived here by remainder to get the same flowers with any
    // standard library.
    std::mt19937 random(seed);
    const auto uniform = [&](double from, double to) {
        // The fraction runs from 0 to 0.9999, so the upper bound itself is not reached when from
        // is below to.
        return from + (to - from) * (static_cast<double>(random() % 10000) / 10000.0);
    };
    const Colour petals[] = {palette::white, hex("#ffd23f"), hex("#ff7eb6"), hex("#ff9f59")};
    for (int i = 0; i < count; ++i) {
        // Braces evaluate x before y, which fixes the order of the draws. Each flower takes three:
        // x, y and colour. A larger count therefore keeps the earlier flowers and adds new ones
        // after them.
        const Point at{uniform(band.x, band.right()), uniform(band.y, band.bottom())};
        const Colour colour = petals[random() % 4];
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k) {
            const double angle = k * 2 * kPi / 5;
            circle(cr, {at.x + 5 * std::cos(angle), at.y + 5 * std::sin(angle)}, 4);
        }
        setSource(cr, colour);
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, at, 3);
        setSource(cr, hex("#ffb020"));
        cairo_fill(cr);
    }
}

void meadow(cairo_t* cr, Studio& studio, Rect box, bool trees) {
    // Places across follow the box's width, but sizes follow its height, so a wider box spreads
    // the scene without stretching it. The factors are meant for a height of 768: at 384 the first
    // cloud's scale is 0.55 instead of 1.1.
    const double h = box.height;
    sky(cr, box, box.y + h * 0.75);
    sun(cr, {box.x + box.width * 0.29, box.y + h * 0.12}, h * 0.065);
    cloud(cr, {box.x + box.width * 0.42, box.y + h * 0.14}, 1.1 * h / 768);
    cloud(cr, {box.x + box.width * 0.78, box.y + h * 0.1}, 0.8 * h / 768);
    cloud(cr, {box.x + box.width * 0.62, box.y + h * 0.29}, 0.55 * h / 768, 0.85);
    hill(cr, box, box.y + h * 0.68, h * 0.04, 0.3, hex("#9be37a"));
    if (trees) {
        const struct {
            double x, y, size;
        } kTrees[] = {{0.09, 0.66, 90}, {0.18, 0.68, 64}, {0.88, 0.65, 96}, {0.96, 0.68, 60}};
        for (const auto& tree : kTrees) {
            emoji(cr, studio.emoji, "deciduous-tree",
                  {box.x + box.width * tree.x, box.y + h * tree.y}, tree.size * h / 768);
        }
    }
    // The near hill comes after the trees so that it can cover what reaches below its crest.
    hill(cr, box, box.y + h * 0.8, h * 0.034, 2.1, hex("#6cc84f"));
    // The crest of the near hill dips to 0.8 h + 0.034 h = 0.834 h at its lowest, so a band
    // starting at 0.84 h puts the flowers' centres on grass.
    flowers(cr, {box.x, box.y + h * 0.84, box.width, h * 0.15}, 40, 7);
}

void room(cairo_t* cr, Rect box, double floorTop) {
    fillVertical(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.width, box.height); },
                 box.y, box.bottom(), {{0, hex("#fff2c9")}, {1, hex("#ffe2a8")}});
    cairo_new_path(cr);
    for (double x = box.x; x < box.right(); x += 64) {
        cairo_rectangle(cr, x, box.y, 32, floorTop - box.y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
    fillVertical(cr,
                 [&](cairo_t* c) {
                     cairo_rectangle(c, box.x, floorTop, box.width, box.bottom() - floorTop);
                 },
                 floorTop, box.bottom(), {{0, hex("#f0a35e")}, {1, hex("#d98646")}});
    cairo_new_path(cr);
    // Each board line ends 60 points left of where it starts, so the loop runs on past the right
    // edge: the lines that start out there are the ones that cross the lower right corner.
    for (double x = box.x - 40; x < box.right() + 80; x += 80) {
        cairo_move_to(cr, x, floorTop);
        cairo_line_to(cr, x - 60, box.bottom());
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The skirting board comes last because it covers the joint of wall and floor, from 8 points
    // above floorTop to 6 below.
    cairo_rectangle(cr, box.x, floorTop - 8, box.width, 14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_fill(cr);
}

void window(cairo_t* cr, Rect frame) {
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, frame, 26); }, {{0, 8}, 10, 0.25});
    cairo_new_path(cr);
    roundedRect(cr, frame, 26);
    setSource(cr, palette::white);
    cairo_fill(cr);
    const Rect glass = frame.inset(16);
    {
        SavedState state(cr);
        // The clip keeps the sun's glow and the hill off the frame. It has to end with this block,
        // since the curtains and the rail reach beyond the glass.
        clipTo(cr, [&](cairo_t* c) { roundedRect(c, glass, 16); });
        sky(cr, glass, glass.bottom());
        cloud(cr, {glass.x + glass.width * 0.3, glass.y + glass.height * 0.3}, 0.6);
        sun(cr, {glass.x + glass.width * 0.78, glass.y + glass.height * 0.25}, 24);
        hill(cr, glass, glass.bottom() - glass.height * 0.22, 10, 1.0, palette::grass);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, frame.centreX() - 5, glass.y, 10, glass.height);
    cairo_rectangle(cr, glass.x, frame.centreY() - 5, glass.width, 10);
    setSource(cr, palette::white);
    cairo_fill(cr);
    for (const int side : {-1, 1}) {
        // side mirrors one set of offsets for the left and right curtain. With a frame from 100 to
        // 300, the left edge is 200 - 108 = 92; the curtain's top runs from 52 to 162, and its
        // inner side swings out to 72 at the bottom.
        const double edge = frame.centreX() + side * (frame.width / 2 + 8);
        const auto curtain = [&](cairo_t* c) {
            cairo_move_to(c, edge - side * 70, frame.y - 24);
            cairo_curve_to(c, edge - side * 40, frame.y + 90, edge - side * 10, frame.y + 160,
                           edge + side * 20, frame.bottom() + 20);
            cairo_line_to(c, edge + side * 40, frame.bottom() + 20);
            cairo_line_to(c, edge + side * 40, frame.y - 24);
            cairo_close_path(c);
        };
        Shading shading;
        shading.rimShift = {side * 6.0, 0};
        shading.outline = 4;
        fillShaded(cr, curtain, palette::pink, shading);
    }
    cairo_new_path(cr);
    // Painted after the curtains to hide their upper ends: they start at frame.y - 24, and the
    // rail covers frame.y - 36 to frame.y - 16.
    roundedRect(cr, {frame.x - 70, frame.y - 36, frame.width + 140, 20}, 10);
    setSource(cr, palette::wood);
    cairo_fill(cr);
}

void shelf(cairo_t* cr, Studio& studio, Rect board) {
    const char* const kThings[] = {"honey-pot", "potted-plant", "teapot"};
    // The things stand at 0.18, 0.5 and 0.82 of the board's width, so at 54, 150 and 246 on a
    // board of 300. The board is painted after them and covers whatever overlaps it.
    for (int i = 0; i < 3; ++i) {
        emoji(cr, studio.emoji, kThings[i],
              {board.x + board.width * (0.18 + 0.32 * i), board.y - board.height * 1.7},
              board.height * 3.6);
    }
    Shading shading;
    shading.rimShift = {0, -4};
    shading.outline = 3;
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, board, board.height / 2.2); }, palette::wood, shading);
}

void wallClock(cairo_t* cr, Point c, double r) {
    Shading shading;
    shading.gloss = Rect{c.x - r * 0.7, c.y - r * 0.8, r * 0.7, r * 0.4};
    shading.rimShift = {-r * 0.08, -r * 0.1};
    fillShaded(
        cr, [&](cairo_t* k) { circle(k, c, r); }, palette::blue, shading);
    cairo_new_path(cr);
    circle(cr, c, r * 0.74);
    setSource(cr, palette::white);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Both hands share one path and one stroke; the second move back to the centre keeps them
    // separate. The longer points straight up and the shorter right and slightly down, so the
    // clock shows about four.
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x, c.y - r * 0.52);
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + r * 0.38, c.y + r * 0.19);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, hex("#3b2a4a"));
    cairo_stroke(cr);
}

}  // namespace tumblekin::pack
