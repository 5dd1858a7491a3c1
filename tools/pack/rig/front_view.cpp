// The front view: legs, body with belly, clothes, arms (behind or in front of the head), head.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "character.h"
#include "kit/cairo_handles.h"
#include "kit/emoji.h"
#include "kit/paint.h"
#include "limbs.h"

namespace tumblekin::pack::rig {
namespace {

constexpr double kPi = std::numbers::pi;
const Colour kBelly = hex("#fff1df");
const Colour kEarInside = hex("#ff9fcf");

// In the upper body's frame, where the hips are (0, 0) and y grows downwards, so negative y is up.
// The head turns about a point 90 below this centre, at y = -172.
constexpr Point kHeadCentre = {0, -262};
constexpr double kUpperArm = 70, kForearm = 66, kThigh = 56, kShin = 50;

// Where the limbs start: the shoulders in the upper body's frame, the hips in the legs' frame.
Point armRoot(int side) {
    return {side * 56.0, -150};
}

Point legRoot(int side) {
    return {side * 36.0, -4};
}

// The fill, the clips and the outline share this path, which keeps skin, clothes and contour on
// one edge. It runs from y = -178 at the neck to 20 below the hips.
void bodyPath(cairo_t* c) {
    cairo_move_to(c, 0, -178);
    cairo_curve_to(c, 60, -178, 92, -120, 98, -60);
    cairo_curve_to(c, 104, 0, 70, 20, 0, 20);
    cairo_curve_to(c, -70, 20, -104, 0, -98, -60);
    cairo_curve_to(c, -92, -120, -60, -178, 0, -178);
    cairo_close_path(c);
}

// The shirt, its hem at `hem` (from -52 above the shorts to -8 at the hips).
void shirtPath(cairo_t* c, double hem) {
    cairo_move_to(c, -52, -168);
    cairo_curve_to(c, -20, -150, 20, -150, 52, -168);
    cairo_curve_to(c, 84, -140, 96, -100, 99, -52);
    cairo_line_to(c, 101, hem);
    cairo_line_to(c, -101, hem);
    cairo_line_to(c, -99, -52);
    cairo_curve_to(c, -96, -100, -84, -140, -52, -168);
    cairo_close_path(c);
}

// The waist at -56 lies 4 units above the shortest shirt hem of -52, so no skin shows between the
// two.
void shortsPath(cairo_t* c) {
    cairo_move_to(c, -99, -56);
    cairo_line_to(c, 99, -56);
    cairo_curve_to(c, 104, 0, 70, 20, 0, 20);
    cairo_curve_to(c, -70, 20, -104, 0, -99, -56);
    cairo_close_path(c);
}

// `elbow` is relative to the upper arm, so the forearm points at shoulder + elbow: 30 and 20 give
// a forearm at 50 degrees. Arm and sleeve test separate part flags, so the clothes can be drawn
// without the arm under them. The sleeve covers 34 of the upper arm's 70 units.
void arm(cairo_t* cr, const Character& ch, int side, double shoulder, double elbow) {
    const Point root = armRoot(side);
    const Point joint = along(root, shoulder, kUpperArm, side);
    const Point end = along(joint, shoulder + elbow, kForearm, side);
    if (ch.parts & kArms) {
        limb(cr, {root, joint, end}, 30, ch.skin);
    }
    if ((ch.parts & kClothes) && ch.outfit.shirt) {
        limb(cr, {root, along(root, shoulder, 34, side)}, 44, *ch.outfit.shirt);
    }
    if (ch.parts & kArms) {
        hand(cr, end, 21, ch.skin);
    }
}

// The part of the polyline root-joint-end that is `length` long from root.
std::vector<Point> legCover(Point root, Point joint, Point end, double thigh, double length) {
    // A cover that ends on the thigh is one straight piece; a longer one has to pass through the
    // knee to follow the bend.
    if (length <= thigh) {
        const double t = length / thigh;
        return {root, {root.x + (joint.x - root.x) * t, root.y + (joint.y - root.y) * t}};
    }
    const double shin = std::hypot(end.x - joint.x, end.y - joint.y);
    // The min stops the cover at the ankle when `length` exceeds the whole leg. With thigh 56,
    // shin 50 and length 69, t is 13 / 50 = 0.26, so the cloth covers about a quarter of the shin.
    const double t = std::min(1.0, (length - thigh) / shin);
    return {root, joint, {joint.x + (end.x - joint.x) * t, joint.y + (end.y - joint.y) * t}};
}

void leg(cairo_t* cr, const Character& ch, int side, double hip, double knee, double footTilt) {
    const Point root = legRoot(side);
    const double thigh = kThigh * ch.legLength, shin = kShin * ch.legLength;
    const Point joint = along(root, hip, thigh, side);
    const Point end = along(joint, hip + knee, shin, side);
    if (ch.parts & kLegs) {
        limb(cr, {root, joint, end}, 40, ch.skin);
    }
    if ((ch.parts & kClothes) && ch.outfit.shorts) {
        const double t = std::clamp(ch.outfit.trouserLength, 0.0, 1.0);
        // Runs from 40 units at t = 0 to 8 short of the ankle at t = 1. With legLength 1 and t =
        // 0.5 it is 40 + 0.5 * (56 + 50 - 48) = 69, and the cloth is 49 wide over the leg's 40.
        const double length = 40 + t * (thigh + shin - 48);
        limb(cr, legCover(root, joint, end, thigh, length), 52 - 6 * t, *ch.outfit.shorts);
    }
    if (ch.parts & kShoes) {
        // A footTilt of 0 keeps the sole level, 1 turns the shoe with the shin. Cairo's positive
        // turns are clockwise on the screen while the right leg swings outwards counter-clockwise,
        // hence the minus; `side` mirrors that on the left.
        shoe(cr, end, side, -side * (hip + knee) * footTilt, ch.outfit.shoes);
    }
}

// Paints from the skin outwards: body, belly, shirt, shorts, then the contour. The fills have
// their own outline set to 0 because the clothes end on the body's edge and would cover the inner
// half of a line drawn before them.
void torso(cairo_t* cr, const Character& ch) {
    if (ch.parts & kTorso) {
        Shading shading;
        shading.outline = 0;
        shading.gloss = Rect{-66, -164, 52, 68};
        fillShaded(cr, bodyPath, ch.skin, shading);
        SavedState state(cr);
        clipTo(cr, bodyPath);
        cairo_new_path(cr);
        ellipse(cr, {0, -62}, 62, 70);
        setSource(cr, kBelly);
        cairo_fill(cr);
    }
    if (ch.parts & kClothes) {
        SavedState state(cr);
        // The shirt's sides run out to x = 101, slightly past the body, so this clip is what gives
        // the clothes the body's exact edge.
        clipTo(cr, bodyPath);
        if (ch.outfit.shirt) {
            const Colour shirt = *ch.outfit.shirt;
            // A shirtLength of 0 gives -52, 0.5 gives -30 and 1 gives -8; the clamp holds other
            // values within that range.
            const double hem = -52 + 44 * std::clamp(ch.outfit.shirtLength, 0.0, 1.0);
            const auto shirtShape = [hem](cairo_t* c) { shirtPath(c, hem); };
            Shading shading;
            shading.outline = 0;
            shading.rim = 0.15;
            fillShaded(cr, shirtShape, shirt, shading);
            if (ch.outfit.stripes) {
                SavedState stripes(cr);
                clipTo(cr, shirtShape);
                cairo_new_path(cr);
                // The loop tests a stripe's top, so its 11 units can run past the hem: at hem =
                // -45 the stripe from -46 would end at -35. The shirt's clip cuts it off.
                for (double y = -150; y < hem; y += 26) {
                    cairo_rectangle(cr, -110, y, 220, 11);
                }
                cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
                cairo_fill(cr);
            }
            // The collar follows the stripes so that they do not run across it.
            cairo_new_path(cr);
            cairo_move_to(cr, -30, -162);
            cairo_curve_to(cr, -12, -140, 12, -140, 30, -162);
            cairo_set_line_width(cr, 8);
            setSource(cr, darker(shirt, 0.3));
            cairo_stroke(cr);
            if (ch.outfit.starLogo) {
                Shading logo;
                logo.outline = 3;
                logo.rimShift = {-2, -2};
                fillShaded(
                    cr,
                    [](cairo_t* c) {
                        star(c, {0, -104}, 24, 11);
                    },
                    hex("#ffd23f"), logo);
            }
        }
        // Painted over the shirt, the shorts hide it from their waist down, so a lower hem shows
        // only when there are no shorts.
        if (ch.outfit.shorts) {
            Shading shading;
            shading.outline = 0;
            shading.rim = 0.15;
            fillShaded(cr, shortsPath, *ch.outfit.shorts, shading);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -56);
            cairo_line_to(cr, 0, 18);
            cairo_set_line_width(cr, 3);
            setSource(cr, darker(*ch.outfit.shorts, 0.4));
            cairo_stroke(cr);
        }
    }
    if (ch.parts & kTorso) {
        strokeOutline(cr, bodyPath, darker(ch.skin, 0.55), 5);
    } else if (ch.parts & kClothes) {
        // Clothes alone: the body's outline only where they cover it, and their hems.
        const double hem = -52 + 44 * std::clamp(ch.outfit.shirtLength, 0.0, 1.0);
        // The state is saved per call because further cairo clips only shrink the region: without
        // the restore, the shorts would be cut by the shirt's clip as well.
        const auto outlineUnder = [&](const PathFn& shape, Colour colour, double bottom) {
            SavedState state(cr);
            clipTo(cr, shape);
            // The clip hides the outer half of the stroke, so a width of 10 leaves about the 5
            // that the bare body's outline has.
            strokeOutline(cr, bodyPath, darker(colour, 0.55), 10);
            cairo_new_path(cr);
            cairo_move_to(cr, -110, bottom);
            cairo_line_to(cr, 110, bottom);
            cairo_set_line_width(cr, 8);
            setSource(cr, darker(colour, 0.55));
            cairo_stroke(cr);
        };
        if (ch.outfit.shirt) {
            outlineUnder([hem](cairo_t* c) { shirtPath(c, hem); }, *ch.outfit.shirt, hem);
        }
        if (ch.outfit.shorts) {
            outlineUnder(shortsPath, *ch.outfit.shorts, -56);
        }
    }
}

}  // namespace

