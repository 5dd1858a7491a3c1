// The juice-making scene's pictures, drawn for where the scene puts them (design points, y up):
// - the blender: its base (500, 125), the start button on its front (500, 109), the glass bowl
//   above (its box from (410, 148) to (590, 348), over everything that goes into it), the lid
//   (500, 349) whose lower half sits in the bowl's mouth behind the glass, and a shadow;
// - what is seen through the bowl, all drawn inside the same inner wall: the fruit pieces, the
//   milk level (a bar from (418, 167) to (558, 327) that fills from the bottom), the mixing
//   frames and the mixed juice (the bowl's own box; tinted with the juice's colour);
// - the milk bottle (870, 199) and its stream (512, 356) while the bottle is tilted 50 degrees
//   over the bowl; the medicine scene pours the same stream into its glass at (689, 293);
// - the juice stream (683, 207) from the bowl's lip, tilted 50 degrees the other way, into the
//   glass (685, 153): the glass's back, the straw, the juice (a bar, tinted) and the front;
// - the twelve juices' thumbnails, their fruit pieces and the fruit that rains after a drink.
// Both streams stay on screen on their last frame: it is the end of a pour, one last drop.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "care_stage.h"
#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/icons.h"
#include "kit/paint.h"
#include "kit/widgets.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- the twelve juices ----

struct Juice {
    std::string_view fruit;  // the emoji of its fruit
    Colour colour;           // as the scene tints the mixture and the juice
    std::string_view particle;
    bool riper = false;  // the peach emoji made more orange: the apricot
};

// Juice n of the scene's table (its thumbnail's number), with the scene's tint.
// clang-format off
const std::array<Juice, 12> kJuices{{
    {"red-apple",   {1.00, 0.20, 0.20}, "apple_partical.png"},
    {"cherries",    {1.00, 0.00, 0.00}, "cherry_partical.png"},
    {"kiwi-fruit",  {0.70, 0.49, 0.14}, "chickoo_partical.png"},
    {"grapes",      {0.68, 0.00, 0.82}, "grapes_partical.png"},
    {"tangerine",   {1.00, 0.73, 0.00}, "fruit_partical.png"},
    {"pear",        {0.54, 0.76, 0.05}, "guagua_partical.png"},
    {"banana",      {0.97, 0.90, 0.50}, "banana_partical.png"},
    {"peach",       {1.00, 0.59, 0.00}, "lastfruit_partical.png", true},
    {"blueberries", {0.33, 0.17, 0.20}, "jamun_partical.png"},
    {"mango",       {1.00, 0.67, 0.00}, "mango_partical.png"},
    {"lemon",       {1.00, 0.76, 0.00}, "orange_partical.png"},
    {"peach",       {0.98, 0.66, 0.06}, "peach_partical.png"},
}};
// clang-format on

const Juice& juiceOf(const PictureRequest& request) {
    return kJuices[static_cast<std::size_t>(std::clamp(request.number(), 1, 12) - 1)];
}

