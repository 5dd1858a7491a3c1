// Who throws and who catches. The throwers are the character in each side's sports kit; the left
// one is drawn like the right one and mirrored by the game, so both throw towards the middle.
// Their frames replace each other during a throw (basketball and rugby: 1 ready, 2 thrown;
// football: 2 standing, 1 winding up, 3 kicking high, 4 following through), with the hips and
// feet in the same place in every frame. Tennis has a ball machine instead, facing left, whose
// balls pop out of its barrel (59, 72) and grow.
//
// The catch pictures show the player's own hands, foot or racket for a moment where a ball was
// touched, over the ball: the touch is 40% across and 35% down the picture (the football's
// foot: 60% down); the left side's copy is mirrored by the game about the same box.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "rig/character.h"
#include "rig/limbs.h"
#include "sports_look.h"
#include "sports_parts.h"

namespace tumblekin::pack {
namespace {

constexpr double kPi = std::numbers::pi;
const Colour kSkin = rig::Character{}.skin;

// ---- the throwers ----

struct ThrowFrame {
    Sport sport;
    int frame;
    rig::Pose pose;
    rig::Expression expression;
};

using rig::Expression;

// Angles: 0 down, 90 out to the side, 180 up; the character's left arm and leg are on the
// viewer's left, the side it throws to.
// clang-format off
const ThrowFrame kThrowFrames[] = {
    {Sport::BasketBall, 1, {.leftShoulder = 28, .leftElbow = -122, .rightShoulder = 28, .rightElbow = -122}, Expression::Normal},
    {Sport::BasketBall, 2, {.leftShoulder = 146, .leftElbow = 16, .rightShoulder = 146, .rightElbow = 16, .lift = 26}, Expression::Happy},
    {Sport::Rugby,      1, {.leftShoulder = -34, .leftElbow = -12, .rightShoulder = 44, .rightElbow = 4, .lean = 8}, Expression::Normal},
    {Sport::Rugby,      2, {.leftShoulder = 136, .leftElbow = 10, .rightShoulder = -112, .rightElbow = -6, .lean = -4}, Expression::Happy},
    {Sport::FootBall,   1, {.leftShoulder = 48, .leftElbow = 14, .rightShoulder = 54, .rightElbow = 12, .leftHip = 64, .leftKnee = -112, .lean = 5}, Expression::Normal},
    {Sport::FootBall,   2, {.leftShoulder = 22, .leftElbow = 10, .rightShoulder = 22, .rightElbow = 10}, Expression::Normal},
    {Sport::FootBall,   3, {.leftShoulder = 36, .leftElbow = 10, .rightShoulder = 140, .rightElbow = 10, .leftHip = 94, .leftKnee = -8, .lean = 8}, Expression::Happy},
    {Sport::FootBall,   4, {.leftShoulder = 52, .leftElbow = 10, .rightShoulder = 60, .rightElbow = 10, .leftHip = 50, .leftKnee = -22, .lean = 5}, Expression::Happy},
};
// clang-format on

// The hips' place and the scale shared by every frame, so that the feet stay put.
constexpr Point kHips{90, 186};
constexpr double kScale = 0.42;

void thrower(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    const int side = request.numbers.at(0);
    const int frame = request.numbers.at(1);
    rig::Character character;
    for (const ThrowFrame& f : kThrowFrames) {
        if (f.sport == look.sport && f.frame == frame) {
            character.pose = f.pose;
            character.face.expression = f.expression;
        }
    }
    const Kit& kit = side == 1 ? look.right : look.left;
    character.outfit.shirt = kit.shirt;
    character.outfit.shorts = kit.shorts;
    character.outfit.stripes = kit.stripes;
    // Looking the way the throw goes.
    character.face.look = {-14, 2};
    const double soles = kHips.y + 150 * kScale;
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, {kHips.x, soles + 1}, 44, 5); }, {{0, 0}, 3, 0.25});
    rig::drawFront(cr, studio, character, kHips, kScale);
}

