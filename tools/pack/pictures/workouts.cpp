// The eight workouts' frames. The scene puts one 300 x 420 picture at the same place and swaps
// it frame by frame: a tap shows the next up frame, a sinking tick the down frame of the same
// number (two per step for the abs), so up and down frame k are the same moment of the
// movement, frame 1 the rest and the last frame the hardest point. The floor, the feet and
// the hips stay put in every frame; the face goes from calm to working hard. Pedalling goes
// round: its frames are one turn of the crank, the last one a step before the first.
#include <array>
#include <cmath>
#include <numbers>

#include "exercise_props.h"
#include "families.h"
#include "kit/cairo_handles.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

constexpr double kFloor = 398;           // canvas y of the ground under every workout
constexpr double kStandingScale = 0.68;  // rig units to canvas points, standing or on the bike

rig::Expression effortAt(double t) {
    return t < 0.45 ? rig::Expression::Normal : rig::Expression::Effort;
}

rig::Outfit workoutOutfit() {
    rig::Outfit outfit;
    outfit.shirt = palette::yellow;
    outfit.shorts = palette::blue;
    return outfit;
}

// ----- Standing in the front view: squats, curls, the neck ------------------------------------

enum class Weights { None, Big, Small };

struct FrontExercise {
    std::string_view pictures;
    rig::Pose rest, hardest;
    Weights weights;
};

// clang-format off
constexpr std::array<FrontExercise, 4> kFrontExercises{{
    // upper leg: a squat, the arms reaching out for balance
    {"Playarea_upper_leg_*_#.png",
     {.leftShoulder = 14, .leftElbow = 8, .rightShoulder = 14, .rightElbow = 8,
      .leftHip = 18, .rightHip = 18, .footTilt = 0},
     {.leftShoulder = 84, .leftElbow = 4, .rightShoulder = 84, .rightElbow = 4, .crouch = 46,
      .footTilt = 0},
     Weights::None},
    // upper arm: the arms lift the dumbbells from the sides to a strong-arm pose
    {"Playarea_upper_arm_*_#.png",
     {.leftShoulder = 12, .leftElbow = 4, .rightShoulder = 12, .rightElbow = 4},
     {.leftShoulder = 80, .leftElbow = 100, .rightShoulder = 80, .rightElbow = 100},
     Weights::Big},
    // lower arm: the elbows stay at the sides, the forearms curl small weights
    {"Playarea_lower_arm_*_#.png",
     {.leftShoulder = 10, .leftElbow = 6, .rightShoulder = 10, .rightElbow = 6},
     {.leftShoulder = 16, .leftElbow = 112, .rightShoulder = 16, .rightElbow = 112},
     Weights::Small},
    // neck: hands on the hips, the head tilts to the side
    {"Playarea_neck_*_#.png",
     {.leftShoulder = 44, .leftElbow = -62, .rightShoulder = 44, .rightElbow = -62},
     {.leftShoulder = 44, .leftElbow = -62, .rightShoulder = 44, .rightElbow = -62,
      .headTilt = 30},
     Weights::None},
}};
// clang-format on

void drawFrontExercise(cairo_t* cr, Studio& studio, const FrontExercise& exercise, double t) {
    const Point hips{150, kFloor - rig::kFrontSoles * kStandingScale};
    rig::Character ch;
    ch.outfit = workoutOutfit();
    ch.face.expression = effortAt(t);
    ch.pose = rig::blend(exercise.rest, exercise.hardest, t);
    ch.face.look = {ch.pose.headTilt * 0.3, 0};
    // The feet stay where they stand: the knees bend outwards as the hips sink.
    const rig::FrontJoints standing = rig::frontJoints(exercise.rest);
    rig::reach(ch.pose, rig::FrontLimb::LeftLeg, standing.leftAnkle, 1);
    rig::reach(ch.pose, rig::FrontLimb::RightLeg, standing.rightAnkle, 1);
    groundShadow(cr, {hips.x, kFloor - 2}, 112, 14);
    rig::drawFront(cr, studio, ch, hips, kStandingScale);
    if (exercise.weights == Weights::None) {
        return;
    }
    const rig::FrontJoints at = rig::frontJoints(ch.pose);
    const bool big = exercise.weights == Weights::Big;
    const double length = (big ? 78 : 52) * kStandingScale;
    const Colour plates = big ? palette::coral : palette::teal;
    // The bar lies across the fist, square to the forearm.
    const auto weight = [&](Point elbow, Point hand) {
        const double forearm =
            std::atan2(hand.y - elbow.y, hand.x - elbow.x) * 180 / std::numbers::pi;
        dumbbell(cr, {hips.x + hand.x * kStandingScale, hips.y + hand.y * kStandingScale},
                 forearm + 90, length, plates);
    };
    weight(at.leftElbow, at.leftHand);
    weight(at.rightElbow, at.rightHand);
}

