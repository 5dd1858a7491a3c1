// The game's furniture on the field. The clock hangs in the top left corner on a rope whose lower
// end hides behind the disc (the rope's right edge is 35 points right of the disc's middle): a
// wooden disc, the ring that fills clockwise from twelve o'clock over the minute (green, then
// yellow, red at the end) in a groove of the disc, and the plate behind the seconds, which the
// game writes in black (red in the last ten). Over the field: the 3-2-1 countdown, shown
// shrinking from three times its size; the tutorial's arrow, which the game turns 50 degrees
// anticlockwise, so it is drawn pointing down and to the left to point straight down at the
// ball; and the ripple at a touch, whose last frame stays where the finger was.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "kit/text.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;
const Colour kWood = hex("#c9834a");

// The clock's radii, from its middle: the disc, the ring's band (over the disc's groove) and
// the plate inside it.
constexpr double kDisc = 62, kRingOuter = 58, kRingInner = 46, kPlate = 43;

void rope(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double x = 15, end = request.height() - 40;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, end);
    tube(cr, 5.5, hex("#d8a46a"), 1.75, hex("#7a5230"));
    // The twist of the strands.
    const double dashes[] = {4, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setSource(cr, hex("#b07a45"));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The hook at its end, behind the disc.
    cairo_new_path(cr);
    cairo_arc(cr, x, end + 8, 8, -kPi / 2, kPi * 0.8);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, hex("#8a93a6"));
    cairo_stroke(cr);
}

void woodenDisc(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    dropShadow(cr, [&](cairo_t* k) { circle(k, c, kDisc); }, {{0, 2}, 2, 0.3});
    fillShaded(
        cr, [&](cairo_t* k) { circle(k, c, kDisc); }, kWood,
        shaded(4, {-4, -5}, Rect{c.x - 44, c.y - 54, 50, 20}, 0.25, 0.22));
    // Growth rings of the wood.
    cairo_new_path(cr);
    for (const double r : {54.0, 40.0, 26.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x + 3, c.y + 2, r, 0.2 * kPi, 1.6 * kPi);
    }
    cairo_set_line_width(cr, 2);
    setSource(cr, withAlpha(darker(kWood, 0.3), 0.5));
    cairo_stroke(cr);
    // The groove the ring fills.
    cairo_new_path(cr);
    circle(cr, c, kRingOuter + 1);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c.x, c.y, kRingInner - 1, 2 * kPi, 0);
    setSource(cr, darker(kWood, 0.45));
    cairo_fill(cr);
    // The eyelet the rope's hook goes through.
    cairo_new_path(cr);
    circle(cr, {c.x + 20, 8}, 5);
    cairo_set_line_width(cr, 3.5);
    setSource(cr, hex("#8a93a6"));
    cairo_stroke(cr);
}

void digitPlate(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const auto plate = [&](cairo_t* k) { circle(k, c, kPlate); };
    fillVertical(cr, plate, c.y - kPlate, c.y + kPlate, {{0, hex("#f4fbe4")}, {1, hex("#d9eac0")}});
    cairo_new_path(cr);
    ellipse(cr, {c.x, c.y - kPlate * 0.55}, kPlate * 0.7, kPlate * 0.28);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    strokeOutline(cr, plate, darker(kWood, 0.5), 4);
}

Colour ringColour(double u) {
    const Colour green = hex("#5dcc4a"), yellow = hex("#ffd23f"), red = hex("#ff5a5f");
    return u < 0.5 ? mix(green, yellow, u * 2) : mix(yellow, red, u * 2 - 1);
}

void timeRing(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    constexpr int kSteps = 60;
    for (int i = 0; i < kSteps; ++i) {
        // Clockwise from twelve o'clock, overlapping a hair so no seam shows.
        const double from = -kPi / 2 + 2 * kPi * i / kSteps;
        const double to = -kPi / 2 + 2 * kPi * (i + 1.1) / kSteps;
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, kRingOuter, from, to);
        cairo_arc_negative(cr, c.x, c.y, kRingInner, to, from);
        cairo_close_path(cr);
        setSource(cr, ringColour((i + 0.5) / kSteps));
        cairo_fill(cr);
    }
    // A light edge, marks every five seconds and dark rims.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, kRingOuter - 3, 0, 2 * kPi);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / 12;
        cairo_move_to(cr, c.x + (kRingInner + 3) * std::cos(a),
                      c.y + (kRingInner + 3) * std::sin(a));
        cairo_line_to(cr, c.x + (kRingOuter - 5) * std::cos(a),
                      c.y + (kRingOuter - 5) * std::sin(a));
    }
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, c, kRingOuter);
    circle(cr, c, kRingInner);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, withAlpha(palette::ink, 0.55));
    cairo_stroke(cr);
}