// A fruit of the juice: its emoji, the apricot a peach ripened to orange.
void fruit(cairo_t* cr, Studio& studio, const Juice& juice, Point centre, double size,
           bool shadow) {
    if (!juice.riper) {
        emoji(cr, studio.emoji, juice.fruit, centre, size, shadow);
        return;
    }
    cairo_push_group(cr);
    emoji(cr, studio.emoji, juice.fruit, centre, size, shadow);
    const PatternHandle peach(cairo_pop_group(cr));
    cairo_set_source(cr, peach.get());
    cairo_paint(cr);
    SavedState state(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    setSource(cr, hex("#ffe27a"));
    cairo_mask(cr, peach.get());
}

// ---- the blender's bowl, in its own picture's points ----

// A shape that narrows evenly from its top to its bottom: the bowl, the glass.
struct Taper {
    double middle, top, bottom, topHalf, bottomHalf;
    double half(double y) const {
        const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
        return topHalf + (bottomHalf - topHalf) * t;
    }
};

constexpr Taper kJar{87, 6, 172, 72, 50};
constexpr double kJarWall = 6;
constexpr double kLiquidTop = 24;  // where the milk, the mixture and the juice come up to
const Colour kBlender = palette::teal;

// The bowl's outline, or its inner wall `inset` points in; the spout lip at the top right is
// where the juice leaves when the bowl is tilted over the glass.
void jarPath(cairo_t* c, double inset) {
    const double l0 = kJar.middle - kJar.topHalf + inset, r0 = kJar.middle + kJar.topHalf - inset;
    const double l1 = kJar.middle - kJar.bottomHalf + inset;
    const double r1 = kJar.middle + kJar.bottomHalf - inset;
    const double top = kJar.top + inset * 0.6, bottom = kJar.bottom - inset, corner = 16;
    cairo_new_sub_path(c);
    cairo_move_to(c, l0, top);
    cairo_curve_to(c, l0 - 3, top + 60, l1 - 4, bottom - 50, l1, bottom - corner);
    cairo_curve_to(c, l1, bottom, l1, bottom, l1 + corner, bottom);
    cairo_line_to(c, r1 - corner, bottom);
    cairo_curve_to(c, r1, bottom, r1, bottom, r1, bottom - corner);
    cairo_curve_to(c, r1 + 4, bottom - 50, r0 + 3, top + 60, r0, top);
    if (inset == 0) {
        cairo_line_to(c, r0 + 7, top - 5);
        cairo_line_to(c, r0 - 10, top);
    }
    cairo_close_path(c);
}

// The near half of a round rim seen a little from above.
void frontOfRim(cairo_t* cr, Point centre, double rx, double ry, Colour colour, double width) {
    cairo_new_path(cr);
    {
        SavedState state(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0.05, kPi - 0.05);
    }
    SavedState state(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
}

// The inner wall's half width at a height of the bowl (for the liquids' surfaces).
double innerHalf(double y) {
    return kJar.half(y) - kJarWall;
}

// Liquid in the bowl from `surface` down, in its picture's points moved by `offset` (the milk
// bar's picture lies 8 right and 21 down of the bowl's): grey to be tinted, or its own colour.
struct LiquidLook {
    Colour top, bottom;  // the body's gradient
    Colour surface;      // the lit top seen a little from above
};

void bowlLiquid(cairo_t* cr, Point offset, const LiquidLook& look) {
    SavedState state(cr);
    cairo_translate(cr, -offset.x, -offset.y);
    const auto inner = [](cairo_t* c) { jarPath(c, kJarWall); };
    clipTo(cr, inner);
    const double half = innerHalf(kLiquidTop);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kLiquidTop + 4, 200, 200);
    ellipse(cr, {kJar.middle, kLiquidTop + 4}, half, 6);
    const PatternHandle body(
        verticalGradient(kLiquidTop, kJar.bottom, {{0, look.top}, {1, look.bottom}}));
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, {kJar.middle, kLiquidTop + 4}, half - 2, 5);
    setSource(cr, look.surface);
    cairo_fill(cr);
}

const LiquidLook kMilk{hex("#ffffff", 0.9), hex("#e3edf7", 0.92), hex("#ffffff")};
// Greys the scene tints with the juice's colour (white is the colour itself).
const LiquidLook kTinted{hex("#f0f0f0"), hex("#b8b8b8"), hex("#ffffff")};

