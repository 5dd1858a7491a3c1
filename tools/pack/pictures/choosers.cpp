// The activity chooser and the workout, sports and food choosers. They share the playground
// (main_bg), the frame laid over it (choose_activity_bg: its middle stays clear, since the
// result screens lay it over a workout too) and the panels (780 x 540 at the middle, a little
// above it). The activity and workout panels leave their top band plain for the game's dark
// title text; each button shows what it opens.
#include <array>
#include <cmath>
#include <numbers>

#include "families.h"
#include "kit/arrows.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

void playground(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    meadow(cr, studio, request.box());
}

// Bunting across the top and grass tufts in the lower corners, a soft light rim all round.
void chooserFrame(cairo_t* cr, Studio&, const PictureRequest& request) {
    const Rect box = request.box();
    {
        const PatternHandle rim(cairo_pattern_create_radial(box.centreX(), box.centreY(),
                                                            box.height * 0.45, box.centreX(),
                                                            box.centreY(), box.width * 0.68));
        cairo_pattern_add_color_stop_rgba(rim.get(), 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(rim.get(), 1, 1, 1, 1, 0.35);
        cairo_set_source(cr, rim.get());
        cairo_paint(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 14);
    cairo_curve_to(cr, box.width * 0.3, 70, box.width * 0.7, 70, box.width + 10, 14);
    cairo_set_line_width(cr, 4);
    setSource(cr, hex("#8a5a3a"));
    cairo_stroke(cr);
    const Colour flags[] = {palette::coral, palette::yellow, palette::green,
                            palette::blue,  palette::purple, palette::pink};
    constexpr int kFlags = 17;
    for (int i = 0; i < kFlags; ++i) {
        const double t = (i + 0.5) / kFlags;
        const double x = t * box.width;
        // On the curve: y = 14 + sag * 4 t (1 - t).
        const double y = 14 + 42 * 4 * t * (1 - t);
        const double x2 = x + box.width / kFlags * 0.8;
        const double t2 = x2 / box.width;
        const double y2 = 14 + 42 * 4 * t2 * (1 - t2);
        Shading shading;
        shading.outline = 3;
        shading.rimShift = {-2, -3};
        fillShaded(
            cr,
            [&](cairo_t* c) {
                polygon(c, {{x, y}, {x2, y2}, {(x + x2) / 2, (y + y2) / 2 + 40}});
            },
            flags[i % 6], shading);
    }
    for (const int side : {0, 1}) {
        const double x0 = side == 0 ? 0 : box.width;
        const double sign = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
            const double bx = x0 + sign * (10 + i * 18);
            cairo_move_to(cr, bx - 10, box.height);
            cairo_curve_to(cr, bx - 6, box.height - 30, bx + sign * 8,
                           box.height - 50 - 6 * (i % 3), bx + sign * 14,
                           box.height - 70 + 10 * (i % 2));
            cairo_curve_to(cr, bx + 2, box.height - 40, bx + 6, box.height - 20, bx + 10,
                           box.height);
            cairo_close_path(cr);
        }
        setSource(cr, palette::grassDark);
        cairo_fill_preserve(cr);
        setSource(cr, darker(palette::grassDark, 0.4));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// The panel: a rim and paper; the titled ones have a plain band at the top for the game's
// title (drawn at 71 points from the panel's top).
void chooserPanel(cairo_t* cr, Studio&, const PictureRequest& request) {
    const bool titled = request.entry.name == "choose_activity_screen.png";
    const Rect paper = panel(cr, request.box(), {titled ? palette::teal : palette::orange});
    if (titled) {
        // A soft cream band behind the title, with a thin line under it.
        cairo_new_path(cr);
        roundedRect(cr, {paper.x + 40, paper.y + 24, paper.width - 80, 88}, 30);
        setSource(cr, withAlpha(hex("#ffe9b8"), 0.7));
        cairo_fill(cr);
    }
}

struct ActivityButton {
    std::string_view name;
    std::string_view emoji;
    std::string_view word;
    Colour colour;
};

// The dress-up activity is still called shopping in its file name.
const std::array<ActivityButton, 6> kActivities{{
    {"choose_activity_food_btn.png", "red-apple", "Food", palette::coral},
    {"choose_activity_workout_btn.png", "flexed-biceps", "Workout", palette::blue},
    {"choose_activity_yoga_btn.png", "person-in-lotus-position", "Yoga", palette::purple},
    {"choose_activity_medicine_btn.png", "pill", "Medicine", palette::teal},
    {"choose_activity_shopping_btn.png", "t-shirt", "Dress up", palette::pink},
    {"choose_activity_sports_btn.png", "soccer-ball", "Sports", palette::green},
}};

void activityButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const ActivityButton& row : kActivities) {
        if (row.name != request.entry.name) {
            continue;
        }
        const Rect face = candyButton(cr, request.box(), row.colour);
        emoji(cr, studio.emoji, row.emoji, {face.centreX(), face.y + face.height * 0.42},
              face.height * 0.6);
        label(cr, studio.font, row.word, {face.centreX(), face.y + face.height * 0.83},
              {25, palette::white, darker(row.colour, 0.6), 6, Align::Centre});
    }
}

// Sports buttons show the game they open (the basketball-named one opens football, the
// volleyball-named one basketball).
struct SportButton {
    std::string_view name;
    std::string_view ball;
    Colour colour;
    Colour ground;
};

const std::array<SportButton, 4> kSports{{
    {"sports_select_basketball_btn.png", "soccer-ball", palette::green, hex("#7ed957")},
    {"sports_select_rugby_btn.png", "rugby-football", palette::coral, hex("#9be37a")},
    {"sports_select_teniss_btn.png", "tennis", palette::blue, hex("#4fa8e8")},
    {"sports_select_vollyball_btn.png", "basketball", palette::orange, hex("#ffb36b")},
}};

void sportButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const SportButton& row : kSports) {
        if (row.name != request.entry.name) {
            continue;
        }
        const Rect face = candyButton(cr, request.box(), row.colour);
        {
            SavedState state(cr);
            clipTo(cr, [&](cairo_t* c) { roundedRect(c, face.inset(10), 22); });
            cairo_new_path(cr);
            ellipse(cr, {face.centreX(), face.bottom() + 20}, face.width * 0.6, face.height * 0.45);
            setSource(cr, withAlpha(row.ground, 0.9));
            cairo_fill(cr);
        }
        emoji(cr, studio.emoji, row.ball, {face.centreX(), face.centreY()}, face.height * 0.72);
    }
}

void foodButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const bool juices = request.entry.name.find("juices") != std::string::npos;
    const Rect face = candyButton(cr, request.box(), juices ? palette::orange : palette::blue);
    emoji(cr, studio.emoji, juices ? "tropical-drink" : "hamburger",
          {face.centreX(), face.y + face.height * 0.44}, face.height * 0.58);
    label(cr, studio.font, juices ? "Juices" : "Snacks",
          {face.centreX(), face.y + face.height * 0.84},
          {32, palette::white, darker(juices ? palette::orange : palette::blue, 0.6), 7});
}

// ----- Workout thumbnails: the character doing each workout, the trained part glowing, white
// arrows for the movement.

rig::Pose pose(double ls, double le, double rs, double re, double lh = 6, double lk = 0,
               double rh = 6, double rk = 0, double crouch = 0, double head = 0, double lift = 0) {
    rig::Pose p;
    p.leftShoulder = ls;
    p.leftElbow = le;
    p.rightShoulder = rs;
    p.rightElbow = re;
    p.leftHip = lh;
    p.leftKnee = lk;
    p.rightHip = rh;
    p.rightKnee = rk;
    p.crouch = crouch;
    p.headTilt = head;
    p.lift = lift;
    return p;
}

// Arrows in rig units from the hips: straight from a to b, or curved round a (b.x = radius,
// b.y unused) from `from` to `to` degrees.
struct Motion {
    bool curved;
    Point a, b;
    double from = 0, to = 0;
};

struct WorkoutThumb {
    Colour card;
    rig::Pose pose;
    Point glow;  // the trained part, rig units from the hips
    double glowSize;
    std::array<Motion, 2> motions;
    int motionCount;
};

// clang-format off
const std::array<WorkoutThumb, 7> kWorkouts{{
    // 1 upper leg: a squat, up and down
    {palette::coral,  pose(80, 10, 80, 10, 60, -110, 60, -110, 50), {0, 40}, 110,
     {{{false, {190, -60}, {190, 60}}, {false, {-190, 60}, {-190, -60}}}}, 2},
    // 2 lower leg: up on the toes
    {palette::orange, pose(20, 10, 20, 10, 4, 0, 4, 0, 0, 0, 26), {0, 100}, 90,
     {{{false, {-120, 160}, {-120, 40}}, {false, {120, 160}, {120, 40}}}}, 2},
    // 3 cardio: a star jump
    {palette::red,    pose(150, 10, 150, 10, 28, 0, 28, 0, 0, 0, 20), {0, -120}, 120,
     {{{false, {-150, -330}, {-190, -390}}, {}}}, 1},
    // 4 chest: arms wide and together
    {palette::blue,   pose(90, 0, 90, 0), {0, -120}, 100,
     {{{true, {0, -140}, {170, 0}, 200, 250}, {true, {0, -140}, {170, 0}, -20, -70}}}, 2},
    // 5 upper arm: curls
    {palette::purple, pose(92, 110, 92, 110), {0, -150}, 140,
     {{{true, {-130, -150}, {60, 0}, 60, -60}, {true, {130, -150}, {60, 0}, 120, 240}}}, 2},
    // 6 lower arm: wrist circles
    {palette::teal,   pose(40, 70, 40, 70), {0, -110}, 130,
     {{{true, {-150, -120}, {36, 0}, 0, 300}, {true, {150, -120}, {36, 0}, 180, 480}}}, 2},
    // 7 neck: the head tilts
    {palette::pink,   pose(14, 8, 14, 8, 6, 0, 6, 0, 0, 18), {0, -190}, 80,
     {{{true, {0, -262}, {150, 0}, 235, 305}, {}}}, 1},
}};
// clang-format on

