#pragma once
// What the shell tests read back from the engine's event stream: host calls, log lines, scene
// switches and settings writes, as plain values.

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/nodes/scene.h"
#include "tests/support/test_engine.h"

namespace shell_test {

using Lines = std::vector<std::string>;

// A test engine on the placeholder pack; every host method is present except those named.
inline testing_support::TestEngineOptions packEngine(std::set<std::string> missing = {}) {
    return {.assetDir = TUMBLEKIN_TEST_ASSETS,
            .seed = 1,
            .language = "en",
            .missingHostMethods = std::move(missing)};
}

struct HostCall {
    std::string classPath, method, signature, arg;
    bool found = false;
    friend bool operator==(const HostCall&, const HostCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const HostCall& c) {
        return out << c.classPath << "." << c.method << c.signature << "(" << c.arg << ")"
                   << (c.found ? "" : " not found");
    }
};

inline std::vector<HostCall> hostCalls(engine::Engine& e) {
    std::vector<HostCall> out;
    for (const engine::Event& ev : e.events().ofKind("host")) {
        const engine::EventValue* found = ev.field("found");
        out.push_back({ev.text("class"), ev.text("method"), ev.text("signature"), ev.text("arg"),
                       found != nullptr && std::get<bool>(*found)});
    }
    return out;
}

inline Lines hostMethods(engine::Engine& e) {
    Lines out;
    for (const HostCall& call : hostCalls(e))
        out.push_back(call.method);
    return out;
}

// Log lines as "tag: text", or just the text when untagged.
inline Lines logLines(engine::Engine& e) {
    Lines out;
    for (const engine::Event& ev : e.events().ofKind("log")) {
        std::string tag = ev.text("tag");
        out.push_back(tag.empty() ? ev.text("text") : tag + ": " + ev.text("text"));
    }
    return out;
}

inline Lines sceneNames(engine::Engine& e) {
    Lines out;
    for (const engine::Event& ev : e.events().ofKind("scene"))
        out.push_back(ev.text("name"));
    return out;
}

inline Lines settingKeys(engine::Engine& e) {
    Lines out;
    for (const engine::Event& ev : e.events().ofKind("setting"))
        out.push_back(ev.text("key"));
    return out;
}

// The running scene's own layer class ("SplashActivity"), or "" when none runs.
inline std::string runningSceneName(engine::Engine& e) {
    engine::Scene* scene = e.director().runningScene();
    if (scene == nullptr || scene->children().empty())
        return "";
    return scene->children().front()->className();
}

inline bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool anyHas(const Lines& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace shell_test