void bowl(cairo_t* cr, Studio&, const PictureRequest&) {
    const auto outer = [](cairo_t* c) { jarPath(c, 0); };
    // The glass: faint body, the back of the rim, measuring marks, the blades at the bottom.
    fillGlass(cr, outer);
    strokeOutline(
        cr,
        [](cairo_t* c) {
            ellipse(c, {kJar.middle, kJar.top + 2}, kJar.topHalf - 3, 6);
        },
        withAlpha(kGlassEdge, 0.6), 2.5);
    for (int i = 0; i < 4; ++i) {
        const double y = 56 + i * 28;
        cairo_new_path(cr);
        cairo_move_to(cr, kJar.middle - innerHalf(y) + 4, y);
        cairo_line_to(cr, kJar.middle - innerHalf(y) + (i % 2 == 0 ? 20 : 13), y);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_stroke(cr);
    }
    {
        SavedState state(cr);
        cairo_translate(cr, kJar.middle, kJar.bottom - 8);
        cairo_new_path(cr);
        ellipse(cr, {-17, -3}, 18, 5);
        ellipse(cr, {17, 3}, 18, 5);
        setSource(cr, hex("#b7c2cc"));
        cairo_fill(cr);
        Shading hub;
        hub.rimShift = {-1, -1};
        hub.outline = 2;
        fillShaded(
            cr,
            [](cairo_t* c) {
                circle(c, {0, 0}, 6);
            },
            hex("#8b98a6"), hub);
    }
    {
        SavedState state(cr);
        clipTo(cr, outer);
        glassStreak(cr, kJar.middle - 48, 26, 140, 9, 0.55);
        glassStreak(cr, kJar.middle - 34, 30, 80, 4, 0.5);
        // The right wall's edge, where the light catches the glass's thickness.
        SavedState wall(cr);
        cairo_translate(cr, 4, 0);
        strokeOutline(cr, outer, withAlpha(palette::white, 0.45), 8);
    }
    strokeOutline(cr, outer, withAlpha(kGlassEdge, 0.95), 4);
    frontOfRim(cr, {kJar.middle, kJar.top + 2}, kJar.topHalf - 2, 6,
               withAlpha(palette::white, 0.85), 3);
    // The collar that sits in the base.
    const Rect collar{kJar.middle - 54, kJar.bottom - 8, 108, 30};
    Shading shading;
    shading.gloss = Rect{collar.x + 10, collar.y + 3, collar.width - 20, 9};
    shading.outline = 4;
    shading.rimShift = {-4, -4};
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, collar, 9); }, kBlender, shading);
}

void bowlMilk(cairo_t* cr, Studio&, const PictureRequest&) {
    bowlLiquid(cr, {8, 21}, kMilk);
}

// Mixing: the grey swirl that the scene tints, turning a third of the way each frame.
void mixing(cairo_t* cr, Studio&, const PictureRequest& request) {
    bowlLiquid(cr, {0, 0}, kTinted);
    SavedState state(cr);
    clipTo(cr, [](cairo_t* c) { jarPath(c, kJarWall); });
    const double turn = request.progress() * 2 * kPi / 3 * 2;
    // The whirl's dip at the middle of the surface.
    cairo_new_path(cr);
    ellipse(cr, {kJar.middle, kLiquidTop + 8}, 22 + 6 * request.frame, 9);
    cairo_set_source_rgba(cr, 0.55, 0.55, 0.55, 0.8);
    cairo_fill(cr);
    for (int arm = 0; arm < 3; ++arm) {
        const double a = turn + arm * 2 * kPi / 3;
        cairo_new_path(cr);
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            const double angle = a + t * 2.4;
            const double y = kLiquidTop + 24 + t * 118;
            const double r = innerHalf(y) * (0.25 + 0.65 * t);
            cairo_line_to(cr, kJar.middle + r * std::cos(angle), y + 8 * std::sin(angle));
        }
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_stroke(cr);
    }
    // Bubbles and bits of fruit spinning round.
    for (int i = 0; i < 9; ++i) {
        const double angle = turn * 1.5 + i * 2.1;
        const double y = kLiquidTop + 30 + (i * 37) % 120;
        const double r = innerHalf(y) * 0.7;
        const Point p{kJar.middle + r * std::cos(angle), y + 6 * std::sin(angle)};
        cairo_new_path(cr);
        circle(cr, p, i % 3 == 0 ? 6 : 3.5);
        if (i % 3 == 0) {
            cairo_set_source_rgba(cr, 0.45, 0.45, 0.45, 0.9);
        } else {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        }
        cairo_fill(cr);
    }
}

