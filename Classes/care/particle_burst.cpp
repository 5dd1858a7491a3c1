/*
 * Loads a particle effect from its file and hands it to the scene, which owns it until the effect
 * finishes and removes itself.
 */
#include "Classes/care/particle_burst.h"

#include "Classes/widgets/design_factors.h"

namespace tumblekin {

using namespace engine;

ParticleSystem* addBurst(Node& scene, const std::string& file, Vec2 at, int z) {
    ParticleSystem* burst = scene.addChild(ParticleSystem::create(file), z);
    const Vec2 f = designFactors();
    burst->setPosition(at);
    burst->setScale(f.x, f.y);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}

}  // namespace tumblekin
