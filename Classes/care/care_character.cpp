/*
 * Builds the care character as a stack of sprites in the scene and starts its idle actions,
 * breathing and blinking. The scene holds the sprites and the object keeps plain pointers to them,
 * so showFace and the accessors need an earlier CharacterCreate and a scene that still lives.
 */
#include "Classes/care/care_character.h"

#include <utility>
#include <vector>

#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "engine/actions/actions.h"

namespace tumblekin {

using namespace engine;

namespace {

// A breath: up by a hundredth in 1 s, down again in 2 s.
void breatheForever(Sprite& part) {
    const Vec2 f = designFactors();
    // ScaleTo aims at absolute scales, so both steps carry the design factors; a bare 1.01 would
    // drop the fit to the window.
    part.runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, f.x, 1.01f * f.y),
                                                          ScaleTo::create(2.0f, f.x, f.y))));
}

}  // namespace

std::unique_ptr<RepeatForever> blinkForever(const char* framePattern) {
    std::vector<std::string> frames;
    // Nine frames at 0.04 s make a blink of 0.36 s, so one round with its pause takes 2.86 s.
    for (int n : {1, 2, 3, 4, 5, 4, 3, 2, 1})
        frames.push_back(numbered(framePattern, n));
    return RepeatForever::create(
        Sequence::create(DelayTime::create(CareCharacter::kBlinkPause),
                         Animate::create({std::move(frames), CareCharacter::kBlinkFrame, 1})));
}

Sprite* addTarget(Node& parent, Vec2 at, float times) {
    Sprite* target = addPicture(parent, "Icon-Small.png", at);
    const Vec2 f = designFactors();
    // A `times` of 0.5, as for the mouth, also halves the box that things have to meet.
    target->setScale(times * f.x, times * f.y);
    target->setVisible(false);
    return target;
}

void CareCharacter::CharacterCreate(Node& scene, Vec2 mouth) {
    bodyShadow_ = addPicture(scene, "food_body_shadow.png", {551, 186});
    body_ = addPicture(scene, "food_body.png", {657, 84});
    faceShadow_ = addPicture(scene, "food_face_shadow.png", {654, 533});
    face_ = addPicture(scene, kFaceNormal, {654, 533});
    mouth_ = addTarget(scene, mouth, 0.5f);
    eyes_ = addPicture(scene, "food_char_eye_anim_1.png", {654, 533});
    for (Sprite* part : {bodyShadow_, body_, faceShadow_, face_})
        breatheForever(*part);
    eyes_->runAction(blinkForever("food_char_eye_anim_%d.png"));
}

void CareCharacter::showFace(const std::string& image) {
    face_->setTexture(image);
}

}  // namespace tumblekin
