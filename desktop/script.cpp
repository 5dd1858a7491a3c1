/*
 * Turns script text into a list of Commands, and Commands back into script lines; the rows of
 * kCommands steer both directions and the help. parseScript cuts each line into words, looks up
 * the row whose word comes first and passes the rest to fillArguments, which switches on the row's
 * Shape. The argument readers throw Failure on bad input, and parseScript catches it at the line
 * it belongs to, so none leaves this code. Lookups by Op index the table directly, which the
 * static_assert allows. The string views point into the line being parsed; what a Command keeps is
 * copied into strings.
 */
#include "desktop/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "Classes/shell/game_variables.h"
#include "Classes/shell/host_callbacks.h"
#include "engine/decimal_text.h"

namespace tumblekin::script {

namespace {

// Row i must hold the Op whose value is i, since commandWord and commandLine index the table by
// Op. Screenshot has to stay the last Op, because the row count is compared with its value plus
// one: 19 + 1 = 20 rows.
constexpr bool rowsFollowOp() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (static_cast<std::size_t>(kCommands[i].op) != i)
            return false;
    }
    return kCommands.size() == static_cast<std::size_t>(Op::Screenshot) + 1;
}
static_assert(rowsFollowOp(), "one row per command, in the order of Op");

// The runner counts frames in an int.
constexpr int kMaxFrames = std::numeric_limits<int>::max();

// Carries the text meant for the user but no line number; parseScript adds that when it catches
// one.
struct Failure {
    std::string reason;
};

// An empty or blank view gives an empty view. The blanks include '\r', so a script with CRLF line
// ends parses the same; '\n' is absent because getline has already cut there.
std::string_view trim(std::string_view s) {
    const char* space = " \t\r\f\v";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A run of blanks counts as one separator, so no empty word comes out. The words are views into s,
// which must outlive them.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (true) {
        i = s.find_first_not_of(" \t\r\f\v", i);
        if (i == std::string_view::npos)
            break;
        std::size_t end = s.find_first_of(" \t\r\f\v", i);
        out.push_back(s.substr(i, end == std::string_view::npos ? end : end - i));
        if (end == std::string_view::npos)
            break;
        i = end;
    }
    return out;
}

// The text after the first `skip` words.
std::string_view restAfter(std::string_view line, std::size_t skip) {
    // Blanks inside the rest stay as written, which joining the words again would lose: "tap-image
    // big  ball.png" with skip 1 gives "big  ball.png" with both spaces. A line with no more than
    // `skip` words gives an empty view.
    std::string_view rest = trim(line);
    for (std::size_t i = 0; i < skip; ++i) {
        std::size_t end = rest.find_first_of(" \t\r\f\v");
        rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    }
    return rest;
}

// Infinities and NaN are refused too, so later range checks can rely on a finite value; a NaN
// would pass both "below 0" and "above the limit" tests.
double number(std::string_view word) {
    std::optional<double> value = engine::parseDouble(word);
    if (!value || !std::isfinite(*value))
        throw Failure{"'" + std::string(word) + "' is not a number"};
    return *value;
}

// A number kept as a float (points, game variables, settings): one too large for a float is
// refused rather than becoming infinite.
float floatNumber(std::string_view word) {
    // The range is tested on the double, before the cast, because converting a double beyond
    // float's range is undefined. 3.4e38 passes, 1e39 is refused.
    double value = number(word);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw Failure{"'" + std::string(word) + "' is too large"};
    return static_cast<float>(value);
}

long wholeNumber(std::string_view word) {
    std::optional<long> value = engine::parseWhole<long>(word);
    if (!value)
        throw Failure{"'" + std::string(word) + "' is not a whole number"};
    return *value;
}

// A whole number kept as an int (game variables, settings).
int intNumber(std::string_view word) {
    long value = wholeNumber(word);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw Failure{"'" + std::string(word) + "' is too large"};
    return static_cast<int>(value);
}

// `what` completes the sentence that starts with the command word: "tap takes two numbers, X and
// Y, got 1 argument".
void expectCount(const CommandSpec& spec, const std::vector<std::string_view>& args,
                 std::size_t count, std::string_view what) {
    if (args.size() != count) {
        throw Failure{std::string(spec.word) + " takes " + std::string(what) + ", got " +
                      std::to_string(args.size()) + " argument" + (args.size() == 1 ? "" : "s")};
    }
}

// The spelling picks the type: 3 becomes an int, 3.0 and 3e0 become floats.
SettingValue settingValue(std::string_view word) {
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    try {
        if (word.find_first_of(".eE") == std::string_view::npos) {
            return intNumber(word);
        }
        return floatNumber(word);
    } catch (const Failure&) {
        // Replaces the reader's own reason, which would not mention true and false. A number too
        // large for its type gets this message as well.
        throw Failure{"'" + std::string(word) + "' is not true, false or a number"};
    }
}

