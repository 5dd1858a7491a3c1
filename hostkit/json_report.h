#pragma once
// What a running game looks like as JSON: the lines of the headless runner's `state`, `tree` and
// `events` commands, and the page's answers to the same questions. Numbers are rounded to 4
// decimals, so a float 0.9 reads 0.9 and not 0.8999999761581421.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/events.h"
#include "engine/nodes/node.h"

namespace tumblekin::hostkit {

using Json = nlohmann::ordered_json;

// A report as one line of JSON. Text that is not UTF-8 (a host's odd callback text in a log
// line, a settings value) is written with U+FFFD in place of its broken bytes, never an abort.
std::string reportLine(const Json& report);

// The class of the running scene's layer (the first child of the scene), "" when none runs.
std::string runningSceneName(engine::Engine& engine);

// {"t", "scene", the game variables, "settings", and "shown": what the running scene reports of
// itself (its playerState), when it has anything}.
Json stateReport(engine::Engine& engine);
// The node tree of the running scene (null when none runs).
Json treeReport(engine::Engine& engine);
Json nodeReport(const engine::NodeDescription& node);
// The nodes of the running scene that show one of the images (a sprite's picture, a particle
// system's file or texture), each without its children and with "shown": whether it and every
// node above it are visible. A flat list, in drawing order.
Json imagesReport(engine::Engine& engine, const std::vector<std::string>& images);
// [{"t", "kind", fields...}, ...]; when the log let `dropped` older ones go, the list starts
// with {"kind": "dropped", "events": dropped}.
Json eventsReport(const std::vector<engine::Event>& events, std::size_t dropped = 0);
// Everything since the last report of the log, and how many of those it had to let go.
Json eventsReport(engine::EventLog& log);

}  // namespace tumblekin::hostkit
