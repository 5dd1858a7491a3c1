// The yoga scene's poses and the buttons that choose them. A pose's picture stands with the
// middle of its feet at the middle of its bottom edge; the scene shows it at 0.7 just above the
// row of buttons, so the feet stand a little way up the canvas, on a mat whose front edge the
// buttons hide. Its movement plays the frames 1, 2, 3, 2, 1 after frame 1 has shown for three
// seconds: frame 1 is the pose itself, 2 and 3 go gently deeper into it. Each button shows its
// pose's first frame, so a child picks a pose by its shape.
#include <array>
#include <cmath>

#include "exercise_props.h"
#include "families.h"
#include "kit/widgets.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

constexpr double kScale = 0.84;  // rig units to canvas points in the 400 x 560 pictures
constexpr double kFeet = 468;    // canvas y of the soles: the buttons cover what is below
constexpr double kAnkles = rig::kFrontAnkles;
constexpr double kLeg = 106;  // the front view's hip to ankle, stretched

rig::Outfit yogaOutfit() {
    rig::Outfit outfit;
    outfit.shirt = palette::teal;
    outfit.shorts = palette::pink;
    return outfit;
}

// A happy face whose eyes close as the pose deepens.
rig::Face calmFace(double t) {
    rig::Face face;
    face.expression = rig::Expression::Happy;
    face.blink = t > 0.75 ? 1 : 0;
    return face;
}

rig::Character yogi(double t) {
    rig::Character ch;
    ch.outfit = yogaOutfit();
    ch.face = calmFace(t);
    return ch;
}

// Where the front view's hips go for its soles to stand on `ground` (the middle of the feet).
Point hipsOver(Point ground, double scale) {
    return {ground.x, ground.y - rig::kFrontSoles * scale};
}

// Every pose is drawn standing on `ground`, one rig unit = `scale`, `t` 0 for frame 1 .. 1.
using DrawPose = void (*)(cairo_t* cr, Studio& studio, Point ground, double scale, double t);

// Feet wide apart at +-halfStance from the middle, the hips `shift` to the right of it and
// `crouch` down: the legs reach their feet, the knees bending outwards, the shoes flat.
void standWide(rig::Pose& p, double halfStance, double crouch, double shift) {
    p.crouch = crouch;
    p.footTilt = 0;
    rig::reach(p, rig::FrontLimb::LeftLeg, {-halfStance - shift, kAnkles}, 1);
    rig::reach(p, rig::FrontLimb::RightLeg, {halfStance - shift, kAnkles}, 1);
}

// The crouch that leaves a leg straight from its hip (36 out, 4 up) to a foot this far out.
double crouchForStraightLeg(double outwards) {
    return kAnkles + 4 - std::sqrt(kLeg * kLeg - outwards * outwards);
}

// 0, resting: standing easy; a deep breath lifts the arms a little and closes the eyes.
void resting(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    rig::Character ch = yogi(t);
    ch.face.expression = rig::Expression::Normal;
    ch.pose.leftShoulder = ch.pose.rightShoulder = 14 + 26 * t;
    ch.pose.leftElbow = ch.pose.rightElbow = 8 + 10 * t;
    ch.pose.footTilt = 0;
    rig::drawFront(cr, studio, ch, hipsOver(ground, scale), scale);
}

// 1, tree: on the left foot, the right knee out to the side with its foot tucked in, the arms
// up like branches; they reach higher.
void tree(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    rig::Character ch = yogi(t);
    rig::Pose& p = ch.pose;
    p.legsInFront = true;
    p.leftHip = 1;
    p.rightHip = 104;
    p.rightKnee = -150;
    p.footTilt = 0.2;
    p.leftShoulder = p.rightShoulder = 142 + 12 * t;
    p.leftElbow = p.rightElbow = 10 - 6 * t;
    rig::drawFront(cr, studio, ch, hipsOver(ground, scale), scale);
}

// 2, warrior: feet wide, the right knee bent over its foot, the left leg straight, the arms
// straight out and the eyes over the right hand; the lunge deepens.
void warrior(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    constexpr double kHalfStance = 116;
    rig::Character ch = yogi(t);
    rig::Pose& p = ch.pose;
    const double crouch = 34 + 14 * t;
    // The hips move towards the bent knee as they sink, so that the left leg stays straight.
    const double drop = kAnkles + 4 - crouch;
    const double shift = std::sqrt(kLeg * kLeg - drop * drop) - kHalfStance + 36;
    standWide(p, kHalfStance, crouch, shift);
    p.leftShoulder = p.rightShoulder = 90;
    p.leftElbow = p.rightElbow = 0;
    ch.face.look = {12, 0};
    const Point hips = hipsOver(ground, scale);
    rig::drawFront(cr, studio, ch, {hips.x + shift * scale, hips.y}, scale);
}