void mixedJuice(cairo_t* cr, Studio&, const PictureRequest&) {
    bowlLiquid(cr, {0, 0}, kTinted);
    for (const Point p : {Point{62, 60}, Point{104, 92}, Point{80, 130}, Point{112, 46}}) {
        cairo_new_path(cr);
        circle(cr, p, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
}

// The lid: a dome with a knob above the bowl's mouth, and the plug below it that sits in the
// mouth (seen through the glass there), a little left of the picture's middle as the bowl is.
void lid(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double middle = request.width() / 2 - 6;
    const Rect plug{middle - 54, 30, 108, 16};
    cairo_new_path(cr);
    roundedRect(cr, plug, 6);
    setSource(cr, darker(kBlender, 0.25));
    cairo_fill(cr);
    strokeOutline(
        cr, [&](cairo_t* c) { roundedRect(c, plug, 6); }, darker(kBlender, 0.55), 3);
    const auto dome = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, middle - 60, 33);
        cairo_curve_to(c, middle - 58, 14, middle - 36, 10, middle, 10);
        cairo_curve_to(c, middle + 36, 10, middle + 58, 14, middle + 60, 33);
        cairo_close_path(c);
    };
    Shading shading;
    shading.outline = 4;
    shading.rimShift = {-4, -3};
    shading.gloss = Rect{middle - 44, 12, 50, 9};
    fillShaded(cr, dome, kBlender, shading);
    const Rect knob{middle - 13, 3, 26, 12};
    shading.gloss = Rect{knob.x + 4, knob.y + 2, knob.width - 8, 4};
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, knob, 6); }, lighter(kBlender, 0.2), shading);
}

// The motor base; the bowl's collar covers its top and the start button sits on its front.
void base(cairo_t* cr, Studio&, const PictureRequest& request) {
    const double w = request.width(), middle = w / 2;
    const auto body = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, middle - 70, 8);
        cairo_line_to(c, middle + 70, 8);
        cairo_curve_to(c, middle + 78, 40, middle + 80, 80, middle + 80, 96);
        cairo_line_to(c, middle - 80, 96);
        cairo_curve_to(c, middle - 80, 80, middle - 78, 40, middle - 70, 8);
        cairo_close_path(c);
    };
    const Rect foot{middle - 84, 90, 168, 16};
    Shading shading;
    shading.outline = 4;
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, foot, 7); }, darker(kBlender, 0.45), shading);
    shading.gloss = Rect{middle - 60, 12, 60, 30};
    shading.rimShift = {-8, -6};
    fillShaded(cr, body, kBlender, shading);
    // The panel round the button.
    cairo_new_path(cr);
    ellipse(cr, {middle, 71}, 38, 24);
    setSource(cr, darker(kBlender, 0.3));
    cairo_fill(cr);
    strokeOutline(
        cr,
        [&](cairo_t* c) {
            ellipse(c, {middle, 71}, 38, 24);
        },
        darker(kBlender, 0.5), 3);
}

void startButton(cairo_t* cr, Studio&, const PictureRequest& request) {
    roundIconButton(cr, request.box(), palette::coral, Icon::Play);
}

void softShadow(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    dropShadow(
        cr,
        [&](cairo_t* c) {
            ellipse(c, {box.centreX(), box.centreY()}, box.width / 2 - 12, box.height / 2 - 10);
        },
        {{0, 0}, 7, 0.22});
}

// ---- the glass, in its picture's points (the juice and the water are 5 in from its edges) ----

constexpr Taper kGlass{50, 8, 144, 44, 35};
constexpr double kGlassBase = 14;  // the thick bottom
constexpr double kDrinkTop = 16;   // where the juice comes up to

void glassPath(cairo_t* c, double inset) {
    const double top = kGlass.top + inset * 0.3, bottom = kGlass.bottom - inset;
    const double l0 = kGlass.middle - kGlass.topHalf + inset;
    const double r0 = kGlass.middle + kGlass.topHalf - inset;
    const double l1 = kGlass.middle - kGlass.bottomHalf + inset;
    const double r1 = kGlass.middle + kGlass.bottomHalf - inset;
    cairo_new_sub_path(c);
    cairo_move_to(c, l0, top);
    cairo_line_to(c, l1, bottom - 8);
    cairo_curve_to(c, l1, bottom, l1 + 2, bottom, l1 + 10, bottom);
    cairo_line_to(c, r1 - 10, bottom);
    cairo_curve_to(c, r1 - 2, bottom, r1, bottom, r1, bottom - 8);
    cairo_line_to(c, r0, top);
    cairo_close_path(c);
}

