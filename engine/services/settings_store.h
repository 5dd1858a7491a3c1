#pragma once
// The key-value settings shared with the host: typed get/set and flush, kept in one file in
// the writable directory. Writes go to a temporary file that is then renamed over the old one,
// so a crash after a flush loses nothing. A missing or corrupt file reads as empty (the corrupt
// file is kept aside as "<name>.corrupt") with a log line; so does anything in the file's place
// that is not a regular file of at most kMaxFileBytes (a named pipe, a link to a device).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
  public:
    using Value = std::variant<bool, int, float, std::string>;
    // 1 MB: the game's settings are a few dozen short lines (under a kilobyte), so anything
    // larger is not a file the game wrote, and reading it would hold up the start.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    explicit SettingsStore(std::filesystem::path file);
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    // Writes every value to the file; false (and a log line) when the file cannot be written.
    bool flush();
    // Called with the file's new text after every flush that wrote it (a browser keeps a copy
    // in its local storage, where the next visit finds it).
    void setFlushObserver(std::function<void(const std::string& text)> observer) {
        flushObserver_ = std::move(observer);
    }
    const std::map<std::string, Value>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

    // The file's text as values; nullopt at the first line that is not a value, with its number
    // and what is wrong with it.
    using Values = std::map<std::string, Value>;
    struct BadLine {
        int number = 0;
        std::string reason;
    };
    static std::optional<Values> parse(std::string_view text, BadLine* bad = nullptr);
    // The text of a file holding the values, which parse() reads back the same.
    static std::string format(const Values& values);

  private:
    void set(const std::string& key, Value value);
    void load();
    void setAsideCorruptFile(const std::string& why);
    std::filesystem::path file_;
    Values values_;
    std::function<void(const std::string&)> flushObserver_;
};

}  // namespace engine
