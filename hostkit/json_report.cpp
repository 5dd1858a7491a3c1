/*
 * Turns the running game's state, node tree and event log into JSON values, which reportLine then
 * writes as text. Each report is built afresh from the engine, with floating-point numbers passing
 * through tidy on the way. The JSON type keeps keys in the order they were first inserted, so the
 * order of the assignments here is the order in the output. Node reports share nodeFields, and
 * differ in whether they nest the children or list matches flat.
 */
#include "hostkit/json_report.h"

#include <cmath>
#include <set>
#include <string>

#include "Classes/shell/game_variables.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin::hostkit {

namespace {

// Rounds to 4 decimals: the float 0.9 arrives as 0.8999999761581421, becomes 8999.99976, rounds to
// 9000 and leaves as 0.9. A small negative such as -0.00003 rounds to -0.0, which equals 0 and is
// replaced by plain 0.0.
double tidy(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

Json settingValue(const engine::SettingsStore::Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // Only a float is rounded here; the other kinds a setting can hold become JSON as they
            // are. Events carry double instead, hence the separate eventValue.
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

namespace {

// The running scene's own layer: its first child.
const engine::Layer* runningLayer(engine::Engine& engine) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr || scene->children().empty())
        return nullptr;
    // Null when the first child is not a Layer. The state report then leaves out "shown", though
    // runningSceneName still gives that child's class.
    return dynamic_cast<const engine::Layer*>(scene->children().front());
}

}  // namespace

std::string reportLine(const Json& report) {
    // Indent -1 keeps everything on one line, and line breaks inside strings are escaped, so one
    // report stays one line. The false leaves non-ASCII text as UTF-8. Without the replace
    // handler, dump would throw on broken bytes.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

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
    for (const GameVariable& variable : kGameVariables) {
        if (variable.whole()) {
            // Stored as an integer so that it prints as 3 and not 3.0; the cast drops any
            // fraction.
            state[std::string(variable.name)] = static_cast<int>(variable.value());
        } else {
            state[std::string(variable.name)] = tidy(variable.value());
        }
    }
    // Added after the variables to keep its place in the output, although it was filled first.
    state["settings"] = std::move(settings);
    if (const engine::Layer* layer = runningLayer(engine)) {
        Json shown = Json::object();
        for (const auto& [key, value] : layer->playerState())
            shown[key] = eventValue(value);
        // An empty playerState leaves the key out altogether, so readers must not expect "shown"
        // in each report.
        if (!shown.empty())
            state["shown"] = std::move(shown);
    }
    return state;
}

namespace {

Json pair(engine::Vec2 v) {
    return Json::array({tidy(v.x), tidy(v.y)});
}

// One node's own fields, without its children.
Json nodeFields(const engine::NodeDescription& node) {
    Json j;
    j["type"] = node.type;
    // The fields under an if are written only when the description holds them. A missing key
    // therefore means the node has no such property, not that it is zero or false.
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
    j["w"] = tidy(node.content.width);
    j["h"] = tidy(node.content.height);
    j["color"] = Json::array({node.color.r, node.color.g, node.color.b});
    if (node.flipX)
        j["flipX"] = *node.flipX;
    if (node.flipY)
        j["flipY"] = *node.flipY;
    if (node.font)
        j["font"] = *node.font;
    if (node.fontSize)
        j["fontSize"] = tidy(*node.fontSize);
    if (node.texture)
        j["texture"] = *node.texture;
    if (node.percentage)
        j["percentage"] = tidy(*node.percentage);
    if (node.progressKind)
        j["progress"] = *node.progressKind;
    if (node.midpoint)
        j["midpoint"] = pair(*node.midpoint);
    if (node.barChangeRate)
        j["barChangeRate"] = pair(*node.barChangeRate);
    if (node.enabled)
        j["enabled"] = *node.enabled;
    return j;
}

// Every node showing one of the images, depth first in drawing order. A node counts as shown
// only when it and all its ancestors are visible.
void collectShowing(const engine::NodeDescription& node, const std::set<std::string>& images,
                    bool ancestorsVisible, Json& out) {
    // Visibility is passed down: a visible sprite under a hidden parent gets false here, and so
    // does everything below it.
    bool shown = ancestorsVisible && node.visible;
    // A match on either name adds the node once, even if both match. Hidden nodes are listed too,
    // with "shown" false.
    if ((node.image && images.count(*node.image)) ||
        (node.texture && images.count(*node.texture))) {
        Json j = nodeFields(node);
        j["shown"] = shown;
        out.push_back(std::move(j));
    }
    // Goes on below a match as well, since a listed node's descendants may show one of the images
    // themselves.
    for (const auto& child : node.children)
        collectShowing(child, images, shown, out);
}

}  // namespace

// Recurses through the whole subtree. "children" is present even for a leaf, as an empty array.
Json nodeReport(const engine::NodeDescription& node) {
    Json j = nodeFields(node);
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

Json imagesReport(engine::Engine& engine, const std::vector<std::string>& images) {
    Json list = Json::array();
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr)
        return list;
    // The names go into a set, so duplicates in the request do not repeat nodes. The scene itself
    // has no ancestors, so the walk starts with true.
    collectShowing(engine::describeTree(*scene), {images.begin(), images.end()}, true, list);
    return list;
}

Json eventsReport(const std::vector<engine::Event>& events, std::size_t dropped) {
    Json list = Json::array();
    // This entry has no "t", so a reader has to look at "kind" before it asks for the time.
    if (dropped > 0)
        list.push_back(Json{{"kind", "dropped"}, {"events", dropped}});
    for (const engine::Event& event : events) {
        Json j;
        j["t"] = tidy(event.time);
        j["kind"] = event.kind;
        // Fields share one object with "t" and "kind", so a field with either name would replace
        // that value.
        for (const auto& [key, value] : event.fields)
            j[key] = eventValue(value);
        list.push_back(std::move(j));
    }
    return list;
}

Json eventsReport(engine::EventLog& log) {
    std::size_t dropped = 0;
    std::vector<engine::Event> events = log.take(&dropped);
    return eventsReport(events, dropped);
}

}  // namespace tumblekin::hostkit