void glassBack(cairo_t* cr, Studio&, const PictureRequest&) {
    const auto shape = [](cairo_t* c) { glassPath(c, 0); };
    fillGlass(cr, shape);
    strokeOutline(
        cr,
        [](cairo_t* c) {
            ellipse(c, {kGlass.middle, kGlass.top}, kGlass.topHalf, 6);
        },
        withAlpha(kGlassEdge, 0.7), 2.5);
}

void glassFront(cairo_t* cr, Studio&, const PictureRequest&) {
    const auto shape = [](cairo_t* c) { glassPath(c, 0); };
    {
        SavedState state(cr);
        clipTo(cr, shape);
        // The thick bottom, frosted.
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, kGlass.bottom - kGlassBase, 100, kGlassBase + 4);
        cairo_set_source_rgba(cr, 0.86, 0.94, 1, 0.6);
        cairo_fill(cr);
        glassStreak(cr, kGlass.middle - 28, 20, 124, 8, 0.6);
        glassStreak(cr, kGlass.middle - 16, 24, 60, 3.5, 0.55);
        glassStreak(cr, kGlass.middle + 30, 30, 110, 3, 0.4);
    }
    strokeOutline(cr, shape, withAlpha(kGlassEdge, 0.95), 3.5);
    frontOfRim(cr, {kGlass.middle, kGlass.top}, kGlass.topHalf, 6, withAlpha(kGlassEdge, 0.95),
               3.5);
}

// What the glass holds, in the drink's picture (5 in from the glass's): from kDrinkTop down.
void glassDrink(cairo_t* cr, const LiquidLook& look) {
    SavedState state(cr);
    cairo_translate(cr, -5, -5);
    clipTo(cr, [](cairo_t* c) { glassPath(c, 3); });
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kDrinkTop + 3, 100, 150);
    ellipse(cr, {kGlass.middle, kDrinkTop + 3}, kGlass.half(kDrinkTop) - 3, 5);
    const PatternHandle body(
        verticalGradient(kDrinkTop, kGlass.bottom, {{0, look.top}, {1, look.bottom}}));
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, {kGlass.middle, kDrinkTop + 3}, kGlass.half(kDrinkTop) - 5, 4);
    setSource(cr, look.surface);
    cairo_fill(cr);
    for (const Point p : {Point{36, 60}, Point{60, 96}, Point{44, 120}}) {
        cairo_new_path(cr);
        circle(cr, p, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_fill(cr);
    }
}

void glassJuice(cairo_t* cr, Studio&, const PictureRequest&) {
    glassDrink(cr, {hex("#f2f2f2", 0.95), hex("#c4c4c4", 0.95), hex("#ffffff")});
}

void glassWater(cairo_t* cr, Studio&, const PictureRequest&) {
    glassDrink(cr, {hex("#bfe6ff", 0.55), hex("#7cc6f5", 0.6), hex("#e6f6ff", 0.9)});
}

void straw(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect tube{request.width() / 2 - 5, 3, 10, request.height() - 6};
    const auto shape = [&](cairo_t* c) { roundedRect(c, tube, 4); };
    SavedState state(cr);
    cairo_new_path(cr);
    shape(cr);
    setSource(cr, palette::white);
    cairo_fill(cr);
    {
        SavedState stripes(cr);
        clipTo(cr, shape);
        cairo_new_path(cr);
        for (double y = -10; y < request.height(); y += 18) {
            polygon(cr, {{0, y}, {20, y - 8}, {20, y + 1}, {0, y + 9}});
        }
        setSource(cr, palette::red);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, tube.x + 2, 0, 2.5, request.height());
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
    }
    strokeOutline(cr, shape, darker(palette::red, 0.45), 2);
}

// ---- the milk bottle ----

