// What the throwers throw, spinning across the sky: each sport's ball with a white die-cut edge,
// and the bomb, the same in every sport so that a child learns it once: a black bomb with a lit
// fuse in a red glow. A touched bomb bursts in 14 frames of 0.05 s at the touch: a flash, a
// fireball, then smoke that thins out (the game hides the last frame).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "sports_look.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void tennisBall(cairo_t* cr, Point centre, double radius) {
    const Colour felt = hex("#d9f04a");
    fillShaded(
        cr, [&](cairo_t* c) { circle(c, centre, radius); }, felt,
        shaded(outlineFor(radius * 2), {-radius * 0.12, -radius * 0.15},
               Rect{centre.x - radius * 0.7, centre.y - radius * 0.75, radius * 0.7, radius * 0.45},
               0.45, 0.16, darker(hex("#8fae1a"), 0.4)));
    // The two white seams curving in from either side.
    SavedState seams(cr);
    clipTo(cr, [&](cairo_t* c) { circle(c, centre, radius * 0.9); });
    cairo_new_path(cr);
    cairo_arc(cr, centre.x - radius * 1.25, centre.y, radius * 0.85, -0.9, 0.9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x + radius * 1.25, centre.y, radius * 0.85, std::numbers::pi - 0.9,
              std::numbers::pi + 0.9);
    cairo_set_line_width(cr, radius * 0.16);
    setSource(cr, palette::white);
    cairo_stroke(cr);
}

namespace {

// A white edge round the ball, as the die-cut emoji balls have.
void whiteEdge(cairo_t* cr, Point centre, double radius) {
    cairo_new_path(cr);
    circle(cr, centre, radius);
    setSource(cr, palette::white);
    cairo_fill(cr);
}

void ball(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Rect box = request.box();
    const Point centre{box.centreX(), box.centreY()};
    const SportLook& look = sportOf(request);
    if (look.ball.empty()) {
        whiteEdge(cr, centre, box.width / 2 - 1.5);
        tennisBall(cr, centre, box.width / 2 - 4);
        return;
    }
    StickerStyle edge;
    edge.border = 3;
    edge.shadow = false;
    sticker(cr, studio.emoji, look.ball, centre, box.width - 8, edge);
}

void radialGlow(cairo_t* cr, Point c, double radius, Colour colour) {
    const PatternHandle glow(cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(glow.get(), 0.6, colour.r, colour.g, colour.b,
                                      colour.a * 0.7);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, colour.r, colour.g, colour.b, 0);
    cairo_new_path(cr);
    circle(cr, c, radius);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
}

// The cartoon bomb: round and black with a shine, a metal cap, a fuse and a big spark, in a red
// glow; drawn in units of the picture's side. (The emoji's bomb is purple with a small flame:
// too close to a dark ball at a glance.)
void bomb(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double s = request.width();
    const Point body{s * 0.45, s * 0.56};
    const double r = s * 0.31;
    // A red glow and a red edge where the balls have a white one.
    radialGlow(cr, {s * 0.48, s * 0.54}, s * 0.5, withAlpha(hex("#ff2d2d"), 0.95));
    cairo_new_path(cr);
    circle(cr, body, r + s * 0.05);
    setSource(cr, hex("#ff3b30"));
    cairo_fill(cr);
    {
        SavedState cap(cr);
        cairo_translate(cr, s * 0.63, s * 0.37);
        cairo_rotate(cr, 40 * kPi / 180);
        fillShaded(
            cr,
            [&](cairo_t* c) {
                roundedRect(c, {-s * 0.09, -s * 0.07, s * 0.18, s * 0.12}, s * 0.03);
            },
            hex("#9aa3b8"),
            shaded(outlineFor(s) * 0.7, {-1, -1}, std::nullopt, 0.3, 0.2, hex("#2d2a3e")));
    }
    fillShaded(
        cr, [&](cairo_t* c) { circle(c, body, r); }, hex("#33304a"),
        shaded(outlineFor(s) * 0.8, {-r * 0.12, -r * 0.14},
               Rect{body.x - r * 0.72, body.y - r * 0.78, r * 0.62, r * 0.42}, 0.55, 0.35,
               hex("#15131f")));
    // The fuse, curling up to the spark.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.67, s * 0.31);
    cairo_curve_to(cr, s * 0.7, s * 0.2, s * 0.8, s * 0.26, s * 0.8, s * 0.16);
    tube(cr, s * 0.035, hex("#e8c48a"), s * 0.0175, hex("#5a3a22"));
    const Point spark{s * 0.8, s * 0.15};
    fillShaded(
        cr, [&](cairo_t* c) { star(c, spark, s * 0.15, s * 0.065, 8); }, hex("#ffe14d"),
        shaded(outlineFor(s) * 0.6, {0, 0}, std::nullopt, 0.3, 0.1, hex("#e8551c")));
    cairo_new_path(cr);
    circle(cr, spark, s * 0.04);
    setSource(cr, palette::white);
    cairo_fill(cr);
}

// ---- the blast ----

// Where the pieces of the blast go: the same for every frame.
struct Puff {
    double angle, distance, radius;
};

std::vector<Puff> puffs(unsigned seed, int count, double spread) {
    std::mt19937 random(seed);
    std::vector<Puff> out;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * kPi * (i + (random() % 100) / 200.0) / count;
        out.push_back(
            {angle, spread * (0.7 + (random() % 100) / 330.0), 0.7 + (random() % 100) / 250.0});
    }
    return out;
}

