#pragma once
// The headless runner's script: one command a line, '#' starts a comment, blank lines are
// skipped. Parsing checks every line before anything runs: an unknown command, a wrong number
// of arguments or a non-number is an error with its line number, never skipped. Points are
// design points, origin bottom left. The commands are the table kCommands below, which the
// parser reads and `tumblekin --help` prints.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace tumblekin::script {

enum class Op {
    Wait,
    Frames,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    TapImage,
    Back,
    Host,
    Pause,
    Resume,
    Surface,
    Set,
    Setting,
    ExpectScene,
    State,
    Tree,
    Events,
    Screenshot,
};

// What follows the command word.
enum class Shape {
    Nothing,
    Seconds,   // one number >= 0
    Count,     // one whole number >= 0
    Point,     // two numbers
    Finger,    // two numbers and, optionally, a touch id (a whole number >= 0)
    Text,      // the rest of the line, not empty (image names and file names may hold spaces)
    Word,      // one word
    Words,     // any number of words, none included
    HostCall,  // a callback name and, for ScaleMyView, its text
    Variable,  // a game variable and a number
    Setting,   // a key and true, false or a number
};

struct CommandSpec {
    std::string_view word;
    Op op;
    Shape shape;
    std::string_view arguments;  // as the help shows them
    std::string_view meaning;
};

// One row per command, in the order of Op.
// clang-format off
inline constexpr std::array kCommands{
//              word            op               shape            arguments      what it does
    CommandSpec{"wait",         Op::Wait,        Shape::Seconds,  "S",           "advance S seconds of game time, in frames of 1/60 s"},
    CommandSpec{"frames",       Op::Frames,      Shape::Count,    "N",           "advance N frames"},
    CommandSpec{"tap",          Op::Tap,         Shape::Point,    "X Y",         "touch down, one frame, touch up, one frame"},
    CommandSpec{"down",         Op::Down,        Shape::Finger,   "X Y [ID]",    "touch ID (0 when not given) goes down; no frame; fingers are told apart by id"},
    CommandSpec{"move",         Op::Move,        Shape::Finger,   "X Y [ID]",    "touch ID moves; no frame"},
    CommandSpec{"up",           Op::Up,          Shape::Finger,   "X Y [ID]",    "touch ID goes up; no frame"},
    CommandSpec{"cancel",       Op::Cancel,      Shape::Nothing,  "",            "every touch still down is cancelled, as on a focus loss"},
    CommandSpec{"tap-image",    Op::TapImage,    Shape::Text,     "NAME",        "tap the middle of the topmost visible node on the screen showing image NAME"},
    CommandSpec{"back",         Op::Back,        Shape::Nothing,  "",            "the device's back key"},
    CommandSpec{"host",         Op::Host,        Shape::HostCall, "NAME [TEXT]", "a native callback of the host's:"},
    CommandSpec{"pause",        Op::Pause,       Shape::Nothing,  "",            "the application enters the background"},
    CommandSpec{"resume",       Op::Resume,      Shape::Nothing,  "",            "the application comes back to the foreground"},
    CommandSpec{"surface",      Op::Surface,     Shape::Nothing,  "",            "the start entry again, as when the rendering surface is made again"},
    CommandSpec{"set",          Op::Set,         Shape::Variable, "NAME VALUE",  "a game variable:"},
    CommandSpec{"setting",      Op::Setting,     Shape::Setting,  "KEY VALUE",   "a settings-store key as the host writes it: true, false or a number"},
    CommandSpec{"expect-scene", Op::ExpectScene, Shape::Word,     "CLASS",       "fail unless the running scene's layer is of class CLASS"},
    CommandSpec{"state",        Op::State,       Shape::Nothing,  "",            "print the game variables, settings and what the scene shows as one JSON line"},
    CommandSpec{"tree",         Op::Tree,        Shape::Words,    "[IMAGE...]",  "print the node tree as one JSON line; with images, only the nodes showing them, flat"},
    CommandSpec{"events",       Op::Events,      Shape::Nothing,  "",            "print the events since the last `events` as one JSON line (the latest 50000 or so; a first {\"kind\":\"dropped\"} counts the rest)"},
    CommandSpec{"screenshot",   Op::Screenshot,  Shape::Text,     "FILE",        "write the current frame as a 1024 x 768 PNG"},
};
// clang-format on

using SettingValue = std::variant<bool, int, float>;

struct Command {
    Op op = Op::Wait;
    int line = 0;
    double number = 0;                // wait: seconds; frames: count; set: the value
    engine::Vec2 point;               // tap, down, move, up
    int touchId = 0;                  // down, move, up: which finger
    std::string name;                 // image, host callback, variable, setting key, class or file
    std::vector<std::string> images;  // tree: only the nodes showing these
    std::optional<std::string> argument;  // the host callback's argument
    SettingValue setting;                 // setting: the value
};

struct ParseError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ParseError> error;  // the first line that does not parse
};

ParsedScript parseScript(std::string_view text);

// The word that names the command in a script ("tap-image").
std::string_view commandWord(Op op);

// The table of commands as `tumblekin --help` prints it, one command a line.
std::string commandHelp();

// The script line that parses back to the command (its line number aside), for commands whose
// texts hold no '#' and no line break.
std::string commandLine(const Command& command);

}  // namespace tumblekin::script
