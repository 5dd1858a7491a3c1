// The four sports' places: a sky behind each, and a ground in front of it that is clear above
// its far edge (the sky, the corner leaves, the rugby building and its cat show there). The
// throwers stand on the ground about 385 points up the window, so the far edge lies higher
// than their feet; the goal pictures stand on the lines drawn here.
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/scenery.h"
#include "sports_look.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

const Colour kLine = hex("#fffdf5");
const Colour kBush = hex("#3f9e45");

void fillBox(cairo_t* cr, Rect box, Colour colour) {
    cairo_new_path(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    setSource(cr, colour);
    cairo_fill(cr);
}

// A painted line through the points.
void courtLine(cairo_t* cr, const std::vector<Point>& points, double width = 5,
               Colour colour = kLine) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
}

// Part of a flat ellipse (a circle on the ground seen from the side), angles in degrees from
// the right, clockwise.
void groundArc(cairo_t* cr, Point centre, double rx, double ry, double from, double to,
               double width = 5) {
    cairo_new_path(cr);
    {
        SavedState flat(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from * std::numbers::pi / 180, to * std::numbers::pi / 180);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, kLine);
    cairo_stroke(cr);
}

// Mown stripes from top to the bottom of the window, wider towards the viewer.
void mownStripes(cairo_t* cr, double top, Colour colour, double first, double growth) {
    fillBox(cr, {0, top, kWindowWidth, kWindowHeight - top}, colour);
    cairo_new_path(cr);
    double y = top, height = first;
    for (int band = 0; y < kWindowHeight; ++band) {
        if (band % 2 == 1) {
            cairo_rectangle(cr, 0, y, kWindowWidth, height);
        }
        y += height;
        height *= growth;
    }
    setSource(cr, lighter(colour, 0.12));
    cairo_fill(cr);
}

// A row of round bushes whose tops touch `top`, across the window (fixed seed).
void bushes(cairo_t* cr, double top, double depth, Colour colour, unsigned seed) {
    std::mt19937 random(seed);
    const auto path = [&](cairo_t* c) {
        std::mt19937 same = random;
        for (double x = -20; x < kWindowWidth + 40; x += 34 + same() % 20) {
            const double r = 22 + same() % 12;
            circle(c, {x, top + r + same() % 8}, r);
        }
        cairo_rectangle(c, -10, top + 24, kWindowWidth + 20, depth);
    };
    fillShaded(cr, path, colour, shaded(3, {-3, -5}));
}

// Trees standing behind the far edge, on a soft hill.
void treeLine(cairo_t* cr, Studio& studio, double edge, const std::vector<double>& xs,
              double size) {
    hill(cr, {0, edge - 60, kWindowWidth, 80}, edge - 34, 8, 1.3, hex("#9be37a"));
    int k = 0;
    for (const double x : xs) {
        const double s = size * (k % 3 == 1 ? 0.8 : 1.0);
        emoji(cr, studio.emoji, k % 4 == 2 ? "evergreen-tree" : "deciduous-tree",
              {x, edge - s * 0.42}, s, false);
        ++k;
    }
}

// ---- the skies ----

void sportSky(cairo_t* cr, Studio&, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    const Rect box = request.box();
    // The picture's row at the top of the window.
    const double top = box.height / 2 - look.skyCentre;
    sky(cr, box, top + look.horizon);
    sun(cr, {look.sun.x, top + look.sun.y}, 44);
    // Clouds drift across from the right on their own; two stay, away from the clock and the
    // back button in the top corners.
    cloud(cr, {look.sun.x + 120, top + look.sun.y + 20}, 0.75);
    cloud(cr, {look.sun.x < 512 ? 760.0 : 300.0, top + look.sun.y + 60}, 0.5, 0.9);
}

// ---- the grounds ----

