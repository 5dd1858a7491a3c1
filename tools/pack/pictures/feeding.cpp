// The feeding scene's pictures: the plate on the table (at (658, 147)), the twelve dishes in
// the panel's thumbnails, and each dish as it is eaten. A chosen dish flies onto the plate with
// its picture's middle on the plate's middle, so each dish is drawn standing on the plate's
// well, low in its picture; the child drags it to the mouth, where its frames play one after
// another, a bite gone from the top each time (the mouth is behind its upper half), until only
// crumbs are left. The crumbs that fly at each bite are the dish's own.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "care_stage.h"
#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

struct DishLook {
    std::string_view emoji;  // empty: the fried egg, drawn here
    double size;             // of the emoji in the dish picture
    double centreY;          // of the emoji in the dish picture; its foot rests on the well
    double biteFrom;         // where the bites start, degrees clockwise from the top
    double rest;             // how much of it, at the far side, is not eaten (a bone, leaves)
    const char* inside;      // the colour a bite shows
    const char* crumb;       // the two colours of its crumbs
    const char* crumbSecond;
};

// Dish n of the feeding scene's table (its thumbnail's number).
// clang-format off
constexpr std::array<DishLook, 12> kDishes{{
    // emoji            size  centreY  bite from  rest  inside       crumb       second
    {"broccoli",        80,   41,      0,         0,    "#b8e07a",  "#3aa655",  "#7ed957"},
    {"carrot",          82,   41,      -135,      0.3,  "#ffc27a",  "#ff8a2b",  "#3aa655"},
    {"poultry-leg",     80,   42,      135,       0.3,  "#f3c99a",  "#c8733a",  "#f2b36b"},
    {"lemon",           74,   44,      45,        0,     "#fff3a0",  "#ffe14d",  "#fff3a8"},
    {"mushroom",        78,   42,      0,         0,    "#f6e6cf",  "#d9c2a6",  "#b98a64"},
    {"tomato",          74,   45,      90,        0,     "#ff9a8a",  "#f0383b",  "#ff8a80"},
    {"hamburger",       80,   43,      90,        0,     "#f3cf8e",  "#c98a3a",  "#6a3b22"},
    {"doughnut",        78,   44,      90,        0,     "#f3cf9a",  "#ff7eb6",  "#c98a5a"},
    {"",                92,   58,      0,         0,    "#fff2c2",  "#fff6e5",  "#ffc93c"},
    {"hot-dog",         84,   42,      45,        0,     "#f3cf8e",  "#d2553a",  "#f2b36b"},
    {"soft-ice-cream",  82,   41,      0,         0,    "#fff6fa",  "#fff0f5",  "#f2c88f"},
    {"pizza",           80,   43,      135,       0,     "#ffe98a",  "#ffd23f",  "#f0383b"},
}};
// clang-format on

const DishLook& dishOf(const PictureRequest& request) {
    return kDishes[static_cast<std::size_t>(std::clamp(request.number(), 1, 12) - 1)];
}

// The plate's middle in a dish picture (the two pictures share their middles on screen).
constexpr Point kWell{70, 60};

void plate(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2 - 2};
    const double rx = request.width() / 2 - 8, ry = request.height() / 2 - 9;
    const auto rim = [&](cairo_t* k) { ellipse(k, c, rx, ry); };
    dropShadow(cr, rim, {{0, 5}, 5, 0.3});
    fillVertical(cr, rim, c.y - ry, c.y + ry, {{0, palette::white}, {1, hex("#dde6f0")}});
    // The well, a step lower than the rim, and a coloured ring on the rim.
    const auto well = [&](cairo_t* k) { ellipse(k, {c.x, c.y + 2}, rx * 0.66, ry * 0.6); };
    fillVertical(cr, well, c.y - ry * 0.6, c.y + ry * 0.6,
                 {{0, hex("#d8e2ee")}, {0.4, hex("#f4f8fc")}, {1, palette::white}});
    strokeOutline(
        cr, [&](cairo_t* k) { ellipse(k, c, rx * 0.85, ry * 0.8); }, withAlpha(palette::blue, 0.55),
        3);
    strokeOutline(cr, rim, hex("#9fb3c8"), 3.5);
}

