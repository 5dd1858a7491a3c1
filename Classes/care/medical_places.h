#pragma once
// Places and times the medicine scene's treatments share, in design points and seconds.

#include <initializer_list>

#include "engine/actions/interval.h"
#include "engine/math.h"
#include "engine/nodes/node.h"

namespace tumblekin::medical {

// Pieces not in use wait far outside the window, at one of these.
inline constexpr engine::Vec2 kFar{100000, 100000};
inline constexpr engine::Vec2 kAside{10000, 100000};
inline constexpr engine::Vec2 kOffCorner{10000, 10000};

// Where a put-back object goes home, and how long that takes.
inline constexpr float kPutBackTime = 0.5f;
inline constexpr engine::Vec2 kSpoonHome{754, 116};
inline constexpr engine::Vec2 kBottleHome{858, 178};
inline constexpr engine::Vec2 kShakeGlassHome{675, 191};
inline constexpr engine::Vec2 kStrawHome{675, 221};
inline constexpr engine::Vec2 kWaterGlassHome{819, 184};
// A chosen capsule waits here, in front of the character, to be picked up.
inline constexpr engine::Vec2 kCapsuleWaits{667, 150};

// Moves each node home in kPutBackTime.
inline void putBack(std::initializer_list<engine::Node*> nodes, engine::Vec2 home) {
    for (engine::Node* node : nodes)
        node->runAction(engine::MoveTo::create(kPutBackTime, home));
}

// The glass target waits at the mouth while a glass is to be drunk.
inline constexpr engine::Vec2 kMouthTarget{655, 477};
// The invisible mouth of the character, as in the feeding scene.
inline constexpr engine::Vec2 kMouth{654, 480};

// The hint arrow's swing from a thing to the mouth.
inline constexpr engine::Vec2 kArrowAtMouth{694, 490};

}  // namespace tumblekin::medical
