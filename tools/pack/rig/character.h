// The game's character, drawn in code from one rig: a round lavender creature with ears, big
// eyes and blush, in a shirt and shorts whose colours change per scene. Every picture of it (the
// workout and yoga frames, the throwers, the care and dress-up parts) is this one drawing with
// other joint angles, another face, another outfit, or only some of its parts, so the parts line
// up by construction.
//
// Rig units: the front view's origin is the middle of the hips, y down; the head's centre is at
// (0, -262), the shoes' soles near y = 150, the ears' tops near y = -390.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "kit/colour.h"
#include "kit/paths.h"
#include "kit/studio.h"

namespace tumblekin::pack::rig {

// Joint angles in degrees. Arms and legs: 0 hangs straight down, 90 points straight out to the
// character's side, 180 straight up; the elbow or knee adds to that (negative bends back in).
struct Pose {
    double leftShoulder = 14, leftElbow = 8;
    double rightShoulder = 14, rightElbow = 8;
    double leftHip = 6, leftKnee = 0;
    double rightHip = 6, rightKnee = 0;
    double lean = 0;           // the whole upper body turns about the hips, degrees clockwise
    double headTilt = 0;       // the head turns about the neck, degrees clockwise
    double crouch = 0;         // the body sinks by this many rig units (the feet stay)
    double lift = 0;           // the whole character rises (a jump)
    double footTilt = 0.5;     // how far the shoes turn with the shins (0: flat on the ground)
    bool legsInFront = false;  // sitting cross-legged: the legs in front of the body
};

// Interpolates every angle (t = 0 gives a, 1 gives b).
Pose blend(const Pose& a, const Pose& b, double t);

enum class Expression {
    Normal,
    Happy,      // a wide open smile
    Sad,        // heavy lids, a frown and a tear
    Worried,    // raised brows, a wavy mouth, a sweat drop
    Exhausted,  // half-closed eyes, an open panting mouth, sweat drops
    Eating,     // a round open mouth, puffed cheeks
    Chewing,    // closed eyes of joy, cheeks that bulge with `chew`
    Sipping,    // lips pursed round a straw
    Surprised,  // round eyes and an "o" mouth
    Effort,     // brows down, squeezed eyes, gritted teeth, a sweat drop: working hard
};

struct Face {
    Expression expression = Expression::Normal;
    double blink = 0;     // 0 eyes open .. 1 closed
    double chew = 0;      // Chewing: 0 .. 1, one chew
    Point look = {0, 0};  // where the pupils look, rig units
    // Some scenes lay the eyes (which blink on their own) over a face without eyes.
    bool eyes = true;
    bool features = true;  // brows, mouth, cheeks and drops
};

// Hair styles drawn by the rig (the dress-up painter may add more).
enum class Hair { None, Tuft, Bob, Spiky, Curls, Bun };

struct Outfit {
    std::optional<Colour> shirt;
    bool stripes = false;
    bool starLogo = false;
    std::optional<Colour> shorts;
    Colour shoes = hex("#ff5a5f");
    Hair hair = Hair::None;
    Colour hairColour = hex("#ff7a59");
    std::string glasses;       // an emoji name ("sunglasses", "goggles") or empty
    double shirtLength = 0;    // 0: the hem above the shorts; 1: down to the hips
    double trouserLength = 0;  // 0: shorts; 1: trousers down to the ankles
};

// The parts of the drawing, for pictures that show only some of them.
enum Part : unsigned {
    kLegs = 1u << 0,
    kTorso = 1u << 1,
    kArms = 1u << 2,
    kHead = 1u << 3,     // head, ears and face
    kFace = 1u << 4,     // eyes, brows, mouth, cheeks alone (with kHead: on the head)
    kClothes = 1u << 5,  // shirt and shorts over the torso, sleeves, trouser legs
    kHair = 1u << 6,
    kGlasses = 1u << 7,
    kShoes = 1u << 8,
    kAllParts = 0x1ffu,
};

struct Character {
    Pose pose;
    Face face;
    Outfit outfit;
    unsigned parts = kAllParts;
    Colour skin = hex("#b592ff");
    double legLength = 1;  // longer legs for pictures laid out for them (the dress-up room)
};

// Where the front view's joints land (rig units from the point drawFront is given, crouch, lift,
// lean and head tilt included), for placing props (dumbbells in the hands, a mat under the feet).
struct FrontJoints {
    Point head;  // the head's centre
    Point leftShoulder, leftElbow, leftHand, rightShoulder, rightElbow, rightHand;
    Point leftKnee, leftAnkle, rightKnee, rightAnkle;
};
FrontJoints frontJoints(const Pose& pose);

enum class FrontLimb { LeftArm, RightArm, LeftLeg, RightLeg };

// Turns a limb of the front view so that its hand or ankle lands on `target` (in the units of
// frontJoints). `bend` +1 puts the elbow or knee on the side of bigger angles (for a hand or
// foot below its root: outwards), -1 on the other. A target out of reach gets the limb
// stretched towards it.
void reach(Pose& pose, FrontLimb limb, Point target, int bend);

// How far below the hips the front view's ankles and soles are, standing on straight legs.
inline constexpr double kFrontAnkles = 101, kFrontSoles = 133;

// Draws the front view with the hips' middle at `hips`, one rig unit = `scale` points.
void drawFront(cairo_t* cr, Studio& studio, const Character& character, Point hips, double scale);

// Draws the front view standing in `box`: the soles on the box's bottom (less a margin), centred,
// as large as fits with arms down. Returns the scale used.
double drawFrontIn(cairo_t* cr, Studio& studio, const Character& character, Rect box);

// Draws the head alone (ears, head, face, hair, glasses) centred on `centre`.
void drawHead(cairo_t* cr, Studio& studio, const Character& character, Point centre, double scale);

// A neck over the torso's top, for bodies drawn apart from their head (the head covers its top).
void drawNeck(cairo_t* cr, const Character& character, Point hips, double scale);

// How far the lids are down in frame 1..5 of the blink the scenes play as 1..5..1.
double blinkOfFrame(int frame);

// The face alone (eyes, brows, mouth, cheeks and drops), centred where the head's centre is.
void drawFace(cairo_t* cr, const Face& face, Colour skin, Point centre, double scale);

// The hair alone, placed where it sits on a head centred on `centre`.
void drawHair(cairo_t* cr, Hair hair, Colour colour, Point centre, double scale);

// ----- The side view, facing right ------------------------------------------------------------
//
// Angles in degrees, absolute: a limb at 0 hangs down, at 90 points forward (to the right), at
// 180 points up, at -90 backwards. The torso's lean is measured from upright: +90 lies face down
// with the head forward (a push-up), -90 lies on its back with the head behind (a crunch).

struct SidePose {
    double torso = 0;                          // lean from upright
    double headTilt = 0;                       // relative to the torso, + nods forward
    double nearShoulder = 10, nearElbow = 10;  // elbow: + bends the forearm forward
    double farShoulder = -10, farElbow = 10;
    double nearHip = 0, nearKnee = 0;  // knee: - bends the shin back
    double farHip = 0, farKnee = 0;
    double nearAnkle = 0, farAnkle = 0;  // the foot turns from square to the shin, + toes down
};

SidePose blend(const SidePose& a, const SidePose& b, double t);

struct SideCharacter {
    SidePose pose;
    Face face;
    Outfit outfit;
    Colour skin = hex("#b592ff");
};

// Where the side view's joints land (rig units from the hips), for placing props (a bike's
// pedals, the floor under hands).
struct SideJoints {
    Point hips, shoulders, head;
    Point nearElbow, nearHand, farElbow, farHand;
    Point nearKnee, nearFoot, farKnee, farFoot;  // the feet are the ankles
    Point nearHeel, nearToe, farHeel, farToe;    // the two ends of each sole
};
SideJoints sideJoints(const SidePose& pose);

enum class SideLimb { NearArm, FarArm, NearLeg, FarLeg };

// Turns a limb of the side view so that its hand or ankle lands on `target` (rig units from the
// hips), the torso as it is. `bend` +1 puts the elbow or knee on the side of bigger angles (for
// a hand or foot below its root: forward), -1 on the other. A target out of reach gets the limb
// stretched towards it.
void reach(SidePose& pose, SideLimb limb, Point target, int bend);

// How far below the hips the side view's body reaches with its torso leaning so far: lying on
// the back or face down, where the floor is under the hips.
double sideBodyDepth(double torso);

// Draws the side view with the hips at `hips`, one rig unit = `scale` points.
void drawSide(cairo_t* cr, Studio& studio, const SideCharacter& character, Point hips,
              double scale);

}  // namespace tumblekin::pack::rig