// ---- the tennis ball machine ----

void ballMachine(cairo_t* cr, Studio&, const PictureRequest&) {
    const Colour body = palette::teal;
    dropShadow(cr, [](cairo_t* c) { ellipse(c, {82, 172}, 70, 6); }, {{0, 0}, 4, 0.3});
    // The wire basket full of balls, behind the body's top.
    const auto basket = [](cairo_t* c) { polygon(c, {{72, 34}, {152, 34}, {142, 92}, {84, 92}}); };
    fillShaded(cr, basket, hex("#e6f6ff"),
               shaded(3.5, {0, 0}, std::nullopt, 0.3, 0.1, hex("#4a7fa0")));
    for (const Point at : {Point{96, 30}, Point{120, 28}, Point{142, 32}, Point{108, 44},
                           Point{132, 46}, Point{88, 50}}) {
        tennisBall(cr, at, 11);
    }
    {
        SavedState wires(cr);
        clipTo(cr, basket);
        cairo_new_path(cr);
        for (double x = 70; x < 160; x += 10) {
            cairo_move_to(cr, x, 40);
            cairo_line_to(cr, x - 4, 96);
        }
        cairo_set_line_width(cr, 2);
        setSource(cr, withAlpha(hex("#4a7fa0"), 0.7));
        cairo_stroke(cr);
    }
    strokeOutline(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {66, 52, 92, 7}, 3);
        },
        hex("#4a7fa0"), 3);
    const auto shell = [](cairo_t* c) { roundedRect(c, {20, 84, 128, 76}, 20); };
    fillShaded(cr, shell, body, shaded(4, {-6, -6}, Rect{30, 90, 70, 18}, 0.35, 0.2));
    // The barrel, tilted up to the left, its dark mouth where the balls come out.
    {
        SavedState barrel(cr);
        cairo_translate(cr, 59, 72);
        cairo_rotate(cr, -28 * kPi / 180);
        fillShaded(
            cr,
            [](cairo_t* c) {
                roundedRect(c, {-6, -17, 56, 34}, 12);
            },
            darker(body, 0.15), shaded(4, {0, -4}, Rect{4, -14, 40, 8}, 0.35, 0.2));
        fillShaded(
            cr,
            [](cairo_t* c) {
                ellipse(c, {0, 0}, 9, 17);
            },
            hex("#3a4660"), shaded(3.5, {0, 0}, std::nullopt, 0.3, 0.1));
        cairo_new_path(cr);
        ellipse(cr, {1, 0}, 5, 11);
        setSource(cr, hex("#1a1f2e"));
        cairo_fill(cr);
    }
    // A friendly face on the front, looking where it throws.
    for (const double x : {76.0, 110.0}) {
        cartoonEye(cr, {x, 116}, 11, 12, {-3, 1}, 6, darker(body, 0.6));
    }
    cairo_new_path(cr);
    cairo_arc(cr, 93, 134, 10, 0.15 * kPi, 0.85 * kPi);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, darker(body, 0.6));
    cairo_stroke(cr);
    for (const double x : {46.0, 122.0}) {
        fillShaded(
            cr,
            [x](cairo_t* c) {
                circle(c, {x, 160}, 15);
            },
            hex("#4a4f63"), shaded(3, {-3, -3}, std::nullopt, 0.3, 0.2));
        cairo_new_path(cr);
        circle(cr, {x, 160}, 5);
        setSource(cr, hex("#c8ccd8"));
        cairo_fill(cr);
    }
}

// ---- the catches ----

// Paints what `draw` paints, fading out towards the picture's bottom edge, so that an arm or a
// leg coming from outside the picture has no hard end.
void fadingDown(cairo_t* cr, double from, double to, const std::function<void(cairo_t*)>& draw) {
    cairo_push_group(cr);
    draw(cr);
    cairo_pop_group_to_source(cr);
    const PatternHandle fade(cairo_pattern_create_linear(0, from, 0, to));
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0, 0, 0, 0);
    cairo_mask(cr, fade.get());
}