// The crumbs left where a dish was eaten, and the crumb particles: small lumps in its colours.
void crumbLumps(cairo_t* cr, const DishLook& dish, Point at, double scale, int count) {
    struct Lump {
        double x, y, r;
        bool second;
    };
    constexpr std::array<Lump, 7> kLumps{{{0, 0, 7.5, false},
                                          {10, -5, 5, true},
                                          {8, 7, 4.5, false},
                                          {-9, 6, 4, true},
                                          {-16, -3, 5, false},
                                          {20, 4, 3.5, true},
                                          {-4, -9, 3.5, false}}};
    for (int i = 0; i < count && i < static_cast<int>(kLumps.size()); ++i) {
        const Lump& lump = kLumps[static_cast<std::size_t>(i)];
        const Point c{at.x + lump.x * scale, at.y + lump.y * scale};
        const double r = lump.r * scale;
        std::vector<Point> outline;
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3 + lump.x;
            const double wobble = 0.75 + 0.25 * std::sin(k * 2.3 + lump.y);
            outline.push_back({c.x + r * wobble * std::cos(a), c.y + r * wobble * std::sin(a)});
        }
        Shading shading;
        shading.outline = std::max(1.2, 1.5 * scale);
        shading.rimShift = {-r * 0.2, -r * 0.3};
        fillShaded(
            cr, [&](cairo_t* k) { smoothClosed(k, outline); },
            hex(lump.second ? dish.crumbSecond : dish.crumb), shading);
    }
}

// What bites 1..bites have taken from a food standing in box, from the side `from` (degrees
// clockwise from the top): everything behind the last bite's middle, and round bites with
// tooth marks along their front edge, to one side and the other by turns, each a step deeper.
void bitesPath(cairo_t* c, Rect food, double from, double rest, int bites, int steps) {
    SavedState state(c);
    cairo_translate(c, food.centreX(), food.centreY());
    cairo_rotate(c, from * kPi / 180);
    cairo_translate(c, -food.centreX(), -food.centreY());
    const double radius = food.width * 0.32;
    const double tooth = food.width * 0.085;
    for (int i = 1; i <= bites; ++i) {
        // Without a rest the last bites leave a little for the crumbs' frame to finish.
        const double front =
            food.y + food.height * (1 - rest) * i / (rest > 0 ? steps : steps + 1.0);
        const double side = i % 2 == 1 ? 0.22 : -0.22;
        const Point centre{food.centreX() + side * food.width, front - radius * 0.7};
        circle(c, centre, radius);
        for (int t = 0; t < 5; ++t) {
            const double a = kPi * (0.2 + 0.15 * t);
            circle(c, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, tooth);
        }
        if (i == bites) {
            cairo_rectangle(c, food.x - 40, food.y - 40, food.width + 80,
                            centre.y - radius * 0.2 - (food.y - 40));
        }
    }
}

// A fried egg, seen from the side on the plate (squashed) or from above in its thumbnail.
void friedEgg(cairo_t* cr, Point centre, double size, double squash) {
    {
        SavedState white(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, size / 100, size / 100 * squash);
        const std::vector<Point> outline{{-46, -6}, {-38, -30}, {-12, -40}, {14, -44}, {40, -30},
                                         {48, -4},  {40, 22},   {18, 36},   {-10, 40}, {-36, 28}};
        const auto shape = [&](cairo_t* c) { smoothClosed(c, outline); };
        cairo_new_path(cr);
        shape(cr);
        setSource(cr, hex("#f4efe6"));
        cairo_fill(cr);
        cairo_translate(cr, -3, -4);
        cairo_scale(cr, 0.94, 0.92);
        cairo_new_path(cr);
        shape(cr);
        setSource(cr, palette::white);
        cairo_fill(cr);
    }
    SavedState yolk(cr);
    cairo_translate(cr, centre.x + size * 0.04, centre.y - size * 0.02 * squash - size * 0.06);
    cairo_scale(cr, size / 100, size / 100);
    const double roundness = 0.55 + 0.45 * squash;
    cairo_new_path(cr);
    ellipse(cr, {0, 0}, 19, 19 * roundness);
    setSource(cr, hex("#ff9f1c"));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, {-2, -2}, 16, 16 * roundness);
    setSource(cr, hex("#ffc23d"));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, {-7, -7 * squash}, 6, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