// args holds the words after the command word, and line the whole line without its comment; shapes
// whose text may hold blanks take it from line. The argument count is checked before an argument
// is read, so the indexing stays within args.
void fillArguments(const CommandSpec& spec, std::string_view line,
                   const std::vector<std::string_view>& args, Command& c) {
    switch (spec.shape) {
        case Shape::Nothing:
            expectCount(spec, args, 0, "no arguments");
            break;
        case Shape::Seconds:
            expectCount(spec, args, 1, "one number of seconds");
            c.number = number(args[0]);
            if (c.number < 0)
                throw Failure{"wait takes a time of 0 s or more"};
            // The limit is 2147483647 / 60.0, about 35791394.1 s; the message shows the whole
            // part, 35791394.
            if (c.number > kMaxFrames / 60.0) {
                throw Failure{"wait takes at most " + std::to_string(kMaxFrames / 60) +
                              " s, as many frames as the runner counts"};
            }
            break;
        case Shape::Count:
            expectCount(spec, args, 1, "one number of frames");
            // A double holds every int exactly, so an accepted count turns back into the same int
            // in the runner.
            c.number = static_cast<double>(wholeNumber(args[0]));
            if (c.number < 0)
                throw Failure{"frames takes a count of 0 or more"};
            if (c.number > kMaxFrames)
                throw Failure{"frames takes at most " + std::to_string(kMaxFrames) + " frames"};
            break;
        case Shape::Point:
            expectCount(spec, args, 2, "two numbers, X and Y");
            c.point = {floatNumber(args[0]), floatNumber(args[1])};
            break;
        case Shape::Finger:
            // Three arguments pass; other counts are held against two, so that the message can
            // mention the optional id. Without a third argument touchId keeps its default, 0.
            if (args.size() != 3)
                expectCount(spec, args, 2, "two numbers, X and Y, and optionally a touch id");
            c.point = {floatNumber(args[0]), floatNumber(args[1])};
            if (args.size() == 3) {
                long id = wholeNumber(args[2]);
                if (id < 0 || id > 1000)
                    throw Failure{"a touch id is a whole number from 0 to 1000"};
                c.touchId = static_cast<int>(id);
            }
            break;
        case Shape::Text:
            if (args.empty())
                throw Failure{std::string(spec.word) + " takes a name"};
            // A name may hold blanks but no '#', since the comment was cut off before the line got
            // here.
            c.name = std::string(restAfter(line, 1));
            break;
        case Shape::Word:
            expectCount(spec, args, 1, "one class name");
            c.name = std::string(args[0]);
            break;
        case Shape::Words:
            for (std::string_view word : args)
                c.images.emplace_back(word);
            break;
        case Shape::HostCall: {
            if (args.empty())
                throw Failure{"host takes the name of a native callback"};
            c.name = std::string(args[0]);
            const HostCallback* found = findHostCallback(args[0]);
            if (found == nullptr)
                throw Failure{"unknown native callback '" + c.name + "'"};
            // More than two words are fine for a callback with a text: everything after its name
            // is one argument. Only a missing text is an error.
            if (found->takesText && args.size() < 2)
                throw Failure{c.name + " takes a text"};
            if (!found->takesText && args.size() > 1)
                throw Failure{c.name + " takes no argument"};
            if (found->takesText)
                c.argument = std::string(restAfter(line, 2));
            break;
        }
        case Shape::Variable: {
            expectCount(spec, args, 2, "a game variable and a value");
            c.name = std::string(args[0]);
            const GameVariable* found = findGameVariable(args[0]);
            if (found == nullptr)
                throw Failure{"unknown game variable '" + c.name + "'"};
            if (!found->scriptSets)
                throw Failure{"the game variable '" + c.name + "' is not one a script sets"};
            // A whole variable's value must read as an int. Others pass through float, so 0.1 is
            // kept as the nearest float, about 0.1000000015, widened to double.
            c.number = found->whole() ? static_cast<double>(intNumber(args[1]))
                                      : static_cast<double>(floatNumber(args[1]));
            break;
        }
        case Shape::Setting:
            expectCount(spec, args, 2, "a key and a value");
            c.name = std::string(args[0]);
            c.setting = settingValue(args[1]);
            break;
    }
}

}  // namespace

std::string_view commandWord(Op op) {
    return kCommands[static_cast<std::size_t>(op)].word;
}

