#pragma once
// The headless runner's script: one command a line, '#' starts a comment, blank lines are
// skipped. Parsing checks every line before anything runs: an unknown command, a wrong number
// of arguments or a non-number is an error with its line number, never skipped.
//
// clang-format off
//   wait S                 advance S seconds of game time, in frames of 1/60 s
//   frames N               advance N frames
//   tap X Y                touch down, one frame, touch up, one frame (design points, origin
//                          bottom left)
//   down X Y [ID]          one phase of touch ID (0 when not given), no frame; several fingers
//   move X Y [ID]          are told apart by their ids
//   up X Y [ID]
//   cancel                 every touch still down is cancelled, as on a focus loss
//   tap-image NAME         tap the centre of the topmost visible node showing image NAME
//   back                   the device's back key
//   host NAME [ARG]        a native callback: ScaleMyView TEXT, isAdColonyAdAvailable,
//                          AdColonyVideoShown, saveShareCallback
//   pause | resume         the application enters the background / comes back
//   surface                the start entry again, as when the rendering surface is made again
//   set NAME VALUE         a game variable: health_value, energy_value, selection_view,
//                          Sound_Check
//   setting KEY VALUE      a settings-store key as the host writes it: true, false or a number
//   expect-scene CLASS     fail unless the running scene's layer is of class CLASS
//   state | events         print one JSON line
//   tree [IMAGE...]        print the node tree as one JSON line; with images, only the nodes
//                          showing them, as a flat list
//   screenshot FILE        write the current frame as a 1024 x 768 PNG
// clang-format on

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

}  // namespace tumblekin::script
