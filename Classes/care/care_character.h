#pragma once
// The character of the care scenes (feeding, juice making, medicine): standing behind the table,
// breathing, blinking now and then, with a face that changes its expression. An invisible mouth
// sprite marks where food and drinks meet the mouth; each scene gives its place.

#include <memory>
#include <string>

#include "engine/actions/composite.h"
#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

inline constexpr const char* kFaceNormal = "food_face_normal.png";
inline constexpr const char* kFaceHappy = "food_face_happy.png";
inline constexpr const char* kFaceSad = "food_face_sad.png";
inline constexpr const char* kFaceWoried = "food_face_woried.png";

// The invisible hit target of the care scenes: a small icon, hidden.
engine::Sprite* addTarget(engine::Node& parent, engine::Vec2 at, float times = 1);

// The eyes of a care character blink for ever: every 2.5 s frames 1 to 5 of `framePattern`
// ("food_char_eye_anim_%d.png") and back, 0.04 s each.
std::unique_ptr<engine::RepeatForever> blinkForever(const char* framePattern);

class CareCharacter {
  public:
    static constexpr float kBlinkPause = 2.5f;
    static constexpr float kBlinkFrame = 0.04f;

    // Adds, at z-order 0 in this order: body shadow, body, face shadow, face, the invisible
    // mouth at `mouth` and the blinking eyes. The first four breathe for ever.
    void CharacterCreate(engine::Node& scene, engine::Vec2 mouth);

    // The expressions only swap the face's picture; whatever runs on the face keeps running.
    void faceNormalExpression() { showFace(kFaceNormal); }
    void faceHappyExpression() { showFace(kFaceHappy); }
    void faceSadExpression() { showFace(kFaceSad); }
    void faceWoriedExpression() { showFace(kFaceWoried); }
    void showFace(const std::string& image);

    engine::Sprite& face() const { return *face_; }
    engine::Sprite& mouth() const { return *mouth_; }
    engine::Sprite& eyes() const { return *eyes_; }

  private:
    engine::Sprite* bodyShadow_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* faceShadow_ = nullptr;
    engine::Sprite* face_ = nullptr;
    engine::Sprite* mouth_ = nullptr;
    engine::Sprite* eyes_ = nullptr;
};

}  // namespace tumblekin