void bottle(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const double middle = request.width() / 2;
    const auto shape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, middle - 13, 16);
        cairo_line_to(c, middle - 13, 40);
        cairo_curve_to(c, middle - 13, 56, middle - 34, 60, middle - 34, 80);
        cairo_line_to(c, middle - 34, 184);
        cairo_curve_to(c, middle - 34, 194, middle - 30, 196, middle - 22, 196);
        cairo_line_to(c, middle + 22, 196);
        cairo_curve_to(c, middle + 30, 196, middle + 34, 194, middle + 34, 184);
        cairo_line_to(c, middle + 34, 80);
        cairo_curve_to(c, middle + 34, 60, middle + 13, 56, middle + 13, 40);
        cairo_line_to(c, middle + 13, 16);
        cairo_close_path(c);
    };
    // Milk up to the shoulder behind the glass.
    {
        SavedState state(cr);
        clipTo(cr, shape);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 62, request.width(), 140);
        fillVertical(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 62, request.width(), 140); }, 62,
                     196, {{0, palette::white}, {1, hex("#e4eef8")}});
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, request.width(), 62);
        setSource(cr, kGlassBody);
        cairo_fill(cr);
        glassStreak(cr, middle - 22, 80, 180, 7, 0.7);
    }
    strokeOutline(cr, shape, kGlassEdge, 3.5);
    // A blue label with a droplet of milk, and a blue cap.
    const Rect label{middle - 34, 104, 68, 56};
    cairo_new_path(cr);
    cairo_rectangle(cr, label.x, label.y, label.width, label.height);
    setSource(cr, palette::blue);
    cairo_fill(cr);
    emoji(cr, studio.emoji, "glass-of-milk", {middle, label.centreY()}, 42, false);
    strokeOutline(
        cr, [&](cairo_t* c) { cairo_rectangle(c, label.x, label.y, label.width, label.height); },
        darker(palette::blue, 0.5), 3);
    Shading shading;
    shading.outline = 3;
    shading.rimShift = {-2, -2};
    shading.gloss = Rect{middle - 10, 5, 12, 5};
    fillShaded(
        cr,
        [&](cairo_t* c) {
            roundedRect(c, {middle - 16, 3, 32, 16}, 5);
        },
        palette::blue, shading);
}

// ---- the streams ----

// A stream along a line of points, `widths` wide at each, with round ends.
void streamShape(cairo_t* c, const std::vector<Point>& line, const std::vector<double>& widths) {
    std::vector<Point> outline;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < n ? i + 1 : n - 1];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::max(1e-6, std::hypot(dx, dy));
        outline.push_back(
            {line[i].x - dy / length * widths[i] / 2, line[i].y + dx / length * widths[i] / 2});
    }
    for (std::size_t i = n; i-- > 0;) {
        const Point a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < n ? i + 1 : n - 1];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::max(1e-6, std::hypot(dx, dy));
        outline.push_back(
            {line[i].x + dy / length * widths[i] / 2, line[i].y - dx / length * widths[i] / 2});
    }
    smoothClosed(c, outline);
}

struct Pour {
    Point lip;            // where the stream leaves the bottle or the bowl
    double drift;         // how far it swings sideways as it falls (negative: to the left)
    double widthAtLip;    // it thins as it falls faster
    double surfaceStart;  // where the liquid below stands when the pour starts ...
    double surfaceRise;   // ... and how fast it rises, points a second
    double surfaceEnd;    // where it stands once full
    double bottom;        // the picture's lower edge
    double seenThrough;   // below this the stream is inside the glass
    Colour fill, edge;
};

// Milk into the blender's bowl (and, nearly the same, into the medicine scene's glass): it
// pours from the tilted bottle's mouth at the upper left and drifts a little left.
const Pour kMilkPour{{68, 19}, -10, 12, 300, 50, 150, 240, 140, palette::white, hex("#a9c4dc")};
// Juice from the bowl's lip into the glass; tinted, so drawn white with a grey edge.
const Pour kJuicePour{{69, 19}, 12, 12, 224, 46.7, 85, 200, 80, palette::white, hex("#9a9a9a")};

constexpr double kPourFrame = 0.2;

Point fallPoint(const Pour& pour, double t) {
    return {pour.lip.x + pour.drift * std::sqrt(t), pour.lip.y + t * (pour.bottom - pour.lip.y)};
}

