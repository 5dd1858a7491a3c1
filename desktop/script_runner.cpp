/*
 * Carries out parsed commands one by one on a running engine, each acting on the state the earlier
 * ones left. run hands a command to execute, where an empty string means success; the first other
 * answer goes to err_ and ends the run with 1. Touches and game time go through sim_, host events
 * through the game's own entry functions, and reports go to out_ as one JSON line each. Names and
 * ranges are expected to have passed parseScript, so they are not reported again here.
 */
#include "desktop/script_runner.h"

#include <cstdio>

#include "Classes/shell/game_variables.h"
#include "Classes/shell/host_callbacks.h"
#include "engine/nodes/node.h"
#include "engine/render/draw_list.h"
#include "hostkit/json_report.h"

namespace tumblekin::desktop {

using hostkit::eventsReport;
using hostkit::imagesReport;
using hostkit::reportLine;
using hostkit::runningSceneName;
using hostkit::stateReport;
using hostkit::treeReport;

using script::Op;

ScriptRunner::ScriptRunner(engine::Engine& engine, RunnerSettings settings, std::ostream& out,
                           std::ostream& err)
    : engine_(engine), sim_(engine), settings_(std::move(settings)), out_(out), err_(err) {}

int ScriptRunner::run(const std::vector<script::Command>& commands) {
    for (const script::Command& command : commands) {
        std::string failure = execute(command);
        if (!failure.empty()) {
            // Flushed first, so that on a shared terminal the reports of earlier commands appear
            // before the error.
            out_.flush();
            // The message reads like a compiler's: "demo.txt:7: tap-image: no visible node...".
            err_ << settings_.scriptName.string() << ':' << command.line << ": "
                 << script::commandWord(command.op) << ": " << failure << std::endl;
            return 1;
        }
    }
    out_.flush();
    return 0;
}

// Commands with no way to report a failure break out to the empty string at the end; the others
// return their reason from inside the switch.
std::string ScriptRunner::execute(const script::Command& c) {
    switch (c.op) {
        case Op::Wait:
            sim_.wait(c.number);
            break;
        case Op::Frames:
            // The parser keeps the count between 0 and the largest int, so the cast loses nothing.
            sim_.frames(static_cast<int>(c.number));
            break;
        case Op::Tap:
            sim_.tap(c.point);
            break;
        case Op::Down:
            sim_.down(c.point, c.touchId);
            break;
        case Op::Move:
            sim_.move(c.point, c.touchId);
            break;
        case Op::Up:
            sim_.up(c.point, c.touchId);
            break;
        case Op::Cancel:
            sim_.cancel();
            break;
        case Op::TapImage:
            return tapImage(c.name);
        case Op::Back:
            sim_.back();
            break;
        case Op::Host:
            callHost(c);
            break;
        case Op::Pause:
            enterBackground();
            break;
        case Op::Resume:
            enterForeground();
            break;
        case Op::Surface:
            startEntry(settings_.surfaceWidth, settings_.surfaceHeight, settings_.launch);
            break;
        case Op::Set:
            setVariable(c.name, c.number);
            break;
        case Op::Setting:
            writeSetting(c.name, c.setting);
            break;
        case Op::ExpectScene: {
            // An empty name is shown as "none" in the message, so that it does not read as a gap.
            std::string running = runningSceneName(engine_);
            if (running != c.name) {
                return "the running scene is " + (running.empty() ? "none" : running) + ", not " +
                       c.name;
            }
            break;
        }
        case Op::State:
            out_ << reportLine(stateReport(engine_)) << '\n';
            break;
        case Op::Tree:
            if (c.images.empty()) {
                out_ << reportLine(treeReport(engine_)) << '\n';
            } else {
                out_ << reportLine(imagesReport(engine_, c.images)) << '\n';
            }
            break;
        case Op::Events:
            out_ << reportLine(eventsReport(engine_.events())) << '\n';
            break;
        case Op::Screenshot:
            return screenshot(c.name);
    }
    return "";
}

std::string ScriptRunner::tapImage(const std::string& image) {
    if (sim_.tapImage(image))
        return "";
    std::string failure = "no visible node on the screen shows image '" + image + "'";
    // The tap has already failed; this second search only improves the message, giving the place
    // of a node that shows the image off the screen.
    if (engine::Node* parked = sim_.findImage(image)) {
        engine::Vec2 centre = engine::Simulator::centreOf(*parked);
        char where[96];
        std::snprintf(where, sizeof where, " (one is off the screen, centred at (%g, %g))",
                      centre.x, centre.y);
        failure += where;
    }
    return failure;
}

// An unknown name does nothing here, because parseScript has already refused it. A command without
// a text passes a null pointer; otherwise the text belongs to the Command and is lent for the
// call.
void ScriptRunner::callHost(const script::Command& c) {
    if (const HostCallback* callback = findHostCallback(c.name))
        callback->call(c.argument ? c.argument->c_str() : nullptr);
}

// The Command keeps the name, not the table entry, so it is looked up again. Whether a script may
// set the variable is checked in the parser, not here.
void ScriptRunner::setVariable(const std::string& name, double value) {
    if (const GameVariable* variable = findGameVariable(name))
        variable->set(value);
}

void ScriptRunner::writeSetting(const std::string& key, const script::SettingValue& value) {
    auto& store = engine_.settings();
    // The host writes a key with the type it already has, so a whole number written to a float
    // key ("Scale_Ratio") stays a float the game can read.
    auto existing = store.values().find(key);
    // With a float already under the key, `setting Scale_Ratio 2` stores 2.0; with no such key it
    // stores the int 2. Bools and floats are stored with their own type whatever was there.
    bool isFloatKey =
        existing != store.values().end() && std::holds_alternative<float>(existing->second);
    std::visit(
        [&](auto v) {
            using T = decltype(v);
            // v is taken by value, so T is plain bool, int or float, and just the matching setter
            // is compiled for each.
            if constexpr (std::is_same_v<T, bool>)
                store.setBool(key, v);
            if constexpr (std::is_same_v<T, int>) {
                if (isFloatKey) {
                    store.setFloat(key, static_cast<float>(v));
                } else {
                    store.setInt(key, v);
                }
            }
            if constexpr (std::is_same_v<T, float>)
                store.setFloat(key, v);
        },
        value);
    store.flush();  // the host's preferences are on disk once it has written them
}

// No step is taken, so a screenshot does not advance the game; the scene is collected afresh and
// drawn into an image of the surface's size.
std::string ScriptRunner::screenshot(const std::string& file) {
    engine::Renderer* renderer = engine_.renderer();
    if (renderer == nullptr)
        return "there is no renderer to draw with";
    engine::DrawList list;
    engine_.director().collectDrawList(list);
    auto image = renderer->renderToImage(list, engine_.director().winSize(), settings_.surfaceWidth,
                                         settings_.surfaceHeight);
    if (!image)
        return "the frame could not be drawn";
    // A file such as "menu/start.png" gets its folder made below. An absolute path replaces
    // outDir, as path's operator/ does.
    std::filesystem::path path = settings_.outDir / file;
    // Taking an error code keeps create_directories from throwing. It is not read, since the write
    // that follows decides the outcome.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    if (!renderer->savePng(*image, path))
        return "cannot write " + path.string();
    return "";
}

}  // namespace tumblekin::desktop
