#include "desktop/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Classes/shell/game_variables.h"
#include "Classes/shell/host_callbacks.h"
#include "desktop/headless.h"
#include "desktop/progress_line.h"
#include "desktop/script.h"
#include "desktop/script_runner.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/services/random.h"
#include "hostkit/json_report.h"

// Sanitizer builds call this hook just before they end the process on a report.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));

namespace tumblekin::desktop {

namespace {

using hostkit::reportLine;
using hostkit::runningSceneName;
using hostkit::stateReport;
using script::Command;
using script::Op;

constexpr float kCanvasWidth = 1024, kCanvasHeight = 768;

// ---- what to say when the process dies ----
// A crash ends the process wherever it is, so what the last words need is kept where a signal
// handler can reach it: set once before the run, and the event number as it goes.
struct LastWords {
    char text[1024] = "";  // "monkey: seed N ..." up to the event number
    char replay[1024] = "";
    volatile std::sig_atomic_t event = 0;
};
LastWords lastWords;

// Writes the last words with write(2) only, so it is safe inside a signal handler.
void sayLastWords() {
    char number[24];
    int n = 0;
    long event = lastWords.event;
    char reversed[24];
    do {
        reversed[n++] = static_cast<char>('0' + event % 10);
        event /= 10;
    } while (event > 0 && n < 20);
    for (int i = 0; i < n; ++i)
        number[i] = reversed[n - 1 - i];
    ssize_t ignored = ::write(STDERR_FILENO, lastWords.text, std::strlen(lastWords.text));
    ignored = ::write(STDERR_FILENO, number, static_cast<std::size_t>(n));
    ignored = ::write(STDERR_FILENO, lastWords.replay, std::strlen(lastWords.replay));
    (void)ignored;
}

void onFatalSignal(int signal) {
    sayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void prepareLastWords(std::uint32_t seed, const std::filesystem::path& script) {
    // On a terminal the progress line may be unfinished: the words start on a line of their own.
    std::snprintf(lastWords.text, sizeof lastWords.text, "%smonkey: seed %u died at event ",
                  ::isatty(STDERR_FILENO) != 0 ? "\n" : "", seed);
    std::snprintf(lastWords.replay, sizeof lastWords.replay,
                  "\nmonkey: the script up to that event is %s\nmonkey: replay it with: "
                  "tumblekin --headless --seed %u --script %s\n",
                  script.c_str(), seed, script.c_str());
    // Stopped from outside (timeout, Ctrl-C): the same words, then the signal's own end.
    for (int signal : {SIGTERM, SIGINT})
        std::signal(signal, onFatalSignal);
    if (__sanitizer_set_death_callback != nullptr) {
        // The sanitizer prints its report, then these words; its own signal handlers stay.
        __sanitizer_set_death_callback(sayLastWords);
        return;
    }
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, onFatalSignal);
}

// ---- the child's choices ----

// The texts a host might hand to the callback that takes one (the banner's share of the screen):
// good ones and bad ones.
const char* const kCallbackTexts[] = {"90",         "100", "75",  "1",      "50 px",
                                      " +95",       "0",   "-20", "banner", "99999999999999999999",
                                      "2147483647", "101"};

// The host's callbacks that take a text, or those that do not.
std::vector<const HostCallback*> hostCallbacks(bool takingText) {
    std::vector<const HostCallback*> found;
    for (const HostCallback& callback : kHostCallbacks) {
        if (callback.takesText == takingText)
            found.push_back(&callback);
    }
    return found;
}

// The game variables a script sets, each tried at its edges.
std::vector<const GameVariable*> settableVariables() {
    std::vector<const GameVariable*> found;
    for (const GameVariable& variable : kGameVariables) {
        if (variable.scriptSets && !variable.edges.empty())
            found.push_back(&variable);
    }
    return found;
}

struct Target {
    engine::Rect box;
    int weight;
    bool button;
};

// The visible pictures and buttons whose centre is on the screen; buttons count four times.
void collectTargets(const engine::Node& node, std::vector<Target>& out) {
    if (!node.isVisible())
        return;
    bool button = dynamic_cast<const engine::MenuItem*>(&node) != nullptr;
    if (button || dynamic_cast<const engine::Sprite*>(&node) != nullptr) {
        engine::Rect box = node.worldBoundingBox();
        engine::Vec2 c = box.center();
        if (c.x >= 0 && c.x <= kCanvasWidth && c.y >= 0 && c.y <= kCanvasHeight &&
            box.size.width > 0 && box.size.height > 0) {
            out.push_back({box, button ? 4 : 1, button});
        }
    }
    for (const engine::Node* child : node.children())
        collectTargets(*child, out);
}

// The game's own layers under the scene's main layer (result panels and the like).
void collectGameLayers(const engine::Node& node, std::set<std::string>& out) {
    for (const engine::Node* child : node.children()) {
        // Menus (the game's menu panel among them) and the engine's plain layers are building
        // blocks, not places; the mangled name of a class in namespace engine starts "N6engine".
        if (dynamic_cast<const engine::Layer*>(child) != nullptr &&
            dynamic_cast<const engine::Menu*>(child) == nullptr) {
            if (!std::string_view(typeid(*child).name()).starts_with("N6engine"))
                out.insert(child->className());
        }
        collectGameLayers(*child, out);
    }
}

class Monkey {
  public:
    Monkey(engine::Engine& engine, std::uint32_t seed) : engine_(engine), random_(seed) {}