// The values are positional, so their order must match Pose's fields; swapped doubles would still
// compile. `t` is not clamped, so values outside 0 to 1 extrapolate. Angles are blended as plain
// numbers, not the short way round: 170 to -170 passes through 0. The flag cannot be mixed and
// switches at 0.5.
Pose blend(const Pose& a, const Pose& b, double t) {
    const auto at = [t](double x, double y) { return x + (y - x) * t; };
    return {at(a.leftShoulder, b.leftShoulder),
            at(a.leftElbow, b.leftElbow),
            at(a.rightShoulder, b.rightShoulder),
            at(a.rightElbow, b.rightElbow),
            at(a.leftHip, b.leftHip),
            at(a.leftKnee, b.leftKnee),
            at(a.rightHip, b.rightHip),
            at(a.rightKnee, b.rightKnee),
            at(a.lean, b.lean),
            at(a.headTilt, b.headTilt),
            at(a.crouch, b.crouch),
            at(a.lift, b.lift),
            at(a.footTilt, b.footTilt),
            t < 0.5 ? a.legsInFront : b.legsInFront};
}

namespace {

// The frame the legs are drawn in (the crouch and lift move it) and the frame of the upper body
// (turned by the lean about the hips), as offsets and turns of points in them.
Point legFrame(const Pose& p, Point at) {
    // The same shift as drawFront's two translations, so a change to one needs the other. A crouch
    // lowers the legs' roots too; the feet stay put only if the hips and knees are bent to match.
    return {at.x, at.y + p.crouch - p.lift};
}

// Turns about the hips first and shifts afterwards, as drawFront does by translating before it
// rotates.
Point upperFrame(const Pose& p, Point at) {
    const double a = p.lean * kPi / 180;
    return legFrame(
        p, {at.x * std::cos(a) - at.y * std::sin(a), at.x * std::sin(a) + at.y * std::cos(a)});
}

// The inverse of upperFrame, so the steps run backwards: the shift is taken off first, then the
// lean is turned back.
Point fromUpperFrame(const Pose& p, Point at) {
    const Point legs{at.x, at.y - p.crouch + p.lift};
    const double a = -p.lean * kPi / 180;
    return {legs.x * std::cos(a) - legs.y * std::sin(a),
            legs.x * std::sin(a) + legs.y * std::cos(a)};
}

}  // namespace