// An outdoor court: the hoop's pole and backboard stand behind its baseline; the ring and net
// are their own pictures in front (the ring's middle 512 across, 115 down).
void basketballGround(cairo_t* cr, Studio& studio, const SportLook& look) {
    const double edge = look.horizon;
    treeLine(cr, studio, edge - 18, {60, 170, 300, 700, 840, 960}, 110);
    bushes(cr, edge - 40, 30, kBush, 3);
    fillBox(cr, {0, edge, kWindowWidth, kWindowHeight - edge}, look.surround);
    const auto court = [&](cairo_t* c) {
        polygon(c, {{40, edge + 14},
                    {984, edge + 14},
                    {1220, kWindowHeight + 10},
                    {-196, kWindowHeight + 10}});
    };
    fillVertical(cr, court, edge, kWindowHeight,
                 {{0, darker(look.ground, 0.08)}, {1, lighter(look.ground, 0.08)}});
    // The key under the hoop, in a deeper colour.
    cairo_new_path(cr);
    polygon(cr, {{440, 330}, {584, 330}, {612, 440}, {412, 440}});
    setSource(cr, darker(look.ground, 0.14));
    cairo_fill(cr);
    courtLine(cr, {{58, edge + 30}, {966, edge + 30}});
    courtLine(cr, {{440, 330}, {412, 440}, {612, 440}, {584, 330}});
    groundArc(cr, {512, 440}, 100, 26, 0, 180);
    // The three-point line and the middle of the court.
    courtLine(cr, {{200, 330}, {190, 370}});
    courtLine(cr, {{824, 330}, {834, 370}});
    groundArc(cr, {512, 370}, 322, 190, 0, 180);
    courtLine(cr, {{-60, 700}, {1084, 700}});
    groundArc(cr, {512, 700}, 150, 44, 0, 360);
    // The pole and the backboard.
    const auto pole = [](cairo_t* c) { roundedRect(c, {503, 120, 18, 206}, 6); };
    dropShadow(cr, [](cairo_t* c) { ellipse(c, {512, 328}, 40, 8); }, {{0, 0}, 4, 0.3});
    fillShaded(cr, pole, hex("#8a93a6"), shaded(3, {-4, 0}, Rect{505, 120, 5, 200}, 0.35, 0.2));
    const auto padding = [](cairo_t* c) { roundedRect(c, {496, 276, 32, 52}, 8); };
    fillShaded(cr, padding, hex("#4a7fd6"), shaded(3, {-4, -3}, std::nullopt, 0.3, 0.2));
    const Rect board{422, 18, 180, 112};
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, board, 10); }, {{0, 5}, 6, 0.25});
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, board, 10); }, hex("#fbfdff"),
        shaded(4, {-5, -5}, Rect{430, 22, 90, 30}, 0.5, 0.1));
    strokeOutline(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {470, 64, 84, 58}, 4);
        },
        palette::red, 7);
}

// A football pitch seen from the halfway line: the goal stands on the goal line 520 across,
// its posts' feet 370 down; the stripes run across.
void footballGround(cairo_t* cr, Studio& studio, const SportLook& look) {
    const double edge = look.horizon;
    treeLine(cr, studio, edge - 10, {40, 150, 250, 820, 930, 1000}, 100);
    bushes(cr, edge - 36, 30, kBush, 5);
    mownStripes(cr, edge, look.ground, 18, 1.22);
    // Advertising boards behind the goal line.
    const Colour boards[] = {palette::blue, palette::yellow, palette::coral, palette::teal};
    for (int i = 0; i < 8; ++i) {
        const Rect board{i * 128.0 + 2, edge + 4, 124, 22};
        fillShaded(
            cr, [&](cairo_t* c) { roundedRect(c, board, 4); }, boards[i % 4],
            shaded(2.5, {-2, -3}, Rect{board.x + 6, board.y + 3, board.width - 12, 6}, 0.4, 0.2));
    }
    courtLine(cr, {{-20, 370}, {1044, 370}});
    courtLine(cr, {{250, 370}, {206, 470}, {834, 470}, {790, 370}});
    courtLine(cr, {{404, 370}, {396, 398}, {644, 398}, {636, 370}});
    groundArc(cr, {520, 470}, 120, 34, 0, 180);
    cairo_new_path(cr);
    ellipse(cr, {520, 436}, 7, 3);
    setSource(cr, kLine);
    cairo_fill(cr);
    courtLine(cr, {{90, 370}, {-140, 768}});
    courtLine(cr, {{950, 370}, {1180, 768}});
    groundArc(cr, {520, 770}, 230, 70, 180, 360);
}