namespace {

// The names a command's help lists after its meaning: the host's callbacks, the game variables.
std::string namesFor(Shape shape) {
    std::string names;
    // The first name follows the meaning after a blank, the others after a comma, which is why the
    // meanings of `host` and `set` end in a colon. Other shapes add no names.
    auto add = [&names](std::string_view name, std::string_view suffix = "") {
        names.append(names.empty() ? " " : ", ").append(name).append(suffix);
    };
    if (shape == Shape::HostCall) {
        for (const HostCallback& callback : kHostCallbacks)
            add(callback.name, callback.takesText ? " TEXT" : "");
    }
    if (shape == Shape::Variable) {
        for (const GameVariable& variable : kGameVariables) {
            if (variable.scriptSets)
                add(variable.name);
        }
    }
    return names;
}

}  // namespace

std::string commandHelp() {
    // A first pass finds the widest usage so that the meanings line up in one column. It is
    // `expect-scene CLASS`: 12 + 1 + 5 = 18 characters.
    std::size_t width = 0;
    for (const CommandSpec& c : kCommands)
        width = std::max(width, c.word.size() + 1 + c.arguments.size());
    std::string help;
    for (const CommandSpec& c : kCommands) {
        std::string usage(c.word);
        if (!c.arguments.empty())
            usage.append(" ").append(c.arguments);
        // This pads and never cuts, as width covers the longest word, blank and arguments
        // together.
        usage.resize(width, ' ');
        help.append("  ").append(usage).append("  ").append(c.meaning);
        help.append(namesFor(c.shape)).append("\n");
    }
    return help;
}

namespace {

// The shortest text that reads back as the same number.
template <class T>
std::string shortest(T value) {
    char digits[64];
    // The shortest form of a double fits well within 64 characters, so the error code is not read.
    // to_chars writes no terminating zero, hence the string is built from the end pointer.
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

std::string settingText(const SettingValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    // 2.0f comes out as "2" and becomes "2.0", while 1e10f is "1e+10" and stays so. The 'n' in the
    // set below keeps ".0" off "inf" and "nan".
    std::string text = shortest(std::get<float>(value));
    // A float that prints as a whole number would read back as an int.
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

}  // namespace

// The mirror of fillArguments: for each Shape it writes the fields in the order that function
// reads them, so a change to one switch needs the same change in the other. It does not check the
// fields.
std::string commandLine(const Command& c) {
    const CommandSpec& spec = kCommands[static_cast<std::size_t>(c.op)];
    std::string line(spec.word);
    auto add = [&line](const std::string& part) { line += " " + part; };
    switch (spec.shape) {
        case Shape::Nothing:
            break;
        case Shape::Seconds:
            add(shortest(c.number));
            break;
        case Shape::Count:
            // Written as a whole number because to_chars may choose "1e+05" for 100000, and a
            // count is read by wholeNumber.
            add(std::to_string(static_cast<long>(c.number)));
            break;
        case Shape::Point:
        case Shape::Finger:
            add(shortest(c.point.x));
            add(shortest(c.point.y));
            // Touch id 0 is the default when parsing, so it is left out.
            if (spec.shape == Shape::Finger && c.touchId != 0)
                add(std::to_string(c.touchId));
            break;
        case Shape::Text:
        case Shape::Word:
            add(c.name);
            break;
        case Shape::Words:
            for (const std::string& image : c.images)
                add(image);
            break;
        case Shape::HostCall:
            add(c.name);
            if (c.argument)
                add(*c.argument);
            break;
        case Shape::Variable:
            add(c.name);
            add(shortest(c.number));
            break;
        case Shape::Setting:
            add(c.name);
            add(settingText(c.setting));
            break;
    }
    return line;
}

// Parsing stops at the first bad line, but the commands before it stay in the result. A caller
// must therefore look at `error` before running any of them.
ParsedScript parseScript(std::string_view text) {
    ParsedScript parsed;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Blank and comment lines count too, so the number matches the line in the user's editor.
        ++lineNumber;
        // line and parts are views into raw, which the next getline overwrites; nothing kept past
        // this turn of the loop may point into them.
        std::string_view line = raw;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> parts = words(line);
        if (parts.empty())
            continue;
        auto spec = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const CommandSpec& s) { return s.word == parts[0]; });
        if (spec == kCommands.end()) {
            parsed.error =
                ParseError{lineNumber, "unknown command '" + std::string(parts[0]) + "'"};
            return parsed;
        }
        Command command;
        command.op = spec->op;
        command.line = lineNumber;
        try {
            // parts is not empty here, so a lone command word gives an empty argument list.
            fillArguments(*spec, line, {parts.begin() + 1, parts.end()}, command);
        } catch (const Failure& failure) {
            parsed.error = ParseError{lineNumber, failure.reason};
            return parsed;
        }
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

}  // namespace tumblekin::script
