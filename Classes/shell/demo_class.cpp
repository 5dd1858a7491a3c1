#include "Classes/shell/demo_class.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "Classes/shell/game_application.h"
#include "Classes/shell/game_state.h"
#include "engine/actions/interval.h"
#include "engine/decimal_text.h"
#include "engine/engine.h"
#include "engine/nodes/scene.h"
#include "engine/services/log.h"

namespace tumblekin {

namespace {

// The share of the screen height the host may leave the game, in percent: a banner takes a strip,
// never more than half the screen, and the scene never grows past the screen.
constexpr int kFewestViewPercent = 50;
constexpr int kMostViewPercent = 100;

// The view-scale callback's scale-to action on the running scene; a later request replaces it.
constexpr int kViewScaleTag = 0x5ca1e;

// The game activity's methods all return the activity object, which the game drops.
constexpr const char* kActivityReturning = "()Lcom/orvanta/tumblekin/Tumblekin;";

void callActivity(const char* method) {
    engine::host().callStatic({kHostActivityClass, method, kActivityReturning});
}

// The leading decimal integer of the host's text (leading blanks and a sign allowed), or
// nothing when the text holds none or one too large for an int.
std::optional<int> leadingInteger(const char* text) {
    std::string_view rest(text);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
    if (rest.starts_with('+'))
        rest.remove_prefix(1);
    std::size_t digits = rest.starts_with('-') ? 1 : 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])))
        ++digits;
    return engine::parseWhole<int>(rest.substr(0, digits));
}

// The vertical scale that leaves the banner's strip free, from ScalePixels (the single and
// double precision steps are kept as they were, so every host number gives the same scale).
float bannerScale(bool bannerAtBottom) {
    if (bannerAtBottom) {
        float s = ScalePixels / 100;
        return static_cast<float>(static_cast<double>(s) + 0.01);
    }
    engine::log("Scale :e %f", ScalePixels);
    float t = ScalePixels / 100;
    float s = static_cast<float>(-static_cast<double>(t) - 0.01);
    return s < 0 ? -s : s;
}

void storeAdAvailable(bool available) {
    engine::settings().setBool("isAdColonyAdAvailable", available);
    engine::settings().flush();
}

}  // namespace

void demoClass::getInstance() {
    engine::log("Open Web View......");
    callActivity("getInstance");
    engine::log("Back Key Click");
}

void demoClass::PymPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::PymPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::PymPromotion_ShowHomeScreenPopup(bool homeScreen) {
    callActivity(homeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    GameApplication::ShowFullScreenAd();
}

void demoClass::Open_Share_Sheet() {
    engine::host().callStatic({kHostBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V"},
                              {"Image_Save.png"});
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::director().runningScene();
    if (scene == nullptr) {
        engine::log("ScaleMyView: no running scene to scale yet");
        return;
    }
    bool bannerAtBottom = engine::settings().getBool("Ad_Gravity_Bottom");
    // The edge opposite the banner stays put while the scene shrinks towards it.
    float s = bannerScale(bannerAtBottom);
    scene->setAnchorPoint(bannerAtBottom ? engine::Vec2{0.5f, 1.0f} : engine::Vec2{0.5f, 0.0f});
    engine::log("Scale : %f", s);
    // The latest request wins: one still animating (or held while the game is paused) goes.
    const bool scaling = scene->actionByTag(kViewScaleTag) != nullptr;
    scene->stopActionByTag(kViewScaleTag);
    if (s == scene->scaleY() && !scaling)
        return;
    auto scale = engine::ScaleTo::create(0.5f, 1.0f, s);
    scale->setTag(kViewScaleTag);
    scene->runAction(std::move(scale));
    engine::settings().setFloat("Scale_Ratio", s);
    engine::settings().flush();
    engine::log("Scale : %f", engine::settings().getFloat("Scale_Ratio"));
}

void demoClass::isAdColonyAdAvailable() {
    engine::host().showMessageBox("AdColony ad Available", "AdColony ad Available");
    storeAdAvailable(true);
}

void demoClass::AdColonyVideoShown() {
    engine::host().showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdAvailable(false);
}

void demoClass::saveShareCallback() {
    engine::log("Sharing Done");
}

void demoClass::ScaleMyView(const char* text) {
    // A text without a usable number would squeeze the scene to nothing and leave the game
    // invisible, so it changes nothing.
    std::optional<int> n = text != nullptr ? leadingInteger(text) : std::nullopt;
    if (!n || *n < 1) {
        engine::log("ScaleMyView: ignored \"%s\": it holds no view scale of 1 or more",
                    text != nullptr ? text : "(null)");
        return;
    }
    const int percent = std::clamp(*n, kFewestViewPercent, kMostViewPercent);
    if (percent != *n) {
        engine::log("ScaleMyView: %d is outside %d to %d percent of the screen height; using %d",
                    *n, kFewestViewPercent, kMostViewPercent, percent);
    }
    ScalePixels = static_cast<float>(percent - 1);
    ScaleMyView_Global();
    engine::log("%d View Scale", *n);
}

}  // namespace tumblekin