// Gives the joints in rig units relative to the unshifted hips, before drawFront's hips position
// and scale. It repeats the drawing's geometry, so joints and picture agree only while both use
// the same roots, lengths and frames.
FrontJoints frontJoints(const Pose& p) {
    FrontJoints j;
    const auto armJoints = [&](int side, double shoulder, double elbow, Point& root, Point& at,
                               Point& hand) {
        const Point joint = along(armRoot(side), shoulder, kUpperArm, side);
        root = upperFrame(p, armRoot(side));
        at = upperFrame(p, joint);
        hand = upperFrame(p, along(joint, shoulder + elbow, kForearm, side));
    };
    armJoints(-1, p.leftShoulder, p.leftElbow, j.leftShoulder, j.leftElbow, j.leftHand);
    armJoints(1, p.rightShoulder, p.rightElbow, j.rightShoulder, j.rightElbow, j.rightHand);
    const auto legJoints = [&](int side, double hip, double knee, Point& at, Point& ankle) {
        const Point joint = along(legRoot(side), hip, kThigh, side);
        at = legFrame(p, joint);
        ankle = legFrame(p, along(joint, hip + knee, kShin, side));
    };
    legJoints(-1, p.leftHip, p.leftKnee, j.leftKnee, j.leftAnkle);
    legJoints(1, p.rightHip, p.rightKnee, j.rightKnee, j.rightAnkle);
    const double tilt = p.headTilt * kPi / 180;
    // The head's centre circles the neck point at y = -172 with radius 90: tilt 0 gives (0, -262),
    // tilt 90 gives (90, -172). The lean is then applied on top.
    j.head = upperFrame(
        p, {kHeadCentre.x + 90 * std::sin(tilt), kHeadCentre.y + 90 - 90 * std::cos(tilt)});
    return j;
}

