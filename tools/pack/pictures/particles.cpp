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

// The gradient and the filled circle share one radius, so the white has faded to nothing at the
// circle's edge and leaves no rim.
void glow(cairo_t* cr, Point c, double radius, double alpha) {
    const PatternHandle halo(cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius));
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 1, 1, 0);
    cairo_new_path(cr);
    circle(cr, c, radius);
    cairo_set_source(cr, halo.get());
    cairo_fill(cr);
}

// The halo goes down first and reaches the full radius, while the star's tips stop at 0.86 of it.
// For a picture 40 wide the halo reaches 20 and the tips 17.2, so some glow shows beyond them.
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
    // Both control points sit on the same spot near the centre, which pulls the side inwards: its
    // middle passes 0.215 r from the centre on each axis, where a straight side would pass at 0.5
    // r.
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
    // Slightly darker than white, so that the pure white highlight still shows once both are
    // tinted.
    setSource(cr, hex("#f2f2f2"));
    cairo_fill(cr);
    {
        // The clip must end with this block, or it would cut off the part of the outline that
        // falls outside the heart.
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
    // The origin moves to the middle before the turn, so the paper turns about its own centre and
    // the coordinates below are relative to it.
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
    // The path is kept for the rim. The 2 point line reaches 1 point past r, which leaves 1 point
    // clear at the sides.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Angles run clockwise from the right because y points down, so 198 to 261 degrees puts the
    // glint at the upper left.
    cairo_arc(cr, c.x, c.y, r * 0.65, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The size must equal the number of rows: a larger one would compile and add rules with an empty
// pattern and a null draw function.
constexpr std::array<PictureRule, 9> kRules{{
    {"Star_Partical.png", whiteStar},
    {"Star_Given_Particals.png", whiteStar},
    {"Complette_Particals.png", confetti},
    {"Sports_Cloud_Particals.png", cloudPuff},
    {"Heart_Partical.png", whiteHeart},
    {"Dressup_bg_Partical.png", bubble},
    {"DressUp_Shoes_Change.png", sparkle},
    {"DressUp_Cap_Change.png", sparkle},
    {"DressUp_Shirts_Change.png", sparkle},
}};

}  // namespace

std::span<const PictureRule> particlePictures() {
    return kRules;
}

}  // namespace tumblekin::pack
