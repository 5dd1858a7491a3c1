/*
 * Turns the manifest's text into a list of entries and a list of error messages. parseManifest
 * walks the text line by line, takes the first line that is neither blank nor a comment as the
 * header, and hands each later one to parseEntry, which splits it at the tabs and checks each
 * column. A bad line adds an error and is dropped, and reading goes on, so callers must look at
 * errors before relying on entries. The remaining functions translate kinds to and from their
 * names and split a hint at its first comma.
 */
#include "manifest.h"

#include <array>
#include <charconv>
#include <map>

namespace tumblekin {
namespace {

// Biggest picture a placeholder may have; anything larger is a typo in the manifest.
constexpr int kMaxImageSide = 4096;

struct KindRow {
    AssetKind kind;
    std::string_view name;
};

// Serves both directions, kindName and kindFromName. A new AssetKind needs a row here and a larger
// array size, or its name is not recognised.
constexpr std::array<KindRow, 5> kKinds{{
    {AssetKind::Image, "image"},
    {AssetKind::Sound, "sound"},
    {AssetKind::Music, "music"},
    {AssetKind::Particle, "particle"},
    {AssetKind::Font, "font"},
}};

// Keeps empty columns, which is how a sound row can leave width and height blank: "a", tab, tab,
// "b" gives "a", "" and "b". The views point into the line and hold only as long as its text does.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // On the last column tab is npos, so the length is larger than what remains and substr
        // cuts it to the end of the line.
        columns.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return columns;
        }
        start = tab + 1;
    }
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so the end is checked too: "64"
    // passes and "64px" does not. Empty text and numbers too big for an int come back as errors.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > kMaxImageSide) {
        return std::nullopt;
    }
    return value;
}

// The name is later joined to the output folder, so a separator or ".." could place the file
// outside it.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::string lineError(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// Reads one entry line; returns the error text when the line is bad.
std::optional<std::string> parseEntry(std::string_view text, int line, ManifestEntry& entry) {
    const std::vector<std::string_view> columns = splitTabs(text);
    if (columns.size() != 5) {
        return "expected 5 tab-separated columns (name, kind, width, height, hint), found " +
               std::to_string(columns.size());
    }
    entry.line = line;
    entry.name = std::string(columns[0]);
    if (!isPlainFileName(entry.name)) {
        return "'" + entry.name + "' is not a plain file name";
    }
    const std::optional<AssetKind> kind = kindFromName(columns[1]);
    if (!kind) {
        return "unknown kind '" + std::string(columns[1]) +
               "' (expected image, sound, music, particle or font)";
    }
    entry.kind = *kind;
    if (entry.kind == AssetKind::Image) {
        const std::optional<int> width = parseSide(columns[2]);
        const std::optional<int> height = parseSide(columns[3]);
        if (!width || !height) {
            return "image " + entry.name + " needs a width and a height from 1 to " +
                   std::to_string(kMaxImageSide);
        }
        entry.width = *width;
        entry.height = *height;
    } else if (!columns[2].empty() || !columns[3].empty()) {
        // Other kinds must leave both columns empty but still keep their tabs, or the count of
        // five fails first.
        return entry.name + ": width and height are for images only";
    }
    entry.hint = std::string(columns[4]);
    if (entry.hint.empty()) {
        return entry.name + " has no hint";
    }
    return std::nullopt;
}

// "# Title screen" reads "Title screen".
std::string_view trimmedComment(std::string_view line) {
    // Strips any mix of leading '#' and blanks, so "## Yoga" also reads "Yoga", and a bare "#"
    // gives an empty heading that ends the section.
    while (!line.empty() && (line.front() == '#' || line.front() == ' ')) {
        line.remove_prefix(1);
    }
    return line;
}

}  // namespace

// Scans the entries in order. The pointer is into the entries vector, so adding to or moving
// entries can invalidate it.
const ManifestEntry* Manifest::find(std::string_view name) const {
    for (const ManifestEntry& entry : entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

Manifest parseManifest(std::string_view text) {
    Manifest manifest;
    // Maps each accepted name to its line, for the message about duplicates.
    std::map<std::string, int, std::less<>> firstLineOf;
    bool headerSeen = false;
    std::string section;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // A last line without a newline runs to the end of the text. After a final newline the
            // loop stops, so no extra line is counted.
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blanks and comments are skipped, so the numbers match those in an editor.
        ++lineNumber;
        // Accepts files with Windows line ends, whose '\r' would otherwise end up in the hint or
        // spoil the header comparison.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == '#') {
            // Comments above the header describe the file and do not become a section.
            if (headerSeen) {
                section = std::string(trimmedComment(line));
            }
            continue;
        }
        if (!headerSeen) {
            // Set even when the header is wrong, so the line is reported once and the rows below
            // are still checked.
            headerSeen = true;
            if (line != kManifestHeader) {
                manifest.errors.push_back(
                    lineError(lineNumber,
                              "the header must read: name, kind, width, height, hint "
                              "(tab-separated)"));
            }
            continue;
        }
        ManifestEntry entry;
        entry.section = section;
        if (const auto error = parseEntry(line, lineNumber, entry)) {
            manifest.errors.push_back(lineError(lineNumber, *error));
            continue;
        }
        // Runs only for lines that parsed, so a bad line does not claim its name. With three
        // copies of a name, both later ones refer to the first line.
        const auto [seen, inserted] = firstLineOf.try_emplace(entry.name, lineNumber);
        if (!inserted) {
            manifest.errors.push_back(
                lineError(lineNumber, entry.name + " is listed twice (first on line " +
                                          std::to_string(seen->second) + ")"));
            continue;
        }
        manifest.entries.push_back(std::move(entry));
    }
    if (!headerSeen) {
        manifest.errors.push_back("the manifest is empty: no header line");
    }
    return manifest;
}

std::string_view kindName(AssetKind kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return row.name;
        }
    }
    // Reached only for a value that has no row in the table.
    return "unknown";
}

// The match is exact, so "Image" or "image " is not a kind.
std::optional<AssetKind> kindFromName(std::string_view name) {
    for (const KindRow& row : kKinds) {
        if (row.name == name) {
            return row.kind;
        }
    }
    return std::nullopt;
}

// Without a comma, find gives npos and the whole hint is the style. The view points into the
// entry, which must outlive it.
std::string_view hintStyle(const ManifestEntry& entry) {
    const std::string_view hint = entry.hint;
    return hint.substr(0, hint.find(','));
}

// Only the first comma splits, so "fruit, red, round" gives "red, round". A hint without a comma
// has an empty detail.
std::string_view hintDetail(const ManifestEntry& entry) {
    const std::string_view hint = entry.hint;
    const std::size_t comma = hint.find(',');
    if (comma == std::string_view::npos) {
        return {};
    }
    std::string_view detail = hint.substr(comma + 1);
    while (!detail.empty() && detail.front() == ' ') {
        detail.remove_prefix(1);
    }
    return detail;
}

}  // namespace tumblekin