void drawMotion(cairo_t* cr, const Motion& m, Point hips, double scale) {
    const auto at = [&](Point p) { return Point{hips.x + p.x * scale, hips.y + p.y * scale}; };
    const ArrowStyle style{5.5};
    if (m.curved) {
        curvedArrow(cr, at(m.a), m.b.x * scale, m.from, m.to, style);
    } else {
        straightArrow(cr, at(m.a), at(m.b), style);
    }
}

void glowAt(cairo_t* cr, Point at, double radius) {
    const PatternHandle halo(cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius));
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 1, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 1, 0.55, 0);
    cairo_new_path(cr);
    circle(cr, at, radius);
    cairo_set_source(cr, halo.get());
    cairo_fill(cr);
}

void absThumbnail(cairo_t* cr, Studio& studio, Rect face) {
    rig::SideCharacter side;
    side.outfit.shirt = palette::yellow;
    side.outfit.shorts = palette::blue;
    side.face.expression = rig::Expression::Happy;
    side.pose.torso = -55;
    side.pose.nearHip = side.pose.farHip = 145;
    side.pose.nearKnee = side.pose.farKnee = -110;
    side.pose.nearShoulder = side.pose.farShoulder = -160;
    side.pose.nearElbow = side.pose.farElbow = -70;
    const double scale = 0.2;
    const Point hips{face.centreX() + 26, face.bottom() - 30};
    glowAt(cr, {hips.x - 10, hips.y - 20}, 32);
    rig::drawSide(cr, studio, side, hips, scale);
    curvedArrow(cr, hips, 72, 196, 240, {5.5});
}

void workoutThumbnail(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const int number = std::clamp(request.numbers.empty() ? 1 : request.numbers.back(), 1, 8);
    const Rect box = request.box();
    const Colour card = number == 8 ? palette::green : kWorkouts[number - 1].card;
    const Rect face = candyButton(cr, box, card, {24, 8});
    SavedState state(cr);
    clipTo(cr, [&](cairo_t* c) { roundedRect(c, face.inset(4), 20); });
    cairo_new_path(cr);
    circle(cr, {face.centreX(), face.centreY() + 6}, face.width * 0.44);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
    if (number == 8) {
        absThumbnail(cr, studio, face);
        return;
    }
    const WorkoutThumb& row = kWorkouts[static_cast<std::size_t>(number - 1)];
    rig::Character character;
    character.pose = row.pose;
    character.face.expression = rig::Expression::Happy;
    character.outfit.shirt = palette::yellow;
    character.outfit.shorts = palette::blue;
    const double scale = 0.225;
    const Point hips{face.centreX(), face.bottom() - 38 - row.pose.lift * scale * 0};
    glowAt(cr, {hips.x + row.glow.x * scale, hips.y + row.glow.y * scale}, row.glowSize * scale);
    rig::drawFront(cr, studio, character, hips, scale);
    for (int i = 0; i < row.motionCount; ++i) {
        drawMotion(cr, row.motions[static_cast<std::size_t>(i)], hips, scale);
    }
    if (number == 3) {
        sticker(cr, studio.emoji, "red-heart", {face.right() - 24, face.y + 22}, 26, {3, false});
    }
}

constexpr std::array<PictureRule, 17> kRules{{
    {"main_bg.png", playground},
    {"choose_activity_bg.png", chooserFrame},
    {"choose_activity_screen.png", chooserPanel},
    {"food_select_panel.png", chooserPanel},
    {"choose_activity_food_btn.png", activityButton},
    {"choose_activity_workout_btn.png", activityButton},
    {"choose_activity_yoga_btn.png", activityButton},
    {"choose_activity_medicine_btn.png", activityButton},
    {"choose_activity_shopping_btn.png", activityButton},
    {"choose_activity_sports_btn.png", activityButton},
    {"choose_workout_*_#.png", workoutThumbnail},
    {"sports_select_basketball_btn.png", sportButton},
    {"sports_select_rugby_btn.png", sportButton},
    {"sports_select_teniss_btn.png", sportButton},
    {"sports_select_vollyball_btn.png", sportButton},
    {"food_snakes_select_btn.png", foodButton},
    {"food_juices_select_btn.png", foodButton},
}};

}  // namespace

std::span<const PictureRule> chooserPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
