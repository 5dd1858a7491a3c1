#include "Classes/shell/game_application.h"

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/google_analytics.h"
#include "Classes/shell/scenes.h"
#include "engine/engine.h"
#include "engine/nodes/scene.h"
#include "engine/services/log.h"

namespace tumblekin {

namespace {

constexpr float kFullVolume = 10;  // the player treats anything above 1 as full volume

void startAnalytics(const std::string& trackingId) {
    if (trackingId.empty()) {
        engine::log("No analytics tracking id is set: the tracker starts with an empty id");
    }
    GoogleAnalytics::setTrackerWithTrackingId(trackingId);
}

// The host's banner is placed anew in every run, so the game starts at full height with the
// banner assumed at the top, whatever an earlier run stored.
void resetBannerKeys() {
    engine::SettingsStore& store = engine::settings();
    store.setFloat("Scale_Ratio", 1.0f);
    store.flush();
    store.setBool("Ad_Gravity_Bottom", false);
    store.flush();
}

void setGameVolumes(float volume) {
    engine::sound().setBackgroundMusicVolume(volume);
    engine::sound().setEffectsVolume(volume);
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    startAnalytics(settings_.analyticsTrackingId);
    resetBannerKeys();
    engine::Director& director = engine::director();
    director.attachView();
    director.setDesignResolution(kDesignCanvas, engine::ResolutionPolicy::ExactFit);
    director.runWithScene(makeScene("SplashActivity"));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::director().pause();
    if (Sound_Check == 1)
        setGameVolumes(0);
}

void GameApplication::applicationWillEnterForeground() {
    engine::director().resume();
    if (Sound_Check == 1)
        setGameVolumes(kFullVolume);
}

void GameApplication::ShowFullScreenAd() {
    engine::host().callStatic({kHostBaseActivityClass, "showInterstitialAd", "()V"});
}

}  // namespace tumblekin
