// The character rig's limbs reach the points the pictures put hands and feet on (a pedal, the
// floor under a push-up, the ground a squat stands on), in both views, whatever the crouch,
// lean or torso, bending the elbow or knee the way asked; a point out of reach gets the limb
// stretched straight towards it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "rig/character.h"

namespace tumblekin::pack {
namespace {

// The sine of the angle between a - origin and b - origin: 0 when the three are in a line.
double sineBetween(Point origin, Point a, Point b) {
    const double ax = a.x - origin.x, ay = a.y - origin.y, bx = b.x - origin.x, by = b.y - origin.y;
    return (ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

struct FrontCase {
    std::string name;
    rig::FrontLimb limb;
    Point target;
    rig::Pose pose;  // crouch, lift and lean the limb must allow for
    // Whether bending towards bigger angles puts the joint further out: below its root a limb
    // swings outwards first, above it on past straight up.
    bool plusIsOutwards = true;
};

void PrintTo(const FrontCase& c, std::ostream* out) {
    *out << c.name;
}

// Where each front limb's elbow or knee and its hand or ankle are, in the order of FrontLimb.
using FrontJoint = Point rig::FrontJoints::*;
constexpr std::array<std::pair<FrontJoint, FrontJoint>, 4> kFrontLimbs{{
    {&rig::FrontJoints::leftElbow, &rig::FrontJoints::leftHand},
    {&rig::FrontJoints::rightElbow, &rig::FrontJoints::rightHand},
    {&rig::FrontJoints::leftKnee, &rig::FrontJoints::leftAnkle},
    {&rig::FrontJoints::rightKnee, &rig::FrontJoints::rightAnkle},
}};

Point frontMiddle(const rig::FrontJoints& j, rig::FrontLimb limb) {
    return j.*kFrontLimbs[static_cast<std::size_t>(limb)].first;
}

Point frontEnd(const rig::FrontJoints& j, rig::FrontLimb limb) {
    return j.*kFrontLimbs[static_cast<std::size_t>(limb)].second;
}

class FrontReach : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontReach, PutsTheHandOrFootOnTheTargetWithTheJointOutwardsOrInwards) {
    const FrontCase& c = GetParam();
    rig::Pose plusBend = c.pose, minusBend = c.pose;
    rig::reach(plusBend, c.limb, c.target, 1);
    rig::reach(minusBend, c.limb, c.target, -1);
    const rig::FrontJoints plusJoints = rig::frontJoints(plusBend);
    const rig::FrontJoints minusJoints = rig::frontJoints(minusBend);
    for (const rig::FrontJoints& j : {plusJoints, minusJoints}) {
        EXPECT_NEAR(frontEnd(j, c.limb).x, c.target.x, 1e-6);
        EXPECT_NEAR(frontEnd(j, c.limb).y, c.target.y, 1e-6);
    }
    // The two bends put the elbow or knee on either side of the line to the target.
    const Point plus = frontMiddle(plusJoints, c.limb), minus = frontMiddle(minusJoints, c.limb);
    const bool left = c.limb == rig::FrontLimb::LeftArm || c.limb == rig::FrontLimb::LeftLeg;
    const double outwards = left ? minus.x - plus.x : plus.x - minus.x;
    EXPECT_GT(c.plusIsOutwards ? outwards : -outwards, 1.0);
}

rig::Pose crouched(double crouch, double lift = 0) {
    rig::Pose p;
    p.crouch = crouch;
    p.lift = lift;
    return p;
}

rig::Pose leaning(double lean) {
    rig::Pose p;
    p.lean = lean;
    return p;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rig, FrontReach, ::testing::Values(
    FrontCase{"SquatKeepsTheRightFoot", rig::FrontLimb::RightLeg, {50, 101}, crouched(50)},
    FrontCase{"SquatKeepsTheLeftFoot", rig::FrontLimb::LeftLeg, {-50, 101}, crouched(50)},
    FrontCase{"WideStanceWhileLifted", rig::FrontLimb::LeftLeg, {-110, 90}, crouched(30, 10)},
    FrontCase{"HandOnTheKneeOfALeaningBody", rig::FrontLimb::RightArm, {110, 20}, leaning(34)},
    FrontCase{"HandAboveTheShoulderLeaningAway", rig::FrontLimb::LeftArm, {-40, -260}, leaning(30), false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct SideCase {
    std::string name;
    rig::SideLimb limb;
    Point target;
    double torso;
};

void PrintTo(const SideCase& c, std::ostream* out) {
    *out << c.name;
}

// The same for the side view, in the order of SideLimb.
using SideJoint = Point rig::SideJoints::*;
constexpr std::array<std::pair<SideJoint, SideJoint>, 4> kSideLimbs{{
    {&rig::SideJoints::nearElbow, &rig::SideJoints::nearHand},
    {&rig::SideJoints::farElbow, &rig::SideJoints::farHand},
    {&rig::SideJoints::nearKnee, &rig::SideJoints::nearFoot},
    {&rig::SideJoints::farKnee, &rig::SideJoints::farFoot},
}};

Point sideMiddle(const rig::SideJoints& j, rig::SideLimb limb) {
    return j.*kSideLimbs[static_cast<std::size_t>(limb)].first;
}

Point sideEnd(const rig::SideJoints& j, rig::SideLimb limb) {
    return j.*kSideLimbs[static_cast<std::size_t>(limb)].second;
}

class SideReach : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideReach, PutsTheHandOrAnkleOnTheTargetWithTheJointForwardOrBack) {
    const SideCase& c = GetParam();
    rig::SidePose forward, back;
    forward.torso = back.torso = c.torso;
    rig::reach(forward, c.limb, c.target, 1);
    rig::reach(back, c.limb, c.target, -1);
    const rig::SideJoints f = rig::sideJoints(forward), b = rig::sideJoints(back);
    for (const rig::SideJoints& j : {f, b}) {
        EXPECT_NEAR(sideEnd(j, c.limb).x, c.target.x, 1e-6);
        EXPECT_NEAR(sideEnd(j, c.limb).y, c.target.y, 1e-6);
    }
    // Below its root, a limb bent towards bigger angles has its knee or elbow in front (a knee
    // on a bike), the other way behind (elbows in a push-up).
    EXPECT_GT(sideMiddle(f, c.limb).x - sideMiddle(b, c.limb).x, 1.0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rig, SideReach, ::testing::Values(
    SideCase{"FootOnAPedal", rig::SideLimb::NearLeg, {34, 70}, 30},
    SideCase{"FarFootOnTheOtherPedal", rig::SideLimb::FarLeg, {40, 96}, 30},
    SideCase{"HandOnTheHandlebar", rig::SideLimb::NearArm, {122, -58}, 30},
    SideCase{"HandOnTheFloorUnderAPushUp", rig::SideLimb::FarArm, {150, 60}, 80}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(SideReach, StretchesStraightTowardsATargetOutOfReach) {
    rig::SidePose pose;
    const Point far{400, -300};
    rig::reach(pose, rig::SideLimb::NearArm, far, 1);
    const rig::SideJoints j = rig::sideJoints(pose);
    EXPECT_NEAR(sineBetween(j.shoulders, j.nearElbow, far), 0, 1e-3);
    EXPECT_NEAR(sineBetween(j.shoulders, j.nearHand, far), 0, 1e-3);
    EXPECT_GT((j.nearHand.x - j.shoulders.x) * (far.x - j.shoulders.x), 0);
}

TEST(FrontReach, StretchesStraightTowardsATargetOutOfReach) {
    rig::Pose pose;
    const Point far{-500, -150};
    rig::reach(pose, rig::FrontLimb::LeftArm, far, 1);
    const rig::FrontJoints j = rig::frontJoints(pose);
    EXPECT_NEAR(sineBetween(j.leftShoulder, j.leftElbow, far), 0, 1e-3);
    EXPECT_NEAR(sineBetween(j.leftShoulder, j.leftHand, far), 0, 1e-3);
    EXPECT_LT(j.leftHand.x, j.leftElbow.x);
}

}  // namespace
}  // namespace tumblekin::pack