void ripple(cairo_t* cr, const Pour& pour, Point at, double size) {
    cairo_new_path(cr);
    ellipse(cr, at, size, size * 0.28);
    setSource(cr, withAlpha(pour.edge, 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, at, size * 0.55, size * 0.16);
    setSource(cr, withAlpha(pour.fill, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, const Pour& pour, Point at, double size) {
    const auto shape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, at.x, at.y - size);
        cairo_curve_to(c, at.x + size * 0.2, at.y - size * 0.4, at.x + size * 0.6, at.y,
                       at.x + size * 0.6, at.y + size * 0.3);
        cairo_arc(c, at.x, at.y + size * 0.3, size * 0.6, 0, kPi);
        cairo_curve_to(c, at.x - size * 0.6, at.y, at.x - size * 0.2, at.y - size * 0.4, at.x,
                       at.y - size);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    shape(cr);
    setSource(cr, pour.fill);
    cairo_fill(cr);
    strokeOutline(cr, shape, pour.edge, 1.8);
}

// Frame n of 14, 0.2 s each: the stream reaches down, meets the rising liquid with a splash,
// thins and lets go of the lip. The last frame stays where the scene left it: one last drop
// landing at the bottom of the picture, which is inside the bowl or the glass while they stand
// there, and on the table beside the glass once it is lifted to the mouth.
void pourFrame(cairo_t* cr, const Pour& pour, const PictureRequest& request) {
    const int frame = request.frame;
    const double time = kPourFrame * (frame - 0.5);
    const double surface = std::max(pour.surfaceEnd, pour.surfaceStart - pour.surfaceRise * time);
    if (frame == request.frames) {
        const Point landed = fallPoint(pour, 0.95);
        ripple(cr, pour, {landed.x, landed.y}, 9);
        drop(cr, pour, {landed.x, landed.y - 12}, 4.5);
        return;
    }
    const double end = std::min(pour.bottom, surface);
    const double reach = frame == 1 ? 0.15 : frame == 2 ? 0.55 : 1.0;
    const double endT = (end - pour.lip.y) / (pour.bottom - pour.lip.y) * reach;
    const double startT = frame == request.frames - 1 ? endT * 0.45 : 0;
    std::vector<Point> line;
    std::vector<double> widths;
    const int samples = 12;
    for (int i = 0; i <= samples; ++i) {
        const double t = startT + (endT - startT) * i / samples;
        Point p = fallPoint(pour, t);
        p.x += std::sin(t * 9 + frame * 1.7) * 1.5 * t;  // a little wobble
        line.push_back(p);
        const double thinning = 1 / std::sqrt(1 + 2 * t);
        widths.push_back(pour.widthAtLip * thinning * (startT > 0 ? 0.8 : 1));
    }
    const auto shape = [&](cairo_t* c) { streamShape(c, line, widths); };
    // Inside the bowl or the glass the stream is seen through its wall.
    cairo_push_group(cr);
    cairo_new_path(cr);
    shape(cr);
    setSource(cr, pour.fill);
    cairo_fill(cr);
    strokeOutline(cr, shape, pour.edge, 2);
    {
        SavedState state(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, line.front().x - pour.widthAtLip * 0.15, line.front().y, 3,
                        (line.back().y - line.front().y) * 0.8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        clipTo(cr, shape);
        cairo_fill(cr);
    }
    if (end < pour.bottom && reach == 1.0) {
        const Point at = line.back();
        ripple(cr, pour, {at.x, at.y + 2}, 16 + frame % 3);
        for (int i = 0; i < 4; ++i) {
            const double a = kPi * (1.15 + 0.23 * i) + frame * 0.3;
            drop(cr, pour, {at.x + 16 * std::cos(a), at.y - 6 + 10 * std::sin(a)}, 3.5);
        }
    }
    const PatternHandle stream(cairo_pop_group(cr));
    cairo_set_source(cr, stream.get());
    cairo_rectangle(cr, 0, 0, request.width(), pour.seenThrough);
    cairo_fill(cr);
    cairo_set_source(cr, stream.get());
    cairo_rectangle(cr, 0, pour.seenThrough, request.width(), request.height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, 0.8);
    cairo_reset_clip(cr);
}

void milkStream(cairo_t* cr, Studio&, const PictureRequest& request) {
    pourFrame(cr, kMilkPour, request);
}

void juiceStream(cairo_t* cr, Studio&, const PictureRequest& request) {
    pourFrame(cr, kJuicePour, request);
}

// ---- the panel and the fruit ----

void juiceThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Juice& juice = juiceOf(request);
    const Rect face = thumbnailCard(cr, request.box(), hex("#b9a6ff"));
    // A little glass of the juice, and its fruit in front.
    {
        SavedState glass(cr);
        cairo_translate(cr, face.x + face.width * 0.1, face.y + face.height * 0.02);
        cairo_scale(cr, face.width * 0.5 / 100, face.height * 0.58 / 150 * 1.05);
        const auto shape = [](cairo_t* c) { glassPath(c, 0); };
        fillGlass(cr, shape);
        {
            SavedState inside(cr);
            clipTo(cr, [](cairo_t* c) { glassPath(c, 4); });
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 30, 100, 150);
            setSource(cr, juice.colour);
            cairo_fill(cr);
            cairo_new_path(cr);
            ellipse(cr, {kGlass.middle, 30}, kGlass.half(30) - 4, 6);
            setSource(cr, lighter(juice.colour, 0.35));
            cairo_fill(cr);
            glassStreak(cr, 26, 20, 130, 10, 0.55);
        }
        strokeOutline(cr, shape, darker(kGlassEdge, 0.2), 7);
    }
    fruit(cr, studio, juice, {face.x + face.width * 0.7, face.y + face.height * 0.68},
          face.width * 0.56, true);
}

void fruitPiece(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    fruit(cr, studio, juiceOf(request), {request.width() / 2, request.height() / 2},
          request.width() * 0.9, false);
}

// The fruit that rains after a drink: the scene gives the rain the juice's particle texture.
void fruitRain(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const Juice& juice : kJuices) {
        if (juice.particle == request.entry.name) {
            fruit(cr, studio, juice, {request.width() / 2, request.height() / 2},
                  request.width() - 2, false);
            return;
        }
    }
}