// 0 before `from`, 1 after `to`, eased between.
double phase(double t, double from, double to) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return 1 - (1 - x) * (1 - x);
}

void blast(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    const Point c{box.centreX(), box.centreY()};
    const double t = request.progress();
    // Smoke, growing outwards and thinning from the middle of the burst on.
    const double smoke = phase(t, 0.25, 1.0);
    if (t > 0.25) {
        cairo_push_group(cr);
        std::vector<Puff> smokePuffs = puffs(19, 9, 44);
        smokePuffs.push_back({0, 0, 1.1});
        for (const Puff& p : smokePuffs) {
            const double d = p.distance * (0.5 + 0.6 * smoke);
            const Point at{c.x + d * std::cos(p.angle), c.y + d * std::sin(p.angle) - 10 * smoke};
            const double r = 16 * p.radius * (0.7 + 0.7 * smoke);
            fillShaded(
                cr, [&](cairo_t* k) { circle(k, at, r); }, hex("#a89eb4"),
                shaded(3, {-3, -4}, Rect{at.x - r * 0.6, at.y - r * 0.7, r * 0.7, r * 0.4}, 0.35,
                       0.18));
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - 0.8 * smoke);
    }
    // The fireball: a spiky burst, largest at a third of the way.
    const double fire = t < 0.35 ? phase(t, 0, 0.3) : 1 - phase(t, 0.35, 0.75);
    if (fire > 0.02) {
        const double outer = 30 + 44 * fire;
        fillShaded(
            cr, [&](cairo_t* k) { star(k, c, outer, outer * 0.62, 12); }, hex("#ff7a2b"),
            shaded(4, {-3, -3}, std::nullopt, 0.3, 0.2, hex("#b8321c")));
        fillShaded(
            cr, [&](cairo_t* k) { star(k, c, outer * 0.68, outer * 0.42, 10); }, hex("#ffd23f"),
            shaded(0, {-2, -2}, std::nullopt, 0.3, 0.1));
        cairo_new_path(cr);
        circle(cr, c, outer * 0.3);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
        cairo_fill(cr);
    }
    // Sparks flying out.
    const double sparks = phase(t, 0.05, 0.6);
    if (t > 0.05 && t < 0.7) {
        cairo_new_path(cr);
        for (const Puff& p : puffs(7, 10, 74)) {
            const double d = p.distance * (0.35 + 0.65 * sparks);
            circle(cr, {c.x + d * std::cos(p.angle + 0.3), c.y + d * std::sin(p.angle + 0.3)},
                   3.5 * p.radius * (1 - sparks * 0.6));
        }
        setSource(cr, hex("#ffe14d"));
        cairo_fill(cr);
    }
    // The first white flash.
    if (t < 0.2) {
        const double flash = 1 - t * 4;
        fillShaded(
            cr, [&](cairo_t* k) { star(k, c, 34 + 110 * t, 16 + 50 * t, 8); }, hex("#fff7c2"),
            shaded(3, {0, 0}, std::nullopt, 0.3, 0.05, hex("#ffb020")));
        cairo_new_path(cr);
        circle(cr, c, 14 + 40 * t);
        cairo_set_source_rgba(cr, 1, 1, 1, flash);
        cairo_fill(cr);
    }
}

constexpr std::array<PictureRule, 9> kRules{{
    {"BasketBall_Ball_Game.png", ball},
    {"FootBall_Ball_Game.png", ball},
    {"Rugby_Ball_Game.png", ball},
    {"Tennis_Ball_Game.png", ball},
    {"BasketBall_Bomb.png", bomb},
    {"FootBall_Bomb.png", bomb},
    {"Rugby_Bomb.png", bomb},
    {"Tennis_Bomb.png", bomb},
    {"Bomb_Animation#.png", blast},
}};

}  // namespace

std::span<const PictureRule> sportsThrownPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