    // One event's commands, chosen from what is on the screen now.
    std::vector<Command> nextEvent() {
        struct Kind {
            int weight;  // in a thousand
            void (Monkey::*make)(std::vector<Command>&);
        };
        static const Kind kKinds[] = {
            {300, &Monkey::tapTarget},  {100, &Monkey::tapAnywhere}, {60, &Monkey::hammer},
            {90, &Monkey::drag},        {30, &Monkey::twoFingers},   {10, &Monkey::cancelled},
            {200, &Monkey::wait},       {50, &Monkey::backKey},      {40, &Monkey::hostCallback},
            {12, &Monkey::pauseResume}, {8, &Monkey::newSurface},    {40, &Monkey::setVariable},
            {8, &Monkey::writeSetting}, {2, &Monkey::screenshot},
        };
        int total = 0;
        for (const Kind& k : kKinds)
            total += k.weight;
        int pick = static_cast<int>(random_.uniformInt(static_cast<std::uint32_t>(total)));
        std::vector<Command> event;
        for (const Kind& k : kKinds) {
            if (pick < k.weight) {
                (this->*k.make)(event);
                break;
            }
            pick -= k.weight;
        }
        return event;
    }

  private:
    Command command(Op op) {
        Command c;
        c.op = op;
        return c;
    }
    Command at(Op op, engine::Vec2 point, int id = 0) {
        Command c = command(op);
        c.point = point;
        c.touchId = id;
        return c;
    }
    Command frames(int n) {
        Command c = command(Op::Frames);
        c.number = n;
        return c;
    }
    // One of the items; a lone one is taken without a draw, so each seed keeps its run.
    template <class T>
    T oneOf(const std::vector<T>& items) {
        return items.size() == 1
                   ? items.front()
                   : items[random_.uniformInt(static_cast<std::uint32_t>(items.size()))];
    }
    int between(int low, int high) {  // inclusive
        return low +
               static_cast<int>(random_.uniformInt(static_cast<std::uint32_t>(high - low + 1)));
    }
    // Whole design points, so the scripts read well.
    engine::Vec2 round(engine::Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
    engine::Vec2 anywhere() {
        return round({random_.uniformReal(0, kCanvasWidth), random_.uniformReal(0, kCanvasHeight)});
    }
    // A point on a picture or button on the screen (buttons first), else anywhere; with
    // `buttonsOnly`, on a button when there is one.
    engine::Vec2 somewhere(bool buttonsOnly = false) {
        std::vector<Target> targets;
        if (engine::Scene* scene = engine_.director().runningScene())
            collectTargets(*scene, targets);
        if (buttonsOnly &&
            std::any_of(targets.begin(), targets.end(), [](const Target& t) { return t.button; })) {
            std::erase_if(targets, [](const Target& t) { return !t.button; });
        }
        int total = 0;
        for (const Target& t : targets)
            total += t.weight;
        if (total == 0)
            return anywhere();
        int pick = static_cast<int>(random_.uniformInt(static_cast<std::uint32_t>(total)));
        for (const Target& t : targets) {
            if (pick < t.weight) {
                // Near the middle: a child's finger lands on the picture, not its corner.
                engine::Vec2 c = t.box.center();
                return round({c.x + random_.uniformReal(-0.3f, 0.6f) * t.box.size.width,
                              c.y + random_.uniformReal(-0.3f, 0.6f) * t.box.size.height});
            }
            pick -= t.weight;
        }
        return anywhere();
    }

    void tap(std::vector<Command>& e, engine::Vec2 p) {
        e.push_back(at(Op::Down, p));
        e.push_back(frames(between(0, 3)));
        e.push_back(at(Op::Up, p));
        e.push_back(frames(between(1, 4)));
    }
    void tapTarget(std::vector<Command>& e) { tap(e, somewhere()); }
    void tapAnywhere(std::vector<Command>& e) { tap(e, anywhere()); }
    // A button tapped in bursts with rests between, as a child pumps an exercise button.
    void hammer(std::vector<Command>& e) {
        engine::Vec2 p = somewhere(true);
        for (int burst = between(1, 8); burst > 0; --burst) {
            for (int i = between(6, 14); i > 0; --i)
                tap(e, p);
            e.push_back(frames(between(30, 200)));
        }
    }
    void drag(std::vector<Command>& e) {
        engine::Vec2 p = somewhere();
        e.push_back(at(Op::Down, p));
        engine::Vec2 to = random_.uniformInt(4) == 0 ? anywhere() : somewhere();
        // Now and then off the edge of the screen, as a finger slides off the glass.
        if (random_.uniformInt(8) == 0)
            to = round({random_.uniformReal(-200, 1424), random_.uniformReal(-200, 1168)});
        int steps = between(2, 12);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            e.push_back(frames(between(0, 3)));
            e.push_back(at(Op::Move, round(p + (to - p) * f)));
        }
        e.push_back(frames(between(0, 2)));
        e.push_back(at(Op::Up, to));
        e.push_back(frames(1));
    }
    void twoFingers(std::vector<Command>& e) {
        engine::Vec2 a = somewhere(), b = somewhere();
        e.push_back(at(Op::Down, a, 0));
        e.push_back(frames(between(0, 2)));
        e.push_back(at(Op::Down, b, 1));
        e.push_back(frames(between(1, 3)));
        e.push_back(at(Op::Move, round(b + engine::Vec2{30, -20}), 1));
        e.push_back(frames(1));
        bool firstUpFirst = random_.uniformInt(2) == 0;
        e.push_back(firstUpFirst ? at(Op::Up, a, 0) : at(Op::Up, b, 1));
        e.push_back(frames(between(0, 2)));
        e.push_back(firstUpFirst ? at(Op::Up, b, 1) : at(Op::Up, a, 0));
        e.push_back(frames(1));
    }
    void cancelled(std::vector<Command>& e) {
        e.push_back(at(Op::Down, somewhere()));
        e.push_back(frames(between(1, 10)));
        e.push_back(command(Op::Cancel));
        e.push_back(frames(1));
    }
    void wait(std::vector<Command>& e) {
        // Mostly short, sometimes long enough for a panel to drop in or a timer to run out.
        e.push_back(frames(random_.uniformInt(4) == 0 ? between(30, 150) : between(1, 20)));
    }
    void backKey(std::vector<Command>& e) {
        e.push_back(command(Op::Back));
        e.push_back(frames(between(1, 10)));
    }
    void hostCallback(std::vector<Command>& e) {
        static const std::vector<const HostCallback*> withText = hostCallbacks(true);
        static const std::vector<const HostCallback*> plain = hostCallbacks(false);
        Command c = command(Op::Host);
        if (random_.uniformInt(2) == 0) {
            c.name = oneOf(withText)->name;
            c.argument = kCallbackTexts[random_.uniformInt(std::size(kCallbackTexts))];
        } else {
            c.name = oneOf(plain)->name;
        }
        e.push_back(c);
        e.push_back(frames(between(1, 40)));
    }
    void pauseResume(std::vector<Command>& e) {
        e.push_back(command(Op::Pause));
        e.push_back(frames(between(0, 30)));
        e.push_back(command(Op::Resume));
        e.push_back(frames(1));
    }
    void newSurface(std::vector<Command>& e) {
        e.push_back(command(Op::Surface));
        e.push_back(frames(1));
    }
    void setVariable(std::vector<Command>& e) {
        static const std::vector<const GameVariable*> settable = settableVariables();
        const GameVariable& v = *oneOf(settable);
        Command c = command(Op::Set);
        c.name = v.name;
        c.number = v.edges[random_.uniformInt(static_cast<std::uint32_t>(v.edges.size()))];
        e.push_back(c);
    }
    void writeSetting(std::vector<Command>& e) {
        Command c = command(Op::Setting);
        if (random_.uniformInt(2) == 0) {
            c.name = "Ad_Gravity_Bottom";
            c.setting = random_.uniformInt(2) == 0;
        } else {
            c.name = "Scale_Ratio";
            c.setting = random_.uniformReal(0, 1.2f);
        }
        e.push_back(c);
    }
    void screenshot(std::vector<Command>& e) {
        Command c = command(Op::Screenshot);
        c.name = "monkey.png";
        e.push_back(c);
    }