// ---- the countdown ----

void countdown(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    const Point c{box.centreX(), box.centreY()};
    const int number = request.number();
    const Colour colours[] = {palette::green, palette::orange, palette::coral};
    const Colour colour = colours[std::clamp(number, 1, 3) - 1];
    // A burst behind a round badge with a white rim.
    fillShaded(
        cr, [&](cairo_t* k) { star(k, c, 94, 74, 16); }, lighter(palette::yellow, 0.35),
        shaded(4, {0, 0}, std::nullopt, 0.3, 0.1, hex("#e0a020")));
    dropShadow(cr, [&](cairo_t* k) { circle(k, c, 72); }, {{0, 4}, 5, 0.3});
    cairo_new_path(cr);
    circle(cr, c, 72);
    setSource(cr, palette::white);
    cairo_fill(cr);
    fillShaded(
        cr, [&](cairo_t* k) { circle(k, c, 62); }, colour,
        shaded(4, {-6, -6}, Rect{c.x - 44, c.y - 56, 56, 28}, 0.35, 0.2));
    strokeOutline(
        cr, [&](cairo_t* k) { circle(k, c, 72); }, darker(colour, 0.55), 4);
    label(cr, studio.font, std::to_string(number), {c.x, c.y + 4},
          {120, palette::white, darker(colour, 0.6), 12, Align::Centre});
}

// ---- the tutorial's arrow ----

void hintArrow(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    // A fat arrow pointing down, then turned 50 degrees clockwise and fitted to the picture.
    const std::vector<Point> shape{{-14, -52}, {14, -52}, {14, 4}, {34, 4},
                                   {0, 52},    {-34, 4},  {-14, 4}};
    const double turn = 50 * kPi / 180;
    std::vector<Point> turned;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Point p : shape) {
        const Point q{p.x * std::cos(turn) - p.y * std::sin(turn),
                      p.x * std::sin(turn) + p.y * std::cos(turn)};
        turned.push_back(q);
        left = std::min(left, q.x), right = std::max(right, q.x);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    }
    const double margin = 8;
    const double scale = std::min((box.width - 2 * margin) / (right - left),
                                  (box.height - 2 * margin) / (bottom - top));
    for (Point& q : turned) {
        q = {box.centreX() + (q.x - (left + right) / 2) * scale,
             box.centreY() + (q.y - (top + bottom) / 2) * scale};
    }
    const auto arrow = [&](cairo_t* k) { polygon(k, turned); };
    dropShadow(cr, arrow, {{0, 3}, 3, 0.3});
    cairo_new_path(cr);
    arrow(cr);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::white);
    cairo_stroke(cr);
    fillShaded(cr, arrow, palette::yellow, shaded(3.5, {-3, -3}, std::nullopt, 0.3, 0.2));
}

// ---- the touch ripple ----

struct Ripple {
    double radius, width, alpha;
    bool dot, rays;
};
constexpr Ripple kRipples[] = {
    {12, 5, 0.95, true, false},
    {18, 5, 0.85, false, true},
    {21, 4, 0.5, false, true},
    {26, 3, 0.16, false, false},
};

void touchRipple(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const Ripple& r = kRipples[std::clamp(request.number(), 1, 4) - 1];
    cairo_push_group(cr);
    cairo_new_path(cr);
    circle(cr, c, r.radius);
    if (r.rays) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + kPi / 8;
            cairo_move_to(cr, c.x + (r.radius + 3) * std::cos(a),
                          c.y + (r.radius + 3) * std::sin(a));
            cairo_line_to(cr, c.x + (r.radius + 6) * std::cos(a),
                          c.y + (r.radius + 6) * std::sin(a));
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r.width + 3);
    setSource(cr, hex("#e09a20"));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r.width);
    setSource(cr, hex("#fffbe0"));
    cairo_stroke(cr);
    if (r.dot) {
        cairo_new_path(cr);
        circle(cr, c, 7);
        setSource(cr, hex("#fffbe0"));
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, r.alpha);
}

constexpr std::array<PictureRule, 7> kRules{{
    {"Hook_Line.png", rope},
    {"Timer_Wood.png", woodenDisc},
    {"Timer_Lbl_Back.png", digitPlate},
    {"Timer_Count.png", timeRing},
    {"Count_#.png", countdown},
    {"arrow_image.png", hintArrow},
    {"Touch_#.png", touchRipple},
}};

}  // namespace

std::span<const PictureRule> sportsClockPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