// Overwrites the limb's two angles so that its end lands on `target`, given in the coordinates
// frontJoints returns. Lean, crouch and lift are read here, so set them first: changing them
// afterwards moves the end off the target.
void reach(Pose& p, FrontLimb limb, Point target, int bend) {
    const bool arm = limb == FrontLimb::LeftArm || limb == FrontLimb::RightArm;
    const int side = limb == FrontLimb::LeftArm || limb == FrontLimb::LeftLeg ? -1 : 1;
    const Point local =
        arm ? fromUpperFrame(p, target) : Point{target.x, target.y - p.crouch + p.lift};
    const Point root = arm ? armRoot(side) : legRoot(side);
    // The angles are mirrored on the left: 90 points out to either side.
    const TwoBones angles = solveTwoBones({side * (local.x - root.x), local.y - root.y},
                                          arm ? kUpperArm : kThigh, arm ? kForearm : kShin, bend);
    // The pose's two angles of each limb, in the order of FrontLimb.
    static constexpr std::array<std::pair<double Pose::*, double Pose::*>, 4> kAngles{{
        {&Pose::leftShoulder, &Pose::leftElbow},
        {&Pose::rightShoulder, &Pose::rightElbow},
        {&Pose::leftHip, &Pose::leftKnee},
        {&Pose::rightHip, &Pose::rightKnee},
    }};
    const auto [first, second] = kAngles[static_cast<std::size_t>(limb)];
    p.*first = angles.root;
    p.*second = angles.middle;
}