void food(cairo_t* cr, Studio& studio, const DishLook& dish, Point centre, double size,
          double squash) {
    if (dish.emoji.empty()) {
        friedEgg(cr, centre, size, squash);
    } else {
        emoji(cr, studio.emoji, dish.emoji, centre, size, false);
    }
}

void dishFrame(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const DishLook& dish = dishOf(request);
    const Point centre{kWell.x, dish.centreY};
    const Rect box{centre.x - dish.size / 2, centre.y - dish.size / 2, dish.size, dish.size};
    const int steps = request.frames - 1;
    const int bites = std::min(request.frame - 1, dish.rest > 0 ? steps : steps - 1);
    if (request.frame == request.frames) {
        crumbLumps(cr, dish, {kWell.x, kWell.y + 4}, 1.0, 7);
        if (dish.rest == 0) {
            return;
        }
    }
    cairo_push_group(cr);
    food(cr, studio, dish, centre, dish.size, 0.55);
    const PatternHandle whole(cairo_pop_group(cr));
    if (bites == 0) {
        cairo_set_source(cr, whole.get());
        cairo_paint(cr);
        return;
    }
    const auto bitten = [&](cairo_t* c) {
        bitesPath(c, box, dish.biteFrom, dish.rest, bites, steps);
    };
    // The food less its bites, and the bites' edges in the colour of the inside.
    cairo_push_group(cr);
    cairo_set_source(cr, whole.get());
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    bitten(cr);
    cairo_fill(cr);
    const PatternHandle left(cairo_pop_group(cr));
    cairo_set_source(cr, left.get());
    cairo_paint(cr);
    cairo_push_group(cr);
    strokeOutline(cr, bitten, hex(dish.inside), dish.size * 0.07);
    strokeOutline(cr, bitten, darker(hex(dish.inside), 0.3), 3);
    const PatternHandle edge(cairo_pop_group(cr));
    cairo_set_source(cr, edge.get());
    cairo_mask(cr, left.get());
    if (request.frame < request.frames) {
        crumbLumps(cr, dish, {kWell.x + 18, kWell.y + 8}, 0.55, 1 + bites % 3);
    }
}

void dishThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const DishLook& dish = dishOf(request);
    const Rect face = thumbnailCard(cr, request.box(), hex("#b9a6ff"));
    food(cr, studio, dish, {face.centreX(), face.centreY()}, face.width * 0.98, 1);
}

void dishCrumb(cairo_t* cr, Studio&, const PictureRequest& request) {
    crumbLumps(cr, dishOf(request), {request.width() / 2 - 1, request.height() / 2}, 0.9, 4);
}

// The crumb the crumb emitter starts with, before the scene gives it the dish's own.
void firstCrumb(cairo_t* cr, Studio&, const PictureRequest& request) {
    const DishLook orange{"tangerine", 0, 0, 0, 0, "", "#ffa62b", "#ffd23f"};
    crumbLumps(cr, orange, {request.width() / 2 - 1, request.height() / 2}, 0.9, 4);
}

constexpr std::array<PictureRule, 5> kRules{{
    {"foodview_palte.png", plate},
    {"foodview_food_thumb_#.png", dishThumbnail},
    {"foodview_food_#_#.png", dishFrame},
    {"food#_partical.png", dishCrumb},
    {"EatingView_OrangeFruit.png", firstCrumb},
}};

}  // namespace

std::span<const PictureRule> feedingPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
