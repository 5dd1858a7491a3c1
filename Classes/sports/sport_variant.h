#pragma once
// What one sport changes in the shared catch-and-dodge game: its scenery, its two throwers and
// their projectiles, how a caught ball goes to the goal, the tutorial throw and the end. Each
// table in sport_variant.cpp has one row per sport and the columns of the sport tables the
// game was designed from; the four scene classes only pick their row.

#include <array>
#include <span>

#include "engine/math.h"

namespace tumblekin {

enum class SportKind { BasketBall, FootBall, Rugby, Tennis, Count };

// A z-order step that changes nothing.
inline constexpr int kKeepZ = -1;
// Where spent sprites wait, far outside the window.
inline constexpr engine::Vec2 kParked{10000, 10000};

struct Placed {
    const char* image;
    engine::Vec2 at;
    int z = 0;
};

// ---- scenery ----

struct Decoration {
    const char* image;
    engine::Vec2 at;
    float ducks = 0;  // how far it ducks, every 4.5 s, behind the sprite added after it
};

// The z-orders of the clock's parts.
struct ClockZ {
    int hookLine, timerDisc, labelPlate, secondsLabel, radialBar;
};

struct SceneryRow {
    SportKind kind;
    Placed sky;                               // z 0
    std::span<const Decoration> decorations;  // before the leaves, z 0
    const char* leftLeaves;                   // nullptr: no leaves; both sway
    const char* rightLeaves;                  //
    bool rightLeavesMirrored;
    bool backgroundUnderLeaves;  // a z 0 copy of the background before the leaves as well
    const char* background;      // at the window centre, after the leaves
    int backgroundZ;
    std::span<const Placed> goal;
    ClockZ clock;
};

// ---- throwers and projectiles ----

enum class ProjectileZ {
    ThirtyEveryThrow,  // 30, set again at every throw
    IndexMod8,         // index mod 8, given at creation and never changed
};
enum class ThrowExtra {
    Animation,    // the thrower's frame animation
    MachinePump,  // the machine's pop sound and a quick swell
};

struct ThrowerRow {
    SportKind kind;
    Placed right;  // side 1
    Placed left;   // side 2, drawn mirrored
    // Throw animations at 0.1 s a frame; empty for machines.
    std::array<const char*, 5> rightFrames;
    std::array<const char*, 5> leftFrames;
    const char* ball;
    const char* bomb;
    std::array<engine::Vec2, 2> home;  // side 1, side 2
    ProjectileZ projectileZ;
    bool hiddenAtStart;
    bool reusableWhileVisible;  // a throw may use a projectile whose flag is clear, seen or not
    float launchScale;          // times the mean design factor
    float jumpDelay;
    std::array<float, 2> landingFrom;    // landing x = from + uniform [0, spread), per side
    std::array<float, 2> landingSpread;  //
    bool flightEndHides;
    ThrowExtra extra;
};

// ---- catching ----

// One step of the path a caught ball takes to the goal.
struct GoalStep {
    enum Kind { Move, ZOrder, Hide, Home };
    Kind kind;
    engine::Vec2 to{};  // Move: x + uniform [0, spreadX), y
    float spreadX = 0;
    float seconds = 0;  // Move and Home
};

// The catch effect's motion: ease-bounce-out to the mean factor, a hold, a fade-out, then
// shrinking to 0 in 0.1 s.
struct HandMotion {
    float grow, hold, fade;
};

struct CatchRow {
    SportKind kind;
    const char* sound;
    std::span<const GoalStep> goalPath;
    int goalZ;                       // the path's z step: kKeepZ does nothing
    std::array<float, 2> goalScale;  // per side, times the mean design factor, over 1 s
    float goalJump;                  // one jump over 1 s on the spot
    std::array<int, 2> zAtCatch;     // kKeepZ: unchanged
    const char* hand;                // 7 per side, side 2 mirrored
    engine::Vec2 handAnchor;
    std::span<const char* const> handFrames;  // empty: none
    float handFrameTime;
    bool handStopsFirst;
    std::array<HandMotion, 2> handMotion;
    std::array<int, 2> blastZ;
};

// ---- the tutorial throw ----

struct TutorialRow {
    SportKind kind;
    engine::Vec2 arrow;
    engine::Vec2 from, to;
    int zWhenTapped;       // kKeepZ: unchanged
    float goalScale;       // times the mean design factor
    engine::Vec2 endsAt;   // where the tapped ball is sent at the end of its path
    bool pumpsAsItLeaves;  // the right machine swells as the ball leaves
};

// ---- the end ----

struct EndRow {
    SportKind kind;
    const char* timeUpVoice;  // nullptr: silent
    bool localisedSuccess;    // the success text in the device language
};

struct NameRow {
    SportKind kind;
    const char* className;  // also the scene's name: a replay opens a new game by it
    const char* screenName;
};

struct SportVariant {
    const NameRow& names;
    const SceneryRow& scenery;
    const ThrowerRow& throwers;
    const CatchRow& catching;
    const TutorialRow& tutorial;
    const EndRow& end;
};

const SportVariant& sportVariant(SportKind kind);

}  // namespace tumblekin
