/*
 * Turns the engine's live state into JSON values: the game state, the node tree and lists of
 * events. Fractional numbers pass through tidy() first, so small floating-point noise does not
 * show up as a difference between two reports. The functions only read what they report, and both
 * the state and tree reports cope with there being no running scene.
 */
#include "desktop/json_report.h"

#include <cmath>

#include "Classes/shell/game_state.h"
#include "engine/nodes/scene.h"

namespace tumblekin::desktop {

namespace {

// Rounds to four decimals: 0.1f widens to about 0.1000000015, scales to 1000.000015, rounds to
// 1000 and comes back as 0.1. A tiny negative such as -0.00004 rounds to -0.0, which equals 0 and
// so becomes plain 0.0.
double tidy(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

Json settingValue(const engine::SettingsStore::Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // Chosen at compile time for each type the variant can hold: floats are rounded, other
            // types keep their own JSON type.
            if constexpr (std::is_same_v<T, float>) {
                return tidy(v);
            } else {
                return v;
            }
        },
        value);
}

Json eventValue(const engine::EventValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>) {
                return tidy(v);
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

std::string runningSceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr)
        return "";
    // The same name the scene-switch event reports.
    return scene->children().empty() ? scene->className() : scene->children().front()->className();
}

Json stateReport(engine::Engine& engine) {
    Json settings = Json::object();
    for (const auto& [key, value] : engine.settings().values())
        settings[key] = settingValue(value);
    Json state;
    state["t"] = tidy(engine.director().time());
    state["scene"] = runningSceneName(engine);
    // These values are the game's globals, not something reached through `engine`.
    state["health_value"] = tidy(health_value);
    state["energy_value"] = tidy(energy_value);
    state["selection_view"] = selection_view;
    state["Sound_Check"] = Sound_Check;
    state["ScalePixels"] = tidy(ScalePixels);
    state["settings"] = std::move(settings);
    return state;
}

// Calls itself for each child, so the JSON nests as the nodes do. Optional properties a node lacks
// are left out rather than written as null, while `children` is present even on a leaf, as an
// empty array.
Json nodeReport(const engine::NodeDescription& node) {
    Json j;
    j["type"] = node.type;
    if (node.image)
        j["image"] = *node.image;
    if (node.text)
        j["text"] = *node.text;
    j["tag"] = node.tag;
    j["x"] = tidy(node.position.x);
    j["y"] = tidy(node.position.y);
    j["wx"] = tidy(node.world.x);
    j["wy"] = tidy(node.world.y);
    j["sx"] = tidy(node.scaleX);
    j["sy"] = tidy(node.scaleY);
    j["rotation"] = tidy(node.rotation);
    j["opacity"] = node.opacity;
    j["visible"] = node.visible;
    j["z"] = node.z;
    if (node.percentage)
        j["percentage"] = tidy(*node.percentage);
    if (node.enabled)
        j["enabled"] = *node.enabled;
    Json children = Json::array();
    for (const auto& child : node.children)
        children.push_back(nodeReport(child));
    j["children"] = std::move(children);
    return j;
}

Json treeReport(engine::Engine& engine) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr)
        return nullptr;
    return nodeReport(engine::describeTree(*scene));
}

Json eventsReport(const std::vector<engine::Event>& events) {
    Json list = Json::array();
    for (const engine::Event& event : events) {
        Json j;
        j["t"] = tidy(event.time);
        j["kind"] = event.kind;
        // Fields share one object with `t` and `kind`, so an event field must not use either name
        // or it would replace that entry.
        for (const auto& [key, value] : event.fields)
            j[key] = eventValue(value);
        list.push_back(std::move(j));
    }
    return list;
}

}  // namespace tumblekin::desktop
