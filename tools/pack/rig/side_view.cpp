// The side view, facing right, for the workouts done lying down or on all fours (crunches,
// push-ups, pedalling): far limbs, body, head in profile, near limbs.
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "character.h"
#include "kit/cairo_handles.h"
#include "kit/paint.h"
#include "limbs.h"

namespace tumblekin::pack::rig {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTorsoLength = 150, kNeck = 96;
constexpr double kUpperArm = 66, kForearm = 62, kThigh = 60, kShin = 56;
// The legs hang a little apart, the near one in front.
constexpr Point kNearHip = {6, 0}, kFarHip = {-6, 0};
const Colour kBelly = hex("#fff1df");

double radians(double degrees) {
    return degrees * kPi / 180;
}

// The torso's axis points up from the hips, turned by its lean.
Point torsoAxis(double lean) {
    return {std::sin(radians(lean)), -std::cos(radians(lean))};
}

Point plus(Point a, Point d, double length) {
    return {a.x + d.x * length, a.y + d.y * length};
}

// A limb angle of the side view: 0 down, 90 forward (right), 180 up.
Point limbDirection(double degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

// The foot's turn on the screen: square to the shin, toes forward, then by the ankle.
double footTurn(double shinAngle, double ankle) {
    return radians(ankle - shinAngle);
}

// The two ends of the sole in the foot's own frame (the ankle at the origin).
constexpr Point kHeel = {-12, 22}, kToe = {44, 22};

Point onFoot(Point ankle, double turn, Point local) {
    return {ankle.x + local.x * std::cos(turn) - local.y * std::sin(turn),
            ankle.y + local.x * std::sin(turn) + local.y * std::cos(turn)};
}

void sideShoe(cairo_t* cr, Point ankle, double turn, Colour colour) {
    SavedState state(cr);
    cairo_translate(cr, ankle.x, ankle.y);
    cairo_rotate(cr, turn);
    const auto path = [](cairo_t* c) {
        cairo_move_to(c, -16, -6);
        cairo_curve_to(c, -18, 18, -10, 22, 8, 22);
        cairo_line_to(c, 40, 22);
        cairo_curve_to(c, 52, 22, 52, 4, 36, 0);
        cairo_curve_to(c, 24, -4, 14, -12, 10, -14);
        cairo_close_path(c);
    };
    Shading shading;
    shading.outline = kLine;
    shading.rimShift = {-3, -4};
    fillShaded(cr, path, colour, shading);
    cairo_new_path(cr);
    cairo_rectangle(cr, -18, 15, 72, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

void sideLimb(cairo_t* cr, Point root, double angle, double bend, double upper, double lower,
              double width, Colour skin, Colour* cover, double coverLength, bool isLeg,
              Colour shoes, double ankle = 0) {
    const Point joint = plus(root, limbDirection(angle), upper);
    const Point end = plus(joint, limbDirection(angle + bend), lower);
    limb(cr, {root, joint, end}, width, skin);
    if (cover) {
        limb(cr, {root, plus(root, limbDirection(angle), coverLength)}, width + 12, *cover);
    }
    if (isLeg) {
        sideShoe(cr, end, footTurn(angle + bend, ankle), shoes);
    } else {
        hand(cr, end, 19, skin);
    }
}

void profileHead(cairo_t* cr, const SideCharacter& ch, Point centre, double angle) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, radians(angle));
    Shading ear;
    ear.outline = 5;
    ear.rimShift = {-3, -4};
    fillShaded(
        cr,
        [](cairo_t* c) {
            circle(c, {-40, -88}, 32);
        },
        ch.skin, ear);
    cairo_new_path(cr);
    circle(cr, {-40, -88}, 17);
    setSource(cr, hex("#ff9fcf"));
    cairo_fill(cr);
    Shading head;
    head.outline = 5;
    head.rim = 0.16;
    head.rimShift = {-8, -10};
    head.gloss = Rect{-50, -86, 60, 36};
    // Round at the back, a little fuller at the cheek in front.
    const auto headPath = [](cairo_t* c) {
        cairo_move_to(c, 0, -104);
        cairo_curve_to(c, 70, -104, 112, -60, 112, 4);
        cairo_curve_to(c, 112, 70, 60, 100, 0, 100);
        cairo_curve_to(c, -70, 100, -108, 60, -108, 0);
        cairo_curve_to(c, -108, -64, -64, -104, 0, -104);
        cairo_close_path(c);
    };
    fillShaded(cr, headPath, ch.skin, head);
    // One eye, near the front; the face is the front view's pieces moved forward.
    Face face = ch.face;
    face.look.x += 6;
    {
        SavedState faceState(cr);
        clipTo(cr, headPath);
        cairo_translate(cr, 48, 0);
        cairo_scale(cr, 0.9, 1);
        // Draw the full face, then keep only its front part: the far eye and cheek would sit
        // past the profile.
        cairo_push_group(cr);
        drawFace(cr, face, ch.skin, {0, 0}, 1);
        cairo_pop_group_to_source(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -14, -200, 300, 400);
        cairo_fill(cr);
    }
    drawHair(cr, ch.outfit.hair, ch.outfit.hairColour, {-4, 0}, 1);
}

}  // namespace

SidePose blend(const SidePose& a, const SidePose& b, double t) {
    const auto at = [t](double x, double y) { return x + (y - x) * t; };
    return {at(a.torso, b.torso),
            at(a.headTilt, b.headTilt),
            at(a.nearShoulder, b.nearShoulder),
            at(a.nearElbow, b.nearElbow),
            at(a.farShoulder, b.farShoulder),
            at(a.farElbow, b.farElbow),
            at(a.nearHip, b.nearHip),
            at(a.nearKnee, b.nearKnee),
            at(a.farHip, b.farHip),
            at(a.farKnee, b.farKnee),
            at(a.nearAnkle, b.nearAnkle),
            at(a.farAnkle, b.farAnkle)};
}

SideJoints sideJoints(const SidePose& p) {
    SideJoints j;
    j.hips = {0, 0};
    const Point axis = torsoAxis(p.torso);
    j.shoulders = plus(j.hips, axis, kTorsoLength - 26);
    const Point neckAxis = torsoAxis(p.torso + p.headTilt);
    j.head = plus(plus(j.hips, axis, kTorsoLength), neckAxis, kNeck);
    // Arm and leg angles are absolute; the shoulder sits in the torso, the hip at the origin.
    j.nearElbow = plus(j.shoulders, limbDirection(p.nearShoulder), kUpperArm);
    j.nearHand = plus(j.nearElbow, limbDirection(p.nearShoulder + p.nearElbow), kForearm);
    j.farElbow = plus(j.shoulders, limbDirection(p.farShoulder), kUpperArm);
    j.farHand = plus(j.farElbow, limbDirection(p.farShoulder + p.farElbow), kForearm);
    j.nearKnee = plus(kNearHip, limbDirection(p.nearHip), kThigh);
    j.nearFoot = plus(j.nearKnee, limbDirection(p.nearHip + p.nearKnee), kShin);
    j.farKnee = plus(kFarHip, limbDirection(p.farHip), kThigh);
    j.farFoot = plus(j.farKnee, limbDirection(p.farHip + p.farKnee), kShin);
    const double nearTurn = footTurn(p.nearHip + p.nearKnee, p.nearAnkle);
    const double farTurn = footTurn(p.farHip + p.farKnee, p.farAnkle);
    j.nearHeel = onFoot(j.nearFoot, nearTurn, kHeel);
    j.nearToe = onFoot(j.nearFoot, nearTurn, kToe);
    j.farHeel = onFoot(j.farFoot, farTurn, kHeel);
    j.farToe = onFoot(j.farFoot, farTurn, kToe);
    return j;
}

double sideBodyDepth(double torso) {
    // The body is close to an oval round (0, -73), 71 across and 97 along the torso.
    const double lean = radians(torso);
    return -73 * std::cos(lean) + std::hypot(71 * std::sin(lean), 97 * std::cos(lean));
}

void reach(SidePose& p, SideLimb limb, Point target, int bend) {
    const SideJoints j = sideJoints(p);
    const bool arm = limb == SideLimb::NearArm || limb == SideLimb::FarArm;
    const Point root = arm ? j.shoulders : limb == SideLimb::NearLeg ? kNearHip : kFarHip;
    const TwoBones angles = solveTwoBones({target.x - root.x, target.y - root.y},
                                          arm ? kUpperArm : kThigh, arm ? kForearm : kShin, bend);
    // The pose's two angles of each limb, in the order of SideLimb.
    static constexpr std::array<std::pair<double SidePose::*, double SidePose::*>, 4> kAngles{{
        {&SidePose::nearShoulder, &SidePose::nearElbow},
        {&SidePose::farShoulder, &SidePose::farElbow},
        {&SidePose::nearHip, &SidePose::nearKnee},
        {&SidePose::farHip, &SidePose::farKnee},
    }};
    const auto [first, second] = kAngles[static_cast<std::size_t>(limb)];
    p.*first = angles.root;
    p.*second = angles.middle;
}

// The studio is not needed yet: the side view draws no emoji (glasses seen from the side).
void drawSide(cairo_t* cr, Studio&, const SideCharacter& ch, Point hips, double scale) {
    const SidePose& p = ch.pose;
    const SideJoints j = sideJoints(p);
    SavedState state(cr);
    cairo_translate(cr, hips.x, hips.y);
    cairo_scale(cr, scale, scale);
    const Colour farSkin = darker(ch.skin, 0.12);
    Colour farShirt = darker(ch.outfit.shirt.value_or(ch.skin), 0.12);
    Colour farShorts = darker(ch.outfit.shorts.value_or(ch.skin), 0.12);
    Colour nearShirt = ch.outfit.shirt.value_or(ch.skin);
    Colour nearShorts = ch.outfit.shorts.value_or(ch.skin);
    const Colour farShoes = darker(ch.outfit.shoes, 0.12);
    sideLimb(cr, j.shoulders, p.farShoulder, p.farElbow, kUpperArm, kForearm, 28, farSkin,
             ch.outfit.shirt ? &farShirt : nullptr, 30, false, farShoes);
    sideLimb(cr, kFarHip, p.farHip, p.farKnee, kThigh, kShin, 38, farSkin,
             ch.outfit.shorts ? &farShorts : nullptr, 38, true, farShoes, p.farAnkle);
    // The body: an egg along the torso's axis, belly at the front.
    {
        SavedState body(cr);
        cairo_rotate(cr, radians(p.torso));
        const auto bodyPath = [](cairo_t* c) {
            cairo_move_to(c, 0, -kTorsoLength - 20);
            cairo_curve_to(c, 50, -kTorsoLength - 20, 70, -100, 72, -50);
            cairo_curve_to(c, 74, 0, 50, 24, 0, 24);
            cairo_curve_to(c, -50, 24, -70, 0, -68, -50);
            cairo_curve_to(c, -66, -110, -44, -kTorsoLength - 20, 0, -kTorsoLength - 20);
            cairo_close_path(c);
        };
        Shading shading;
        shading.outline = 0;
        shading.gloss = Rect{-50, -150, 36, 60};
        fillShaded(cr, bodyPath, ch.skin, shading);
        {
            SavedState inside(cr);
            clipTo(cr, bodyPath);
            cairo_new_path(cr);
            ellipse(cr, {40, -60}, 36, 64);
            setSource(cr, kBelly);
            cairo_fill(cr);
            if (ch.outfit.shirt) {
                cairo_new_path(cr);
                cairo_rectangle(cr, -90, -kTorsoLength - 30, 180, kTorsoLength - 10);
                setSource(cr, *ch.outfit.shirt);
                cairo_fill(cr);
                if (ch.outfit.stripes) {
                    cairo_new_path(cr);
                    for (double y = -kTorsoLength - 20; y < -50; y += 26) {
                        cairo_rectangle(cr, -90, y, 180, 11);
                    }
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
                    cairo_fill(cr);
                }
            }
            if (ch.outfit.shorts) {
                cairo_new_path(cr);
                cairo_rectangle(cr, -90, -54, 180, 90);
                setSource(cr, *ch.outfit.shorts);
                cairo_fill(cr);
            }
        }
        strokeOutline(cr, bodyPath, darker(ch.skin, 0.55), 5);
    }
    profileHead(cr, ch, j.head, p.torso + p.headTilt);
    sideLimb(cr, kNearHip, p.nearHip, p.nearKnee, kThigh, kShin, 40, ch.skin,
             ch.outfit.shorts ? &nearShorts : nullptr, 40, true, ch.outfit.shoes, p.nearAnkle);
    sideLimb(cr, j.shoulders, p.nearShoulder, p.nearElbow, kUpperArm, kForearm, 30, ch.skin,
             ch.outfit.shirt ? &nearShirt : nullptr, 32, false, ch.outfit.shoes);
}

}  // namespace tumblekin::pack::rig