// An open hand, fingers up, its thumb on the `side` (+1 right, -1 left), turned by `angle`
// degrees; about 30 points wide and 40 high at scale 1.
void openHand(cairo_t* cr, Point at, double side, double angle) {
    SavedState state(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle * kPi / 180);
    const Shading skin = shaded(3, {-1.5, -2}, std::nullopt, 0.3, 0.18);
    constexpr struct {
        double x, length, tilt;
    } kFingers[] = {{-9, 13, -12}, {-3, 16, -4}, {3, 16, 4}, {9, 13, 12}};
    for (const auto& f : kFingers) {
        SavedState finger(cr);
        cairo_translate(cr, f.x, -6);
        cairo_rotate(cr, f.tilt * kPi / 180);
        fillShaded(
            cr,
            [&](cairo_t* c) {
                roundedRect(c, {-3.6, -f.length, 7.2, f.length + 4}, 3.6);
            },
            kSkin, skin);
    }
    {
        SavedState thumb(cr);
        cairo_translate(cr, side * 10, 4);
        cairo_rotate(cr, side * 50 * kPi / 180);
        fillShaded(
            cr,
            [](cairo_t* c) {
                roundedRect(c, {-4, -13, 8, 16}, 4);
            },
            kSkin, skin);
    }
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {-12.5, -8, 25, 22}, 9);
        },
        kSkin, shaded(3, {-2, -3}, Rect{-10, -6, 10, 7}, 0.35, 0.18));
}

struct HandsFrame {
    Point left, right;  // the palms
    double turn;        // the fingers lean in towards the ball by this much
    bool push;          // lines showing the ball pushed off
};
constexpr HandsFrame kHands[] = {
    {{17, 46}, {83, 46}, 12, false},
    {{23, 38}, {77, 38}, 24, true},
};

// Both hands round the ball; the second frame closes them a little and pushes it off.
void catchingHands(cairo_t* cr, Studio&, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    const HandsFrame& frame = kHands[std::clamp(request.number(), 1, 2) - 1];
    fadingDown(cr, 70, 99, [&](cairo_t* c) {
        for (const auto& [palm, out] : {std::pair{frame.left, -1.0}, std::pair{frame.right, 1.0}}) {
            const Point wrist{palm.x, palm.y + 12};
            const Point elbow{palm.x + out * 12, 110};
            rig::limb(c, {wrist, elbow}, 15, kSkin);
            rig::limb(c, {{wrist.x + out * 4, wrist.y + 22}, elbow}, 21, look.cuff);
        }
    });
    openHand(cr, frame.left, 1, frame.turn);
    openHand(cr, frame.right, -1, -frame.turn);
    if (frame.push) {
        cairo_new_path(cr);
        for (const double x : {30.0, 40.0, 50.0}) {
            cairo_move_to(cr, x + (x - 40) * 0.2, 8);
            cairo_line_to(cr, x + (x - 40) * 0.5, 2);
        }
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, palette::white);
        cairo_stroke(cr);
    }
}

struct KickFrame {
    Point ankle;  // the kicking foot, its toe up to the left, under the ball
    double tilt;
    bool hits;  // the moment the foot meets the ball
};
constexpr KickFrame kKicks[] = {
    {{70, 80}, 16, false},
    {{64, 74}, 26, true},
    {{56, 66}, 38, false},
};

