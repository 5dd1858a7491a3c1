// The care scenes' character (feeding, juice, medicine), in parts the scene lays over each other
// at fixed places: the body (340 x 640 centred at (657, 684) from the top, mostly below the
// screen and the table), its shadow, the face (260 x 260 centred at (654, 235)) and its shadow,
// the eyes that blink on their own over the face, and the eating faces (open, two chews, a sip
// through the straw). The face pictures have no eyes: the blinking eyes are always on top.
#include <array>

#include "families.h"
#include "kit/paint.h"
#include "rig/character.h"

namespace tumblekin::pack {
namespace {

// Where the head's centre is in the face picture, and the hips in the body picture (both at
// scale 1). The head sits as low in its picture as it fits (its chin ends 363 from the screen's
// top); the body's picture starts at 364, so the shoulders start at its top edge and a neck
// reaches up under the chin.
constexpr Point kHeadInFace{130, 150};
constexpr Point kHipsInBody{167, 182};
// The body shadow's picture lies 106 left of and 102 above the body's on screen; the shadow
// falls just 10 to the left and 6 down: the care scenes stand the character before an open
// sky, where a shadow thrown farther would float in the air as a grey blob.
constexpr Point kHipsInBodyShadow{kHipsInBody.x + 106 - 10, kHipsInBody.y + 102 + 6};

rig::Character careCharacter() {
    rig::Character character;
    character.outfit.shirt = palette::blue;
    character.outfit.stripes = true;
    // Arms a little open, hands inside the picture's width.
    character.pose.leftShoulder = character.pose.rightShoulder = 18;
    character.pose.leftElbow = character.pose.rightElbow = 40;
    return character;
}

struct CareFace {
    std::string_view pattern;
    rig::Expression expression;
    double chew;
};

constexpr std::array<CareFace, 8> kFaces{{
    {"food_face_normal.png", rig::Expression::Normal, 0},
    {"food_face_happy.png", rig::Expression::Happy, 0},
    {"food_face_sad.png", rig::Expression::Sad, 0},
    {"food_face_woried.png", rig::Expression::Worried, 0},
    {"food_eating_char_1.png", rig::Expression::Eating, 0},
    {"food_eating_char_2.png", rig::Expression::Chewing, 0.25},
    {"food_eating_char_3.png", rig::Expression::Chewing, 0.75},
    {"food_eating_char_4.png", rig::Expression::Sipping, 0},
}};

void careFace(cairo_t* cr, Studio& studio, const PictureRequest& request) {
    for (const CareFace& row : kFaces) {
        if (row.pattern != request.entry.name) {
            continue;
        }
        rig::Character character = careCharacter();
        character.face.expression = row.expression;
        character.face.chew = row.chew;
        character.face.eyes = false;
        character.parts = rig::kHead | rig::kFace;
        rig::drawHead(cr, studio, character, kHeadInFace, 1);
    }
}

void careEyes(cairo_t* cr, Studio&, const PictureRequest& request) {
    rig::Face face;
    face.features = false;
    face.blink = rig::blinkOfFrame(request.number());
    rig::drawFace(cr, face, careCharacter().skin, kHeadInFace, 1);
}

void faceShadow(cairo_t* cr, Studio&, const PictureRequest&) {
    dropShadow(cr,
               [&](cairo_t* c) {
                   cairo_save(c);
                   cairo_translate(c, kHeadInFace.x + 10 + 6, kHeadInFace.y + 5 + 4);
                   cairo_scale(c, 0.97, 0.97);
                   ellipse(c, {0, 0}, 118, 108);
                   circle(c, {-78, -96}, 32);
                   circle(c, {78, -96}, 32);
                   cairo_restore(c);
               },
               {{0, 0}, 8, 0.25});
}

void careBody(cairo_t* cr, Studio& studio, const PictureRequest&) {
    rig::Character character = careCharacter();
    rig::drawNeck(cr, character, kHipsInBody, 1);
    character.parts = rig::kAllParts & ~(rig::kHead | rig::kFace | rig::kHair | rig::kGlasses);
    rig::drawFront(cr, studio, character, kHipsInBody, 1);
}

void bodyShadow(cairo_t* cr, Studio& studio, const PictureRequest&) {
    rig::Character character = careCharacter();
    character.parts = rig::kTorso | rig::kArms | rig::kLegs;
    silhouetteShadow(
        cr, [&](cairo_t* c) { rig::drawFront(c, studio, character, kHipsInBodyShadow, 1); },
        {{0, 0}, 14, 0.25});
}

constexpr std::array<PictureRule, 9> kRules{{
    {"food_face_normal.png", careFace},
    {"food_face_happy.png", careFace},
    {"food_face_sad.png", careFace},
    {"food_face_woried.png", careFace},
    {"food_eating_char_#.png", careFace},
    {"food_char_eye_anim_#.png", careEyes},
    {"food_face_shadow.png", faceShadow},
    {"food_body.png", careBody},
    {"food_body_shadow.png", bodyShadow},
}};

}  // namespace

std::span<const PictureRule> characterPartPictures() {
    return kRules;
}

}  // namespace tumblekin::pack