    engine::Engine& engine_;
    engine::Random random_;
};

// ---- the run ----

std::set<std::string> readExpectedScenes(const std::filesystem::path& file, bool& ok) {
    std::set<std::string> names;
    std::ifstream in(file);
    ok = static_cast<bool>(in);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string name; words >> name;)
            names.insert(name);
    }
    return names;
}

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

struct Tally {
    std::map<std::string, long> scenes;  // events spent in each
    std::map<std::string, long> layers;
};

void tallyAfterEvent(engine::Engine& engine, Tally& tally) {
    std::string scene = runningSceneName(engine);
    if (!scene.empty())
        ++tally.scenes[scene];
    std::set<std::string> layers;
    if (engine::Scene* running = engine.director().runningScene())
        collectGameLayers(*running, layers);
    layers.erase(scene);
    for (const std::string& layer : layers)
        ++tally.layers[layer];
}

void printTally(const char* title, const std::map<std::string, long>& counts) {
    std::cout << title << '\n';
    for (const auto& [name, events] : counts)
        std::cout << "  " << name << "  " << events << '\n';
}

}  // namespace

int runMonkey(const Options& options) {
    const std::uint32_t seed = options.seed.value_or(1);
    std::set<std::string> expected;
    if (options.sceneList) {
        bool ok = false;
        expected = readExpectedScenes(*options.sceneList, ok);
        if (!ok) {
            std::cerr << options.sceneList->string() << ": cannot read the scene list\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    const std::filesystem::path scriptPath =
        options.out / ("monkey-" + std::to_string(seed) + ".tks");
    std::ofstream scriptFile(scriptPath);
    if (!scriptFile) {
        std::cerr << scriptPath.string() << ": cannot write the monkey's script\n";
        return 2;
    }
    scriptFile << "# The monkey's run with seed " << seed << ", as it played it.\n"
               << "# Replay: tumblekin --headless --seed " << seed << " --script "
               << scriptPath.string() << "\n# args: --seed " << seed << "\n";

    NullBuffer nothing;
    std::ostream quiet(&nothing);
    Options headless = options;
    headless.seed = seed;
    std::string error;
    // The monkey never reads the event log back: it keeps none.
    auto game = HeadlessGame::start(headless, quiet, error, 0);
    if (!game) {
        std::cerr << "tumblekin: " << error << std::endl;
        return 1;
    }
    ScriptRunner runner(game->engine(), game->runnerSettings(scriptPath), quiet, std::cerr);
    Monkey monkey(game->engine(), seed);
    Tally tally;
    tallyAfterEvent(game->engine(), tally);
    prepareLastWords(seed, scriptPath);

    ProgressLine progress("monkey", "events", options.monkeyEvents, std::cerr,
                          ::isatty(STDERR_FILENO) != 0);
    int line = 3;
    for (long event = 1; event <= options.monkeyEvents; ++event) {
        lastWords.event = static_cast<std::sig_atomic_t>(event);
        scriptFile << "# event " << event << '\n';
        ++line;
        for (const Command& chosen : monkey.nextEvent()) {
            // What runs is the line as written, read back, so a replay does exactly the same.
            const std::string text = script::commandLine(chosen);
            script::ParsedScript written = script::parseScript(text);
            if (written.error || written.commands.size() != 1) {
                std::cerr << "monkey: cannot write '" << text << "' as a script line\n";
                return 2;
            }
            Command& command = written.commands.front();
            command.line = ++line;
            scriptFile << text << '\n';
            scriptFile.flush();  // on disk before it runs: a crash keeps the line that caused it
            std::string failure;
            try {
                failure = runner.execute(command);
            } catch (const std::exception& thrown) {
                failure = std::string("the frame threw: ") + thrown.what();
            } catch (...) {
                failure = "the frame threw something that is not an exception";
            }
            if (!failure.empty()) {
                progress.finish();
                std::cerr << "monkey: seed " << seed << " failed at event " << event << " (line "
                          << line << "): " << script::commandWord(command.op) << ": " << failure
                          << "\nmonkey: the script up to that event is " << scriptPath.string()
                          << "\nmonkey: replay it with: tumblekin "
                          << "--headless --seed " << seed << " --script " << scriptPath.string()
                          << std::endl;
                return 1;
            }
        }
        tallyAfterEvent(game->engine(), tally);
        progress.update(event);
    }
    progress.finish();

    // The state the run ends in; the script ends with `state`, so its replay prints the same.
    scriptFile << "state\n";
    scriptFile.flush();
    std::cout << "monkey: final state " << reportLine(stateReport(game->engine())) << '\n';
    std::cout << "monkey: seed " << seed << ", " << options.monkeyEvents << " events, "
              << game->engine().director().frameCount() << " frames ("
              << static_cast<long>(game->engine().director().time()) << " s of game time)\n";
    printTally("scenes reached (events spent in each):", tally.scenes);
    printTally("layers laid over them (events):", tally.layers);
    std::ofstream reached(options.out / ("reached-" + std::to_string(seed) + ".txt"));
    for (const auto& [name, events] : tally.scenes)
        reached << name << '\n';
    for (const auto& [name, events] : tally.layers)
        reached << name << '\n';

    if (!options.sceneList)
        return 0;
    std::vector<std::string> missed;
    for (const std::string& name : expected) {
        if (!tally.scenes.count(name) && !tally.layers.count(name))
            missed.push_back(name);
    }
    std::cout << "coverage: " << expected.size() - missed.size() << " of " << expected.size()
              << " listed scenes and layers reached\n";
    if (!missed.empty()) {
        std::cout << "never reached"
                  << (options.mustReachScenes ? " (a path there may be broken)" : "") << ':';
        for (const std::string& name : missed)
            std::cout << ' ' << name;
        std::cout << '\n';
    }
    std::cout.flush();
    return options.mustReachScenes && !missed.empty() ? 1 : 0;
}

}  // namespace tumblekin::desktop