constexpr std::array<PictureRule, 31> kRules{{
    {"juiceview_mixture_shadow.png", softShadow},
    {"juiceview_milk_bottle_shadow.png", softShadow},
    {"juiceview_mixture_down_part.png", base},
    {"juiceview_mixture_cap.png", lid},
    {"juiceview_mixture_bowl.png", bowl},
    {"juiceview_mixture_button.png", startButton},
    {"juiceview_glass_up.png", glassBack},
    {"juiceview_glass_down.png", glassFront},
    {"playarea_straw.png", straw},
    {"juiceview_milk_bottle.png", bottle},
    {"juiceview_milk_animation_#.png", milkStream},
    {"juiceview_mixture_animation_#.png", mixing},
    {"juiceview_mixture_juice.png", mixedJuice},
    {"juice_pour_animation_#.png", juiceStream},
    {"juiceview_milk.png", bowlMilk},
    {"juiceview_glass_juice_greyscale.png", glassJuice},
    // The medicine scene's glass of water is this glass too.
    {"juiceview_glass_water.png", glassWater},
    {"juiceview_juice_thumb_#.png", juiceThumbnail},
    {"juiceview_fruit_#.png", fruitPiece},
    {"fruit_partical.png", fruitRain},
    {"apple_partical.png", fruitRain},
    {"cherry_partical.png", fruitRain},
    {"chickoo_partical.png", fruitRain},
    {"grapes_partical.png", fruitRain},
    {"guagua_partical.png", fruitRain},
    {"banana_partical.png", fruitRain},
    {"lastfruit_partical.png", fruitRain},
    {"jamun_partical.png", fruitRain},
    {"mango_partical.png", fruitRain},
    {"orange_partical.png", fruitRain},
    {"peach_partical.png", fruitRain},
}};

}  // namespace

std::span<const PictureRule> juicePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