template <std::size_t I>
void frontExercise(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    drawFrontExercise(cr, studio, kFrontExercises[I], request.progress());
}

// ----- In the side view: crunches, push-ups, calf raises, pedalling ---------------------------

rig::SideCharacter sideCharacter(double t) {
    rig::SideCharacter ch;
    ch.outfit = workoutOutfit();
    ch.face.expression = effortAt(t);
    return ch;
}

// Abs: lying on the back, the legs up with bent knees; the upper body curls up towards the
// knees, the hands reaching past them.
void crunch(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const double t = request.progress();
    constexpr double kScale = 0.57;
    rig::SideCharacter ch = sideCharacter(t);
    rig::SidePose& p = ch.pose;
    p.torso = -86 + 50 * t;
    p.headTilt = 24 + 10 * t;
    p.nearHip = 168;
    p.nearKnee = -80;
    p.farHip = 174;
    p.farKnee = -84;
    p.nearAnkle = p.farAnkle = 30;
    const rig::SideJoints j = rig::sideJoints(p);
    const Point towards{j.nearKnee.x - j.shoulders.x, j.nearKnee.y - j.shoulders.y};
    const double length = std::hypot(towards.x, towards.y);
    const double reachOut = 124;
    const Point hand{j.shoulders.x + towards.x / length * reachOut,
                     j.shoulders.y + towards.y / length * reachOut};
    rig::reach(p, rig::SideLimb::NearArm, hand, -1);
    rig::reach(p, rig::SideLimb::FarArm, {hand.x - 4, hand.y - 8}, -1);
    // The hips sink as the body sits up, so that its seat stays on the mat.
    const double lowest = rig::sideBodyDepth(p.torso);
    const double mat = kFloor - 22;
    const Point hips{216, mat - lowest * kScale};
    exerciseMat(cr, {8, mat - 6, 284, 26}, palette::teal);
    rig::drawSide(cr, studio, ch, hips, kScale);
}

// Chest: a push-up on the toes; the hands and toes stay on the mat, the body comes up straight
// as the arms straighten.
void pushUp(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const double t = request.progress();
    constexpr double kScale = 0.52;
    constexpr double kTopRise = 24;  // the body's angle above the floor at the top, degrees
    const double rise = 6 + (kTopRise - 6) * t;
    rig::SideCharacter ch = sideCharacter(t);
    rig::SidePose& p = ch.pose;
    p.torso = 90 - rise;
    p.nearHip = p.farHip = -p.torso;
    p.nearKnee = p.farKnee = 0;
    p.headTilt = -42;
    p.nearAnkle = p.farAnkle = -8;
    // The toes stay on the floor where every frame has them, the hands under the shoulders of
    // the top of the push-up.
    const Point toe{44, kFloor - 22};
    const auto hipsFor = [&](const rig::SidePose& pose) {
        const Point at = rig::sideJoints(pose).nearToe;
        return Point{toe.x - at.x * kScale, toe.y - at.y * kScale};
    };
    const Point hips = hipsFor(p);
    rig::SidePose top = p;
    top.torso = 90 - kTopRise;
    top.nearHip = top.farHip = -top.torso;
    const Point topHips = hipsFor(top);
    const double handX = topHips.x + rig::sideJoints(top).shoulders.x * kScale;
    const Point hand{(handX - hips.x) / kScale, (toe.y - 12 - hips.y) / kScale};
    rig::reach(p, rig::SideLimb::NearArm, hand, -1);
    rig::reach(p, rig::SideLimb::FarArm, {hand.x - 14, hand.y}, -1);
    exerciseMat(cr, {8, kFloor - 26, 284, 26}, palette::purple);
    rig::drawSide(cr, studio, ch, hips, kScale);
}

