#include "dressup_stage.h"

#include "kit/paint.h"
#include "rig/limbs.h"

namespace tumblekin::pack::dressup {

rig::Character dressupCharacter() {
    rig::Character character;
    character.legLength = kLegs;
    // Arms down, the hands inside the body's picture (140 points either side of the hips).
    character.pose.leftShoulder = character.pose.rightShoulder = 14;
    character.pose.leftElbow = character.pose.rightElbow = 10;
    return character;
}

// The front view's proportions: shoulders 56 either side at -150, an upper arm of 70 and a
// forearm of 66; hips 36 either side at -4, a thigh of 56 and a shin of 50 times the legs'
// length.
Limb armOf(int side) {
    const rig::Pose pose = dressupCharacter().pose;
    const Point root{side * 56.0, -150};
    const Point joint = rig::along(root, pose.rightShoulder, 70, side);
    const Point end = rig::along(joint, pose.rightShoulder + pose.rightElbow, 66, side);
    return {root, joint, end};
}

Limb legOf(int side) {
    const rig::Pose pose = dressupCharacter().pose;
    const Point root{side * 36.0, -4};
    const Point joint = rig::along(root, pose.rightHip, 56 * kLegs, side);
    const Point end = rig::along(joint, pose.rightHip + pose.rightKnee, 50 * kLegs, side);
    return {root, joint, end};
}

void drawArms(cairo_t* cr) {
    const Colour skin = dressupCharacter().skin;
    for (const int side : {-1, 1}) {
        const Limb arm = armOf(side);
        rig::limb(cr, {arm.root, arm.joint, arm.end}, kArmWidth, skin);
        rig::hand(cr, arm.end, kHandRadius, skin);
    }
}

void drawHands(cairo_t* cr) {
    const Colour skin = dressupCharacter().skin;
    for (const int side : {-1, 1}) {
        rig::hand(cr, armOf(side).end, kHandRadius, skin);
    }
}

void headPath(cairo_t* cr) {
    ellipse(cr, {0, 0}, 118 + rig::kLine / 2, 108 + rig::kLine / 2);
}

void thumbnailCard(cairo_t* cr, Rect box) {
    Shading card;
    card.outline = 3;
    card.outlineColour = hex("#2a9a5a");
    card.rimShift = {0, -4};
    card.rim = 0.08;
    fillShaded(
        cr, [&](cairo_t* c) { roundedRect(c, box.inset(5), 20); }, palette::white, card);
}

}  // namespace tumblekin::pack::dressup
