#pragma once
// The one-shot bursts of the care scenes: crumbs from a bitten dish, hearts for a reward, fruit
// raining after a drink, sparkles round a garment put on. Each takes itself away once it has
// stopped emitting and its last particle has died, so a child playing for a long time does not
// pile up finished bursts in the scene.

#include <string>

#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/particle_system.h"

namespace tumblekin {

// A burst of `file` at `at`, at the design factors, added at z-order `z`. The pointer is good
// until the burst has finished.
engine::ParticleSystem* addBurst(engine::Node& scene, const std::string& file, engine::Vec2 at,
                                 int z);

}  // namespace tumblekin
