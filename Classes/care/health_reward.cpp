/*
 * Adds a reward to the shared health_value and shows it on the bar. The value changes at once
 * while the bar catches up, and the result tells the caller whether to call showFullHealth.
 */
#include "Classes/care/health_reward.h"

#include <algorithm>

#include "Classes/care/particle_burst.h"
#include "Classes/shell/game_state.h"
#include "Classes/widgets/bounce.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

ParticleSystem* HeartBurstCreate(Node& scene) {
    sound().playEffect("Level Complete_Heart_partical.m4a");
    const Size win = director().winSize();
    return addBurst(scene, "Heart_Partical.plist", {win.width / 2, win.height / 2}, kHeartsZ);
}

bool giveHealth(GaugeBars& bars) {
    // Health stays within 0..100: a reward at 90 fills the bar, it does not pass it.
    health_value = std::min(health_value + kRewardHealth, kMostHealth);
    // A climb still running would pull the bar towards its older value.
    bars.health->stopAllActions();
    bars.health->runAction(ProgressTo::create(kRewardBarTime, health_value));
    return isFullHealth();
}

bool isFullHealth() {
    // Strictly above: 70 + 20 = 90 is not yet full.
    return health_value > kFullHealth;
}

void showFullHealth(GaugeBars& bars, std::span<const ImageButton> buttons, float times) {
    pulseForever(*bars.healthBackground, times);
    setButtonsEnabled(buttons, false);
    setButtonsOpacity(buttons, kDimmedOpacity);
}

}  // namespace tumblekin