// Scales about the head's own centre. The ears go first so that the head covers their inner parts,
// and the glasses last so that they lie over face and hair.
void drawHead(cairo_t* cr, Studio& studio, const Character& ch, Point centre, double scale) {
    SavedState state(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    if (ch.parts & kHead) {
        for (const int side : {-1, 1}) {
            Shading ear;
            ear.outline = 5;
            ear.rimShift = {-3, -4};
            fillShaded(
                cr,
                [side](cairo_t* c) {
                    circle(c, {side * 78.0, -96}, 32);
                },
                ch.skin, ear);
            cairo_new_path(cr);
            circle(cr, {side * 78.0, -96}, 17);
            setSource(cr, kEarInside);
            cairo_fill(cr);
        }
        Shading head;
        head.outline = 5;
        head.rim = 0.16;
        head.rimShift = {-8, -10};
        head.gloss = Rect{-86, -80, 68, 40};
        fillShaded(
            cr,
            [](cairo_t* c) {
                ellipse(c, {0, 0}, 118, 108);
            },
            ch.skin, head);
    }
    if (ch.parts & kFace) {
        drawFace(cr, ch.face, ch.skin, {0, 0}, 1);
    }
    if (ch.parts & kHair) {
        drawHair(cr, ch.outfit.hair, ch.outfit.hairColour, {0, 0}, 1);
    }
    if ((ch.parts & kGlasses) && !ch.outfit.glasses.empty()) {
        studio.emoji.draw(cr, ch.outfit.glasses, {0, -14}, 160);
    }
}

// `hips` is where the hips land with no lift or crouch. The usual order is legs, torso, arms,
// head, so that lowered arms pass behind the head; the pose can move the legs or the arms later.
void drawFront(cairo_t* cr, Studio& studio, const Character& ch, Point hips, double scale) {
    const Pose& p = ch.pose;
    SavedState state(cr);
    cairo_translate(cr, hips.x, hips.y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -p.lift);
    // Crouching sinks the body; the feet stay where they were by bending the knees the pose
    // gives, so the crouch only moves what is above the hips.
    cairo_translate(cr, 0, p.crouch);
    const auto legs = [&] {
        leg(cr, ch, -1, p.leftHip, p.leftKnee, p.footTilt);
        leg(cr, ch, 1, p.rightHip, p.rightKnee, p.footTilt);
    };
    if (!p.legsInFront) {
        legs();
    }
    // One raised arm is enough to move both: shoulders at 120 and 20 put the two arms in front of
    // the head.
    const bool armsOverHead = std::max(p.leftShoulder, p.rightShoulder) > 100;
    {
        SavedState upper(cr);
        cairo_rotate(cr, p.lean * kPi / 180);
        torso(cr, ch);
        if (p.legsInFront) {
            // The legs do not lean, so the turn is undone for them while they are drawn over the
            // torso.
            SavedState unturned(cr);
            cairo_rotate(cr, -p.lean * kPi / 180);
            legs();
        }
        if (!armsOverHead) {
            arm(cr, ch, -1, p.leftShoulder, p.leftElbow);
            arm(cr, ch, 1, p.rightShoulder, p.rightElbow);
        }
        SavedState head(cr);
        // Moves the origin to the neck point, turns, and draws the head 90 above it, the same path
        // as in frontJoints.
        cairo_translate(cr, kHeadCentre.x, kHeadCentre.y + 90);
        cairo_rotate(cr, p.headTilt * kPi / 180);
        drawHead(cr, studio, ch, {0, -90}, 1);
    }
    if (armsOverHead) {
        // Raised arms pass in front of the head; the sleeves stay on the shoulders.
        SavedState upper(cr);
        // The earlier lean ended with its SavedState, so it has to be applied again.
        cairo_rotate(cr, p.lean * kPi / 180);
        Character arms = ch;
        arms.parts &= kArms | kClothes;
        arm(cr, arms, -1, p.leftShoulder, p.leftElbow);
        arm(cr, arms, 1, p.rightShoulder, p.rightElbow);
    }
}

// Applies no pose, so it lines up with a figure that has no lean, crouch or lift. Its span from
// -200 to -150 bridges the body's top at -178 and the head's lower edge at -154.
void drawNeck(cairo_t* cr, const Character& ch, Point hips, double scale) {
    SavedState state(cr);
    cairo_translate(cr, hips.x, hips.y);
    cairo_scale(cr, scale, scale);
    Shading neck;
    neck.outline = kLine;
    fillShaded(
        cr,
        [](cairo_t* c) {
            roundedRect(c, {-34, -200, 68, 50}, 20);
        },
        ch.skin, neck);
}

double blinkOfFrame(int frame) {
    constexpr double kLids[] = {0, 0.5, 1, 0.5, 0.1};
    // Frames outside 1 to 5 take the nearest end: 0 gives 0, 3 gives the peak of 1, and 9 gives
    // 0.1.
    return kLids[std::clamp(frame, 1, 5) - 1];
}

double drawFrontIn(cairo_t* cr, Studio& studio, const Character& ch, Rect box) {
    // The standing figure spans about 250 x 545 rig units (ears to soles, arms down).
    constexpr double kWidth = 260, kHeight = 560, kSoles = 152;
    // The tighter side decides, so the figure keeps its proportions: a box of 520 x 560 gives
    // min(2, 1) = 1.
    const double scale = std::min(box.width / kWidth, box.height / kHeight);
    // Centred across but anchored to the bottom, with a margin of 1% of the height, so spare
    // height stays above the head. In a 560 high box at scale 1 the hips are 152 + 5.6 = 157.6
    // above the bottom.
    const Point hips{box.centreX(), box.bottom() - kSoles * scale - box.height * 0.01};
    drawFront(cr, studio, ch, hips, scale);
    return scale;
}

}  // namespace tumblekin::pack::rig
