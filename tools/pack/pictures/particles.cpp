// The particle textures. The engine tints most of them with the emitter's colours (stars gold,
// hearts pink, sparkles green, blue or pink, confetti in every colour) and adds the stars and
// sparkles up, so those are drawn white with a soft glow; the crumbs and the raining fruit are
// shown untinted and keep their own colours.
#include <array>
#include <cmath>
#include <numbers>

#include "families.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/scenery.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

void glow(cairo_t* cr, Point c, double radius, double alpha) {
    const PatternHandle halo(cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius));
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 1, 1, 0);
    cairo_new_path(cr);
    circle(cr, c, radius);
    cairo_set_source(cr, halo.get());
    cairo_fill(cr);
}

void whiteStar(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const double r = request.width() / 2;
    glow(cr, c, r, 0.5);
    cairo_new_path(cr);
    star(cr, c, r * 0.86, r * 0.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const double r = request.width() / 2;
    glow(cr, c, r * 0.8, 0.6);
    cairo_new_path(cr);
    // A four-pointed twinkle with curved sides.
    cairo_move_to(cr, c.x, c.y - r);
    cairo_curve_to(cr, c.x + r * 0.12, c.y - r * 0.12, c.x + r * 0.12, c.y - r * 0.12, c.x + r,
                   c.y);
    cairo_curve_to(cr, c.x + r * 0.12, c.y + r * 0.12, c.x + r * 0.12, c.y + r * 0.12, c.x,
                   c.y + r);
    cairo_curve_to(cr, c.x - r * 0.12, c.y + r * 0.12, c.x - r * 0.12, c.y + r * 0.12, c.x - r,
                   c.y);
    cairo_curve_to(cr, c.x - r * 0.12, c.y - r * 0.12, c.x - r * 0.12, c.y - r * 0.12, c.x,
                   c.y - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void whiteHeart(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2 + 1};
    const double size = request.width() - 4;
    cairo_new_path(cr);
    heart(cr, c, size);
    setSource(cr, hex("#f2f2f2"));
    cairo_fill(cr);
    {
        SavedState state(cr);
        clipTo(cr, [&](cairo_t* k) { heart(k, c, size); });
        cairo_new_path(cr);
        ellipse(cr, {c.x - size * 0.2, c.y - size * 0.2}, size * 0.16, size * 0.1);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
    strokeOutline(
        cr, [&](cairo_t* k) { heart(k, c, size); }, hex("#9a9a9a"), 1.5);
}

void confetti(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    cairo_translate(cr, request.width() / 2, request.height() / 2);
    cairo_rotate(cr, 0.5);
    cairo_new_path(cr);
    roundedRect(cr, {-12, -6, 24, 12}, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -12, 1, 24, 5);
    cairo_set_source_rgba(cr, 0.82, 0.82, 0.82, 1);
    cairo_fill(cr);
}

void cloudPuff(cairo_t* cr, Studio&, const PictureRequest& request) {
    cloud(cr, {request.width() / 2 + 2, request.height() / 2 + 4}, request.width() / 215);
}

void bubble(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Point c{request.width() / 2, request.height() / 2};
    const double r = request.width() / 2 - 2;
    cairo_new_path(cr);
    circle(cr, c, r);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r * 0.65, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The fruit that rains after a drink, by particle texture (the juice table's fourth column).
struct FruitDot {
    std::string_view name;
    std::string_view emoji;
};
constexpr std::array<FruitDot, 12> kFruit{{
    {"apple_partical.png", "red-apple"},
    {"cherry_partical.png", "cherries"},
    {"chickoo_partical.png", "kiwi-fruit"},
    {"grapes_partical.png", "grapes"},
    {"fruit_partical.png", "tangerine"},
    {"guagua_partical.png", "pear"},
    {"banana_partical.png", "banana"},
    {"lastfruit_partical.png", "peach"},
    {"jamun_partical.png", "blueberries"},
    {"mango_partical.png", "mango"},
    {"orange_partical.png", "lemon"},
    {"peach_partical.png", "peach"},
}};

void fruitDot(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const FruitDot& row : kFruit) {
        if (row.name == request.entry.name) {
            emoji(cr, studio.emoji, row.emoji, {request.width() / 2, request.height() / 2},
                  request.width() - 2, false);
        }
    }
}

// Crumbs of each dish, in the dish's colours (dish n of the feeding table); the 0th is the
// crumb the emitter starts with (an orange fruit's).
struct CrumbColours {
    const char* main;
    const char* second;
};
constexpr std::array<CrumbColours, 13> kCrumbs{{
    {"#ffa62b", "#ffd23f"},  // the emitter's own: orange
    {"#3aa655", "#7ed957"},  // broccoli
    {"#ff8a2b", "#3aa655"},  // carrot
    {"#c8733a", "#f2b36b"},  // chicken
    {"#ffe14d", "#fff3a8"},  // lemon
    {"#d9c2a6", "#b98a64"},  // mushroom
    {"#f0383b", "#ff8a80"},  // tomatoes
    {"#c98a3a", "#6a3b22"},  // burger
    {"#ff7eb6", "#c98a5a"},  // donuts
    {"#fff6e5", "#ffc93c"},  // eggs
    {"#d2553a", "#f2b36b"},  // hot dog
    {"#fff0f5", "#f2c88f"},  // soft ice cream
    {"#ffd23f", "#f0383b"},  // pizza
}};

void crumbs(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool dish = request.entry.name.starts_with("food");
    const int n = dish ? std::clamp(request.number(), 1, 12) : 0;
    const CrumbColours& colours = kCrumbs[static_cast<std::size_t>(n)];
    const struct {
        double x, y, r;
        bool second;
    } kPieces[] = {
        {14, 16, 7.5, false}, {23, 11, 5, true}, {22, 22, 4.5, false}, {9, 24, 3.5, true}};
    for (const auto& piece : kPieces) {
        const Colour colour = hex(piece.second ? colours.second : colours.main);
        std::vector<Point> outline;
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + piece.x;
            const double wobble = 0.75 + 0.25 * std::sin(i * 2.3 + piece.y);
            outline.push_back({piece.x + piece.r * wobble * std::cos(a),
                               piece.y + piece.r * wobble * std::sin(a)});
        }
        Shading shading;
        shading.outline = 1.5;
        shading.rimShift = {-1, -1.5};
        fillShaded(
            cr, [&](cairo_t* c) { smoothClosed(c, outline); }, colour, shading);
    }
}

constexpr std::array<PictureRule, 12> kRules{{
    {"Star_Partical.png", whiteStar},
    {"Star_Given_Particals.png", whiteStar},
    {"Complette_Particals.png", confetti},
    {"Sports_Cloud_Particals.png", cloudPuff},
    {"Heart_Partical.png", whiteHeart},
    {"Dressup_bg_Partical.png", bubble},
    {"DressUp_Shoes_Change.png", sparkle},
    {"DressUp_Cap_Change.png", sparkle},
    {"DressUp_Shirts_Change.png", sparkle},
    {"EatingView_OrangeFruit.png", crumbs},
    {"food#_partical.png", crumbs},
    {"*_partical.png", fruitDot},
}};

}  // namespace

std::span<const PictureRule> particlePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
