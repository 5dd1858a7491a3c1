#pragma once
// A command line read against a table of options, one row an option: its flag, what follows it,
// what it does (the help's line) and how its value is read. The desktop program and the page
// read theirs this way; each decides what a problem costs (the program stops, the page goes on).

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tumblekin::hostkit {

template <class Options>
struct OptionRow {
    std::string_view flag;
    std::string_view value;  // as the help shows it ("N", "DIR"); empty for a switch
    std::string_view meaning;
    // Reads the value (empty for a switch) into the options: why it cannot, or "" when it can.
    std::string (*read)(Options& options, const std::string& value);
};

// Readers for the common rows: the value as it stands (a text, a path), a switch turned on, and
// a reader of a part of the options (a base class that the hosts' options share).
template <class Options, auto member>
std::string storeValue(Options& options, const std::string& value) {
    options.*member = value;
    return "";
}
template <class Options, auto member>
std::string turnOn(Options& options, const std::string&) {
    options.*member = true;
    return "";
}
template <class Options, auto read>
std::string readPart(Options& options, const std::string& value) {
    return read(options, value);
}

struct OptionProblem {
    std::string option;
    std::optional<std::string> value;  // what followed it ("" when nothing); none when unknown
    std::string why;                   // "unknown option", "needs a value", "'x' is not ..."
};

// Reads every option of `args` into `options`; what it cannot read is left out and returned,
// in order. An unknown option takes no value with it.
template <class Options>
std::vector<OptionProblem> readOptions(std::span<const OptionRow<Options>> rows,
                                       const std::vector<std::string>& args, Options& options) {
    std::vector<OptionProblem> problems;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&flag](const OptionRow<Options>& r) { return r.flag == flag; });
        if (row == rows.end()) {
            problems.push_back({flag, std::nullopt, "unknown option"});
        } else if (row->value.empty()) {
            row->read(options, "");
        } else if (i + 1 == args.size()) {
            problems.push_back({flag, "", "needs a value"});
        } else if (std::string why = row->read(options, args[++i]); !why.empty()) {
            problems.push_back({flag, args[i], std::move(why)});
        }
    }
    return problems;
}

// One line a row, the flags and their values in a column: "  --seed N      the random ...".
template <class Options>
std::string optionHelp(std::span<const OptionRow<Options>> rows) {
    auto usage = [](const OptionRow<Options>& row) {
        return std::string(row.flag) + (row.value.empty() ? "" : " ") + std::string(row.value);
    };
    std::size_t width = 0;
    for (const OptionRow<Options>& row : rows)
        width = std::max(width, usage(row).size());
    std::string help;
    for (const OptionRow<Options>& row : rows) {
        std::string line = usage(row);
        line.resize(width, ' ');
        help.append("  ").append(line).append("  ").append(row.meaning).append("\n");
    }
    return help;
}

}  // namespace tumblekin::hostkit
