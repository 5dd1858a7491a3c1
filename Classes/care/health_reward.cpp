#include "Classes/care/health_reward.h"

#include <algorithm>

#include "Classes/shell/game_state.h"
#include "Classes/widgets/bounce.h"
#include "Classes/widgets/design_factors.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

ParticleSystem* HeartBurstCreate(Node& scene) {
    sound().playEffect("Level Complete_Heart_partical.m4a");
    ParticleSystem* hearts =
        scene.addChild(ParticleSystem::create("Heart_Partical.plist"), kHeartsZ);
    const Size win = director().winSize();
    const Vec2 f = designFactors();
    hearts->setPosition(win.width / 2, win.height / 2);
    hearts->setScale(f.x, f.y);
    return hearts;
}

bool giveHealth(GaugeBars& bars) {
    // Health stays within 0..100: a reward at 90 fills the bar, it does not pass it.
    health_value = std::min(health_value + kRewardHealth, kMostHealth);
    bars.health->stopAllActions();
    bars.health->runAction(ProgressTo::create(kRewardBarTime, health_value));
    return isFullHealth();
}

bool isFullHealth() {
    return health_value > kFullHealth;
}

void showFullHealth(GaugeBars& bars, std::span<const ImageButton> buttons, float times) {
    pulseForever(*bars.healthBackground, times);
    setButtonsEnabled(buttons, false);
    setButtonsOpacity(buttons, kDimmedOpacity);
}

}  // namespace tumblekin