// The player's foot kicking the ball from below on the right.
void kickingLeg(cairo_t* cr, Studio&, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    const KickFrame& kick = kKicks[std::clamp(request.number(), 1, 3) - 1];
    constexpr double kFoot = 0.72;
    if (!kick.hits) {
        // Speed lines behind the foot.
        cairo_new_path(cr);
        for (const double d : {-9.0, 0.0, 9.0}) {
            cairo_move_to(cr, kick.ankle.x + 8 + d, kick.ankle.y + 14 - d);
            cairo_line_to(cr, std::min(kick.ankle.x + 24 + d, 96.0),
                          std::min(kick.ankle.y + 26 - d, 96.0));
        }
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, withAlpha(palette::white, 0.9));
        cairo_stroke(cr);
    }
    fadingDown(cr, kick.ankle.y + 4, 99, [&](cairo_t* c) {
        const Point knee{kick.ankle.x + 26, kick.ankle.y + 40};
        rig::limb(c, {{kick.ankle.x + 4, kick.ankle.y}, knee}, 15, kSkin);
    });
    rig::limb(cr, {{kick.ankle.x + 2, kick.ankle.y - 2}, {kick.ankle.x + 7, kick.ankle.y + 7}}, 17,
              look.cuff);
    {
        SavedState foot(cr);
        cairo_translate(cr, kick.ankle.x, kick.ankle.y);
        cairo_scale(cr, kFoot, kFoot);
        rig::shoe(cr, {0, -10}, -1, kick.tilt, rig::Outfit{}.shoes);
    }
    if (kick.hits) {
        const Point toe{kick.ankle.x - 34, kick.ankle.y - 18};
        fillShaded(
            cr, [&](cairo_t* c) { star(c, toe, 15, 7, 8); }, palette::yellow,
            shaded(2.5, {0, 0}, std::nullopt, 0.3, 0.1));
    }
}

// The racket's strings over the ball, the handle down to the right.
void racket(cairo_t* cr, Studio&, const PictureRequest& request) {
    const SportLook& look = sportOf(request);
    const Point head{40, 42};
    const double rx = 32, ry = 37;
    SavedState state(cr);
    // Handle and throat.
    cairo_new_path(cr);
    cairo_move_to(cr, head.x + 14, head.y + ry - 4);
    cairo_line_to(cr, 70, 92);
    cairo_line_to(cr, head.x + 28, head.y + ry - 16);
    tube(cr, 4, look.cuff, 1.5);
    cairo_new_path(cr);
    rig::limb(cr, {{70, 92}, {90, 114}}, 10, hex("#f4f1ff"));
    {
        SavedState strings(cr);
        clipTo(cr, [&](cairo_t* c) { ellipse(c, head, rx, ry); });
        cairo_new_path(cr);
        for (double x = head.x - rx; x < head.x + rx; x += 8) {
            cairo_move_to(cr, x, head.y - ry);
            cairo_line_to(cr, x, head.y + ry);
        }
        for (double y = head.y - ry; y < head.y + ry; y += 8) {
            cairo_move_to(cr, head.x - rx, y);
            cairo_line_to(cr, head.x + rx, y);
        }
        cairo_set_line_width(cr, 1.6);
        setSource(cr, withAlpha(hex("#fffbe8"), 0.85));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, head, rx, ry);
    tube(cr, 5.5, look.cuff, 1.75);
    cairo_new_path(cr);
    cairo_arc(cr, head.x, head.y, rx - 1, 1.1 * kPi, 1.4 * kPi);
    cairo_set_line_width(cr, 2);
    setSource(cr, withAlpha(palette::white, 0.6));
    cairo_stroke(cr);
}

constexpr std::array<PictureRule, 8> kRules{{
    {"BasketBall_Char#_#.png", thrower},
    {"FootBall_Char#_#.png", thrower},
    {"Rugby_Char#_#.png", thrower},
    {"Tennis_Machine.png", ballMachine},
    {"BasketBall_Hand#.png", catchingHands},
    {"Rugby_Hand#.png", catchingHands},
    {"FootBall_Leg#.png", kickingLeg},
    {"Tennis_Racket_Game.png", racket},
}};

}  // namespace

std::span<const PictureRule> sportsPlayerPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
