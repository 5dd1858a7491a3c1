// The props of the sports places: leaves hanging into the top corners (the game sways them and
// shows their lower inner part; the right-hand copy of basketball is the left one mirrored by
// the game, the other sports have a mirrored second picture), and the rugby field's clubhouse
// with the cat that peeks over the hedge beside it. The cat's face ducks 40 points behind its
// paws every few seconds: the paws and the fur behind them cover the whole face when it is
// down, and the hedge of the ground hides the paws' lower edge.
#include <array>
#include <cmath>
#include <numbers>

#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;

// A pointed leaf from its stem along `angle` (degrees, 0 to the right, clockwise).
void leafPath(cairo_t* cr, Point stem, double angle, double length, double width) {
    SavedState state(cr);
    cairo_translate(cr, stem.x, stem.y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
}

void leaf(cairo_t* cr, Point stem, double angle, double length, Colour colour) {
    const double width = length * 0.36;
    fillShaded(
        cr, [&](cairo_t* c) { leafPath(c, stem, angle, length, width); }, colour,
        shaded(3, {-2, -3}, std::nullopt, 0.3, 0.22));
    // The middle vein.
    SavedState state(cr);
    cairo_translate(cr, stem.x, stem.y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_new_path(cr);
    cairo_move_to(cr, length * 0.1, 0);
    cairo_line_to(cr, length * 0.8, 0);
    cairo_set_line_width(cr, 2);
    setSource(cr, withAlpha(darker(colour, 0.45), 0.7));
    cairo_stroke(cr);
}

struct Leaf {
    double x, y, angle, length;
    bool light;
};

// Leaves on a branch coming out of the top left corner; the game shows about x > 70, y > 50.
void cornerLeaves(cairo_t* cr, Studio&, const PictureRequest& request) {
    SavedState state(cr);
    if (request.number() == 2) {
        cairo_translate(cr, request.width(), 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 20);
    cairo_curve_to(cr, 50, 34, 110, 60, 160, 112);
    tube(cr, 7, hex("#9a6a40"), 3, hex("#6b4a2e"));
    // Stems along the branch; every leaf stays inside the right and lower edges, which show.
    constexpr Leaf kLeaves[] = {
        {30, 26, 40, 50, false},   {58, 34, -15, 52, true},  {66, 38, 75, 54, false},
        {92, 50, 10, 56, true},    {100, 56, 100, 52, true}, {118, 70, -5, 50, false},
        {124, 76, 65, 56, false},  {140, 90, 20, 44, true},  {142, 94, 115, 50, true},
        {158, 110, 55, 40, false}, {84, 46, 135, 48, false}, {132, 84, 150, 44, true},
        {150, 100, 85, 46, false},
    };
    for (const Leaf& l : kLeaves) {
        leaf(cr, {l.x, l.y}, l.angle, l.length, l.light ? hex("#7fd35a") : hex("#4fb43f"));
    }
}

// A clubhouse: its lower part is behind the hedge (about 140 points down).
void clubhouse(cairo_t* cr, Studio&, const PictureRequest&) {
    const Rect walls{40, 64, 280, 190};
    dropShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, walls.x, walls.y, walls.width, 200); },
               {{4, 4}, 6, 0.25});
    fillShaded(
        cr, [&](cairo_t* c) { cairo_rectangle(c, walls.x, walls.y, walls.width, 200); },
        hex("#fff0d2"), shaded(4, {-8, 0}, std::nullopt, 0.3, 0.12));
    // A gable roof with a flag.
    cairo_new_path(cr);
    cairo_move_to(cr, 180, 4);
    cairo_line_to(cr, 180, 34);
    cairo_set_line_width(cr, 4);
    setSource(cr, hex("#6b5a6e"));
    cairo_stroke(cr);
    fillShaded(
        cr,
        [](cairo_t* c) {
            polygon(c, {{182, 4}, {222, 13}, {182, 22}});
        },
        palette::yellow, shaded(2.5, {-2, -2}, std::nullopt, 0.3, 0.1));
    const auto roof = [](cairo_t* c) { polygon(c, {{22, 72}, {180, 26}, {338, 72}}); };
    fillShaded(cr, roof, hex("#e0604f"), shaded(4, {0, -6}, Rect{90, 36, 120, 18}, 0.3, 0.2));
    // A round window in the gable and two rows of windows.
    const auto glass = [](Rect pane) { return [pane](cairo_t* c) { roundedRect(c, pane, 6); }; };
    fillShaded(
        cr,
        [](cairo_t* c) {
            circle(c, {180, 56}, 11);
        },
        hex("#8fd3ff"), shaded(3, {-2, -2}, Rect{172, 47, 9, 6}, 0.6, 0.15));
    for (const double y : {86.0, 150.0}) {
        for (int i = 0; i < 5; ++i) {
            const Rect pane{64 + i * 52.0, y, 36, 40};
            fillShaded(cr, glass(pane), hex("#8fd3ff"),
                       shaded(3, {-3, -3}, Rect{pane.x + 4, pane.y + 4, 12, 18}, 0.5, 0.18));
            cairo_new_path(cr);
            cairo_move_to(cr, pane.centreX(), pane.y + 2);
            cairo_line_to(cr, pane.centreX(), pane.bottom() - 2);
            cairo_set_line_width(cr, 3);
            setSource(cr, hex("#fff0d2"));
            cairo_stroke(cr);
        }
    }
    // A striped awning over the lower windows.
    for (int i = 0; i < 10; ++i) {
        const Rect stripe{44 + i * 27.2, 132, 27.2, 12};
        cairo_new_path(cr);
        cairo_rectangle(cr, stripe.x, stripe.y, stripe.width, stripe.height);
        setSource(cr, i % 2 == 0 ? palette::teal : palette::white);
        cairo_fill(cr);
    }
    strokeOutline(
        cr, [](cairo_t* c) { cairo_rectangle(c, 44, 132, 272, 12); }, darker(palette::teal, 0.5),
        3);
}