// Lower leg: a calf raise in profile, up onto the toes; the toes stay on the floor.
void calfRaise(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const double t = request.progress();
    rig::SideCharacter ch = sideCharacter(t);
    rig::SidePose& p = ch.pose;
    p.nearShoulder = 36;
    p.nearElbow = 50;
    p.farShoulder = 30;
    p.farElbow = 56;
    p.nearHip = 2;
    p.farHip = -2;
    const Point rest = rig::sideJoints(p).nearToe;
    p.nearAnkle = p.farAnkle = 48 * t;
    const Point toe = rig::sideJoints(p).nearToe;
    const Point standing{140, kFloor - rest.y * kStandingScale};
    const Point hips{standing.x + (rest.x - toe.x) * kStandingScale,
                     standing.y + (rest.y - toe.y) * kStandingScale};
    groundShadow(cr, {standing.x + 16, kFloor - 2}, 90, 12);
    rig::drawSide(cr, studio, ch, hips, kStandingScale);
}

// Cardio: pedalling an exercise bike in profile, one turn of the crank over the frames.
void pedalling(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const double t = request.progress();
    const double turn = 360.0 * (request.frame - 1) / request.frames;
    const BikeShape bike;
    rig::SideCharacter ch = sideCharacter(t);
    rig::SidePose& p = ch.pose;
    p.torso = 30;
    p.headTilt = -20;
    rig::reach(p, rig::SideLimb::NearArm, {bike.handlebar.x - 16, bike.handlebar.y + 4}, -1);
    rig::reach(p, rig::SideLimb::FarArm, {bike.handlebar.x - 20, bike.handlebar.y + 6}, -1);
    // The ball of each foot on its pedal, the foot level.
    const Point nearPedal = pedal(bike, turn), farPedal = pedal(bike, turn + 180);
    rig::reach(p, rig::SideLimb::NearLeg, {nearPedal.x - 14, nearPedal.y - 26}, 1);
    rig::reach(p, rig::SideLimb::FarLeg, {farPedal.x - 14, farPedal.y - 26}, 1);
    p.nearAnkle = p.nearHip + p.nearKnee;
    p.farAnkle = p.farHip + p.farKnee;
    const Point hips{100, kFloor - bike.floor * kStandingScale};
    const auto bikePart = [&](bool front) {
        SavedState state(cr);
        cairo_translate(cr, hips.x, hips.y);
        cairo_scale(cr, kStandingScale, kStandingScale);
        exerciseBike(cr, bike, turn, front);
    };
    groundShadow(cr, {hips.x + 40 * kStandingScale, kFloor - 2}, 120, 12);
    bikePart(false);
    rig::drawSide(cr, studio, ch, hips, kStandingScale);
    bikePart(true);
}

constexpr std::array<PictureRule, 8> kRules{{
    {"Playarea_abs_*_#.png", crunch},
    {"Playarea_cardio_#.png", pedalling},
    {"Playarea_chest_*_#.png", pushUp},
    {"Playarea_lower_leg_*_#.png", calfRaise},
    {kFrontExercises[0].pictures, frontExercise<0>},
    {kFrontExercises[1].pictures, frontExercise<1>},
    {kFrontExercises[2].pictures, frontExercise<2>},
    {kFrontExercises[3].pictures, frontExercise<3>},
}};

}  // namespace

std::span<const PictureRule> workoutPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
