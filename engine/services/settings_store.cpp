/*
 * Reads typed settings from a text file into a map at construction, serves gets and sets from that
 * map, and writes it back only at flush. Loading is all or nothing: the text is read under a size
 * limit and parsed line by line, and the first bad line has the whole file renamed aside and the
 * map left empty. Flushing goes the other way, through format, a temporary file and a rename. Both
 * directions rely on escaping, which keeps raw tabs and newlines free to act as separators.
 */
#include "engine/services/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/decimal_text.h"
#include "engine/events.h"
#include "engine/services/log.h"

// The file holds one value a line: a type letter, the key and the value, separated by tabs:
//   b<TAB>Ad_Gravity_Bottom<TAB>false
//   i<TAB>count<TAB>42
//   f<TAB>Scale_Ratio<TAB>0.9
//   s<TAB>name<TAB>two\tfields
// Keys and values escape backslash, tab, newline and carriage return as \\, \t, \n and \r.

namespace engine {

namespace {

// Works in one pass, so a backslash it inserts is not escaped again. The backslash itself needs
// escaping too: the two characters \t in a value become \\t, which unescape reads back as a
// backslash and a plain t, not as a tab.
std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Accepts only what escape can produce: a backslash at the very end or before an unknown letter
// gives nullopt, which parseLine turns into a bad key or a bad value.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so the loop's own step then passes the
        // pair. In \\n the second backslash is used up here and the n stays a letter.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The type letter picks the variant alternative, and so which getter will find the value later.
// Booleans must be spelled exactly true or false: 1, True, or true followed by a carriage return
// all fail.
std::optional<SettingsStore::Value> parseValue(char type, std::string_view text) {
    switch (type) {
        case 'b':
            if (text == "true")
                return SettingsStore::Value{true};
            if (text == "false")
                return SettingsStore::Value{false};
            return std::nullopt;
        case 'i':
            if (auto v = parseInt(text))
                return SettingsStore::Value{*v};
            return std::nullopt;
        case 'f':
            if (auto v = parseFloat(text))
                return SettingsStore::Value{*v};
            return std::nullopt;
        case 's':
            if (auto v = unescape(text))
                return SettingsStore::Value{std::move(*v)};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// One line as key and value; nullopt with the reason when it is not one.
std::optional<std::pair<std::string, SettingsStore::Value>> parseLine(std::string_view line,
                                                                      std::string& reason) {
    // With i, tab, count, tab, 42 the tabs are at 1 and 7, so the key is the 5 characters from 2
    // and the value starts at 8.
    std::size_t firstTab = line.find('\t');
    std::size_t secondTab =
        firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
    // A third raw tab is refused because tabs inside keys and strings are written escaped. An
    // empty line, having no tab, ends here too.
    if (secondTab == std::string_view::npos ||
        line.find('\t', secondTab + 1) != std::string_view::npos) {
        reason = "not three tab-separated fields";
        return std::nullopt;
    }
    std::string_view type = line.substr(0, firstTab);
    // The size test comes first so that type[0] is not read from an empty field.
    if (type.size() != 1 || std::string_view("bifs").find(type[0]) == std::string_view::npos) {
        reason = "unknown type '" + std::string(type) + "'";
        return std::nullopt;
    }
    auto key = unescape(line.substr(firstTab + 1, secondTab - firstTab - 1));
    if (!key) {
        reason = "bad key";
        return std::nullopt;
    }
    auto value = parseValue(type[0], line.substr(secondTab + 1));
    if (!value) {
        reason = "bad value for '" + *key + "'";
        return std::nullopt;
    }
    return std::make_pair(std::move(*key), std::move(*value));
}

std::string formatLine(const std::string& key, const SettingsStore::Value& value) {
    struct Format {
        std::string operator()(bool v) const { return v ? "b\t\ttrue" : "b\t\tfalse"; }
        std::string operator()(int v) const { return "i\t\t" + std::to_string(v); }
        std::string operator()(float v) const { return "f\t\t" + formatFloat(v); }
        std::string operator()(const std::string& v) const { return "s\t\t" + escape(v); }
    };
    // The visitor leaves an empty key field between two tabs. The letter and first tab take
    // positions 0 and 1, so position 2 is the key's place for every type: i, tab, tab, 42 with the
    // key count becomes i, tab, count, tab, 42.
    std::string line = std::visit(Format{}, value);
    return line.insert(2, escape(key)) + "\n";
}

// Widens int to 64 bits and float to double. Both are exact, so a float 0.9 is recorded as about
// 0.89999998.
EventValue eventValue(const SettingsStore::Value& value) {
    struct ToEvent {
        EventValue operator()(bool v) const { return v; }
        EventValue operator()(int v) const { return std::int64_t{v}; }
        EventValue operator()(float v) const { return double{v}; }
        EventValue operator()(const std::string& v) const { return v; }
    };
    return std::visit(ToEvent{}, value);
}

// Writes all of `text` to a new file and forces it to the disk; false with errno set on failure.
bool writeDurably(const std::filesystem::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // One write may take only part of the text, so each round continues after the bytes already
    // written. A call interrupted by a signal is simply repeated.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // close may overwrite errno, which flush still needs for its log line.
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Has to succeed before flush renames the file; otherwise a crash could leave the real name on
    // contents that never reached the disk.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    // close can still report a write error, so its result counts as well.
    return ::close(fd) == 0;
}

// So the rename itself survives a crash.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failures are
    // ignored because the new file is already in place by now.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// T is deduced from the fallback, and only a value held as exactly that type is returned. Nothing
// is converted: 42 stored by setInt gives getFloat its fallback.
template <class T>
T valueOr(const std::map<std::string, SettingsStore::Value>& values, const std::string& key,
          T fallback) {
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    if (const T* v = std::get_if<T>(&found->second))
        return *v;
    return fallback;  // stored under another type
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    return valueOr(values_, key, fallback);
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(values_, key, fallback);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value);
}
void SettingsStore::setInt(const std::string& key, int value) {
    set(key, value);
}
void SettingsStore::setFloat(const std::string& key, float value) {
    set(key, value);
}
void SettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

// Changes memory only; the file stays as it was until flush. The event is recorded first because
// the value is moved from afterwards. Setting an existing key may also change its type.
void SettingsStore::set(const std::string& key, Value value) {
    recordEvent("setting", {{"key", key}, {"value", eventValue(value)}});
    values_[key] = std::move(value);
}

// Empty text gives an empty map, which differs from nullopt, the sign of a bad line. Values read
// before a bad line are dropped with it.
std::optional<SettingsStore::Values> SettingsStore::parse(std::string_view text, BadLine* bad) {
    Values values;
    int lineNumber = 0;
    while (!text.empty()) {
        // Without a newline, end is npos and the rest of the text is the last line. A final
        // newline leaves nothing behind it, so it does not count as an extra empty line.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        std::string reason;
        auto entry = parseLine(line, reason);
        if (!entry) {
            if (bad != nullptr)
                *bad = BadLine{lineNumber, std::move(reason)};
            return std::nullopt;
        }
        // A key that occurs twice keeps its last value.
        values[entry->first] = std::move(entry->second);
    }
    return values;
}

// The map is ordered by key, so equal maps give identical text whatever the order of the sets.
std::string SettingsStore::format(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += formatLine(key, value);
    return text;
}

// The old file is untouched until the rename, so a failure before it costs only the temporary
// file. The values stay in memory either way, and a later flush can try again.
bool SettingsStore::flush() {
    std::string text = format(values_);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    if (!writeDurably(temporary, text)) {
        warn("settings: cannot write '%s': %s", temporary.c_str(), std::strerror(errno));
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        warn("settings: cannot replace '%s': %s", file_.c_str(), ec.message().c_str());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    syncFolder(file_.parent_path());
    // Reached only after the rename succeeded, so the observer does not see text that failed to
    // become the file.
    if (flushObserver_)
        flushObserver_(text);
    return true;
}

namespace {

// The file's text, or why it is not a settings file. Opened without waiting (a named pipe in its
// place would otherwise hold start-up for ever), then read only when it is a regular file of at
// most kMaxFileBytes; its end is never trusted to come (a link to /dev/zero).
struct FileText {
    std::string text;
    std::string notSettings;  // empty when `text` is the file's
    bool unreadable = false;  // it could not be opened or read at all
};

// At most one of notSettings and unreadable is set. The first makes load move the file away, the
// second makes it leave the file where it is.
FileText readSettingsFile(const std::filesystem::path& file, std::size_t limit) {
    FileText read;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.unreadable = true;
        return read;
    }
    struct stat info {};
    // The check is made on the open descriptor, not the path, so it describes the very file that
    // is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.notSettings = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        read.notSettings = std::to_string(info.st_size) + " bytes, more than the " +
                           std::to_string(limit) + " bytes a settings file may have";
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            // Text read before the error stays in the result, so callers must look at unreadable
            // before using it.
            if (n < 0)
                read.unreadable = true;
            if (n <= 0)
                break;
            read.text.append(buffer, static_cast<std::size_t>(n));
            // The size from fstat may be out of date, so the limit is applied again after each
            // block; the text passes it by at most one 4096-byte buffer. Exactly limit bytes are
            // still accepted.
            if (read.text.size() > limit) {  // it grew while being read
                read.notSettings =
                    "more than the " + std::to_string(limit) + " bytes a settings file may have";
                break;
            }
        }
    }
    ::close(fd);
    return read;
}

}  // namespace

// Clears the map first, so each early return below leaves the store with no values and the getters
// giving their fallbacks.
void SettingsStore::load() {
    values_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;  // first run: nothing stored yet
    FileText read = readSettingsFile(file_, kMaxFileBytes);
    if (!read.notSettings.empty()) {
        setAsideCorruptFile(read.notSettings);
        return;
    }
    // A read error says nothing about the contents, so the file is not renamed as corrupt.
    if (read.unreadable) {
        warn("settings: cannot read '%s'; starting from defaults", file_.c_str());
        return;
    }

    BadLine bad;
    auto loaded = parse(read.text, &bad);
    if (!loaded) {
        setAsideCorruptFile("line " + std::to_string(bad.number) + ": " + bad.reason);
        return;
    }
    values_ = std::move(*loaded);
}

// Moving the file away matters because the next flush would otherwise replace it and its contents
// would be lost. A failed rename only changes the log line.
void SettingsStore::setAsideCorruptFile(const std::string& why) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    std::string kept = ec ? "it could not be set aside: " + ec.message()
                          : "the file is kept as '" + aside.string() + "'";
    warn("settings: '%s' is corrupt (%s); starting from defaults, %s", file_.c_str(), why.c_str(),
         kept.c_str());
}

}  // namespace engine