const Colour kCatFur = hex("#ffa94d");

// The cat's head: big eyes high up, so that they show over the paws.
void catFace(cairo_t* cr, Studio&, const PictureRequest&) {
    for (const double side : {-1.0, 1.0}) {
        const auto ear = [side](cairo_t* c) {
            polygon(c, {{45 + side * 38, 36}, {45 + side * 32, 3}, {45 + side * 8, 16}});
        };
        fillShaded(cr, ear, kCatFur, shaded(3, {-2, -2}, std::nullopt, 0.3, 0.2));
        cairo_new_path(cr);
        polygon(cr, {{45 + side * 32, 28}, {45 + side * 29, 10}, {45 + side * 15, 18}});
        setSource(cr, hex("#ff9fcf"));
        cairo_fill(cr);
    }
    const auto head = [](cairo_t* c) { ellipse(c, {45, 44}, 38, 33); };
    fillShaded(cr, head, kCatFur, shaded(3.5, {-5, -5}, Rect{18, 16, 26, 12}, 0.3, 0.15));
    {
        SavedState stripes(cr);
        clipTo(cr, head);
        cairo_new_path(cr);
        for (const double x : {38.0, 45.0, 52.0}) {
            cairo_move_to(cr, x, 8);
            cairo_line_to(cr, x, 18);
        }
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, darker(kCatFur, 0.3));
        cairo_stroke(cr);
    }
    // Eyes that look towards the field.
    for (const double x : {31.0, 59.0}) {
        cartoonEye(cr, {x, 27}, 9, 10, {3, 1}, 5.5, palette::ink);
    }
    // Nose, muzzle and whiskers (mostly behind the paws).
    cairo_new_path(cr);
    ellipse(cr, {45, 50}, 13, 9);
    setSource(cr, hex("#fff3e0"));
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{40, 42}, {50, 42}, {45, 48}});
    setSource(cr, hex("#ff7a9a"));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 45 + side * 16, 46);
        cairo_line_to(cr, 45 + side * 36, 42);
        cairo_move_to(cr, 45 + side * 16, 50);
        cairo_line_to(cr, 45 + side * 36, 52);
    }
    cairo_set_line_width(cr, 1.5);
    setSource(cr, darker(kCatFur, 0.5));
    cairo_stroke(cr);
}

// A paw seen from above: round, with three toes along its front edge.
void pawPath(cairo_t* cr, double x) {
    cairo_move_to(cr, x - 24, 44);
    cairo_curve_to(cr, x - 28, 30, x - 26, 16, x - 16, 14);
    cairo_arc(cr, x - 10, 14, 7, std::numbers::pi, 2 * std::numbers::pi);
    cairo_arc(cr, x, 11, 7, std::numbers::pi, 2 * std::numbers::pi);
    cairo_arc(cr, x + 10, 14, 7, std::numbers::pi, 2 * std::numbers::pi);
    cairo_curve_to(cr, x + 26, 16, x + 28, 30, x + 24, 44);
    cairo_close_path(cr);
}

// Two paws on the hedge, with the cat's fur between and behind them.
void catPaws(cairo_t* cr, Studio&, const PictureRequest&) {
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {16, 14, 78, 36}, 14);
        },
        darker(kCatFur, 0.12), shaded(3, {0, 0}, std::nullopt, 0.3, 0.1));
    for (const double x : {31.0, 79.0}) {
        fillShaded(
            cr, [x](cairo_t* c) { pawPath(c, x); }, kCatFur,
            shaded(3, {-3, -4}, Rect{x - 20, 16, 16, 8}, 0.35, 0.18));
        cairo_new_path(cr);
        for (const double dx : {-5.0, 5.0}) {
            cairo_move_to(cr, x + dx, 14);
            cairo_line_to(cr, x + dx * 1.2, 22);
        }
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, darker(kCatFur, 0.55));
        cairo_stroke(cr);
    }
}

constexpr std::array<PictureRule, 6> kRules{{
    {"BasketBall_Leaves.png", cornerLeaves},
    {"FootBall_Leaves#.png", cornerLeaves},
    {"Rugby_Leaves#.png", cornerLeaves},
    {"Rugby_Bulding.png", clubhouse},
    {"Cat_Face.png", catFace},
    {"Cat_Hand.png", catPaws},
}};

}  // namespace

std::span<const PictureRule> sportsPropPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