// A rugby field behind a hedge: the building and its cat peek over the hedge (their lower parts
// hide behind it); the posts stand on the try line 340 down, 519 across.
void rugbyGround(cairo_t* cr, Studio&, const SportLook& look) {
    const double edge = look.horizon;
    bushes(cr, edge, 26, hex("#3c9443"), 11);
    mownStripes(cr, edge + 40, look.ground, 24, 1.25);
    fillBox(cr, {0, edge + 36, kWindowWidth, 6}, darker(look.ground, 0.2));
    courtLine(cr, {{-20, 342}, {1044, 342}}, 6);
    courtLine(cr, {{-20, 470}, {1044, 470}}, 6);
    cairo_save(cr);
    const double dashes[] = {30, 26};
    cairo_set_dash(cr, dashes, 2, 0);
    courtLine(cr, {{-20, 580}, {1044, 580}}, 5);
    cairo_restore(cr);
    courtLine(cr, {{-20, 740}, {1044, 740}}, 7);
    courtLine(cr, {{120, edge + 44}, {-180, 768}}, 6);
    courtLine(cr, {{904, edge + 44}, {1204, 768}}, 6);
}

// A tennis court behind a windbreak: the net (its own picture) crosses the whole window 250 to
// 318 down; the ball machines stand at the sidelines in front of it.
void tennisGround(cairo_t* cr, Studio& studio, const SportLook& look) {
    const double edge = look.horizon;
    treeLine(cr, studio, edge + 6, {80, 200, 330, 470, 610, 760, 900, 990}, 90);
    // The windbreak: dark green cloth on posts.
    fillBox(cr, {0, edge, kWindowWidth, 48}, hex("#2f6f4a"));
    cairo_new_path(cr);
    for (double x = 20; x < kWindowWidth; x += 128) {
        cairo_rectangle(cr, x, edge - 6, 8, 54);
    }
    setSource(cr, hex("#24523a"));
    cairo_fill(cr);
    fillBox(cr, {0, edge, kWindowWidth, 4}, hex("#4f9b6c"));
    fillBox(cr, {0, edge + 48, kWindowWidth, kWindowHeight}, look.surround);
    // The court narrows into the distance: its left edge at a row y.
    const auto left = [](double y) { return 270 - (y - 185) * 1.09; };
    const auto right = [&](double y) { return kWindowWidth - left(y); };
    const auto across = [&](double y, double t) { return left(y) + (right(y) - left(y)) * t; };
    cairo_new_path(cr);
    polygon(cr, {{left(185), 185}, {right(185), 185}, {right(780), 780}, {left(780), 780}});
    setSource(cr, look.ground);
    cairo_fill(cr);
    const double alley = 0.125;
    courtLine(cr, {{left(185), 185}, {right(185), 185}});
    courtLine(cr, {{left(185), 185}, {left(780), 780}});
    courtLine(cr, {{right(185), 185}, {right(780), 780}});
    courtLine(cr, {{across(185, alley), 185}, {across(780, alley), 780}});
    courtLine(cr, {{across(185, 1 - alley), 185}, {across(780, 1 - alley), 780}});
    courtLine(cr, {{across(238, alley), 238}, {across(238, 1 - alley), 238}});
    courtLine(cr, {{across(520, alley), 520}, {across(520, 1 - alley), 520}});
    courtLine(cr, {{512, 238}, {512, 520}});
    courtLine(cr, {{512, 185}, {512, 194}});
}

void sportGround(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    switch (look.sport) {
        case Sport::BasketBall:
            return basketballGround(cr, studio, look);
        case Sport::FootBall:
            return footballGround(cr, studio, look);
        case Sport::Rugby:
            return rugbyGround(cr, studio, look);
        case Sport::Tennis:
            return tennisGround(cr, studio, look);
    }
}

constexpr std::array<PictureRule, 8> kRules{{
    {"BasketBall_Sky_IPad.png", sportSky},
    {"FootBall_Sky_IPad.png", sportSky},
    {"Rugby_Sky_IPad.png", sportSky},
    {"Tennis_Sky_IPad.png", sportSky},
    {"BasketBall_Bg_IPad.png", sportGround},
    {"FootBall_Bg_IPad.png", sportGround},
    {"Rugby_Bg_IPad.png", sportGround},
    {"Tennis_Bg_IPad.png", sportGround},
}};

}  // namespace

std::span<const PictureRule> sportsGroundPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