// 3, triangle: feet wide, legs straight, the body leaning over the right leg, the right hand to
// the shin and the left arm straight up; the lean goes further.
void triangle(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    constexpr double kHalfStance = 100;
    rig::Character ch = yogi(t);
    rig::Pose& p = ch.pose;
    p.lean = 30 + 8 * t;
    p.headTilt = -14;
    standWide(p, kHalfStance, crouchForStraightLeg(kHalfStance - 36) + 2, 0);
    const rig::FrontJoints at = rig::frontJoints(p);
    const Point shin{(at.rightKnee.x + kHalfStance) / 2 + 6, (at.rightKnee.y + kAnkles) / 2 - 6};
    rig::reach(p, rig::FrontLimb::RightArm, shin, 1);
    rig::reach(p, rig::FrontLimb::LeftArm, {at.leftShoulder.x, at.leftShoulder.y - 140}, 1);
    ch.face.look = {-6, -8};
    // The lean carries the head to the right: the feet stand a little left of the middle.
    rig::drawFront(cr, studio, ch, hipsOver({ground.x - 70 * scale, ground.y}, scale), scale);
}

// 4, cobra: lying face down on the mat, the hands under the shoulders lift the chest; it lifts
// further.
void cobra(cairo_t* cr, Studio& studio, Point ground, double standingScale, double t) {
    // Lying down, the character is longer than it is tall standing: a little smaller.
    const double scale = standingScale * 0.9;
    rig::SideCharacter ch;
    ch.outfit = yogaOutfit();
    ch.face = calmFace(t);
    rig::SidePose& p = ch.pose;
    p.torso = 52 - 12 * t;
    p.headTilt = -26 - 6 * t;
    p.nearHip = p.farHip = -80;
    p.nearKnee = p.farKnee = 0;
    p.nearAnkle = p.farAnkle = 90;
    // The belly rests on the mat.
    const double lowest = rig::sideBodyDepth(p.torso);
    const Point hips{ground.x - 54 * scale, ground.y - lowest * scale};
    const rig::SideJoints j = rig::sideJoints(p);
    const Point hand{j.shoulders.x + 20, lowest - 20};
    rig::reach(p, rig::SideLimb::NearArm, hand, -1);
    rig::reach(p, rig::SideLimb::FarArm, {hand.x - 10, hand.y}, -1);
    rig::drawSide(cr, studio, ch, hips, scale);
}

// 5, seated: cross-legged on the mat, the hands on the knees; the arms open a little.
void seated(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    rig::Character ch = yogi(t);
    rig::Pose& p = ch.pose;
    p.legsInFront = true;
    p.leftHip = p.rightHip = 92;
    p.leftKnee = p.rightKnee = -164;
    p.footTilt = 0;
    const rig::FrontJoints at = rig::frontJoints(p);
    const double open = 40 * t;
    rig::reach(p, rig::FrontLimb::LeftArm, {at.leftKnee.x - open, at.leftKnee.y - 14 - open}, 1);
    rig::reach(p, rig::FrontLimb::RightArm, {at.rightKnee.x + open, at.rightKnee.y - 14 - open}, 1);
    // The body's bottom, 20 below the hips, sits on the mat.
    rig::drawFront(cr, studio, ch, {ground.x, ground.y - 30 * scale}, scale);
}

// 6, star: legs wide and straight, the arms wide up; the star stretches.
void star(cairo_t* cr, Studio& studio, Point ground, double scale, double t) {
    constexpr double kHalfStance = 96;
    rig::Character ch = yogi(t);
    rig::Pose& p = ch.pose;
    standWide(p, kHalfStance, crouchForStraightLeg(kHalfStance - 36), 0);
    p.leftShoulder = p.rightShoulder = 122 + 10 * t;
    p.leftElbow = p.rightElbow = 0;
    rig::drawFront(cr, studio, ch, hipsOver(ground, scale), scale);
}

struct YogaPose {
    DrawPose draw;
    Colour card;  // the button's colour
};

const std::array<YogaPose, 7> kPoses{{
    {resting, palette::purple},
    {tree, palette::green},
    {warrior, palette::coral},
    {triangle, palette::blue},
    {cobra, palette::orange},
    {seated, palette::yellow},
    {star, palette::pink},
}};

const YogaPose& poseOf(const PictureRequest& request) {
    const int k = request.number();
    return kPoses[static_cast<std::size_t>(k >= 0 && k < 7 ? k : 0)];
}

void poseFrame(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const Point ground{request.width() / 2, kFeet};
    exerciseMat(cr, {18, kFeet - 12, request.width() - 36, 34}, hex("#c9a6ff"));
    poseOf(request).draw(cr, studio, ground, kScale, request.progress());
}

void poseButton(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    const YogaPose& pose = poseOf(request);
    const Rect face = candyButton(cr, request.box(), pose.card);
    const Point ground{face.centreX(), face.bottom() - 12};
    pose.draw(cr, studio, ground, face.height * 0.0016, 0);
}

constexpr std::array<PictureRule, 2> kRules{{
    {"yoga_step_#_btn.png", poseButton},
    {"yoga_step_#_#.png", poseFrame},
}};

}  // namespace

std::span<const PictureRule> yogaPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
