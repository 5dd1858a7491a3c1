#pragma once
// The one stream of what the game did that a player or the host could notice: sounds, music,
// host calls, settings writes, log lines, scene switches, message boxes. Tests and the headless
// runner read it; nothing in the game reads it back.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;

struct Event {
    double time = 0;  // game time in seconds
    std::string kind;
    std::vector<std::pair<std::string, EventValue>> fields;

    const EventValue* field(std::string_view key) const;
    // The field as text ("" when absent or not a string).
    std::string text(std::string_view key) const;
};

class EventLog {
  public:
    // Every event reaches the observer; the log itself keeps only the latest `limit` or so (up to
    // twice that between clean-ups) for its readers, so a game left running for hours does not
    // grow without bound. 0 keeps none. The older ones let go are counted (dropped()).
    static constexpr std::size_t kKeepAll = static_cast<std::size_t>(-1);
    void setLimit(std::size_t limit);
    void record(std::string kind, std::vector<std::pair<std::string, EventValue>> fields = {});
    const std::vector<Event>& all() const { return events_; }
    // Hands over everything kept so far and forgets it, with how many were let go before them.
    std::vector<Event> take(std::size_t* dropped = nullptr);
    void clear() {
        events_.clear();
        dropped_ = 0;
    }
    // Events recorded since the last take() or clear() that the limit let go.
    std::size_t dropped() const { return dropped_; }
    // Events of one kind, in order.
    std::vector<Event> ofKind(std::string_view kind) const;
    // The game clock that stamps events.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Called for every event as it is recorded (the desktop program prints host calls).
    void setObserver(std::function<void(const Event&)> observer) {
        observer_ = std::move(observer);
    }

  private:
    void dropOldest();
    void keepLatest(std::size_t count);
    std::vector<Event> events_;
    std::size_t dropped_ = 0;
    std::size_t limit_ = kKeepAll;
    std::function<double()> clock_;
    std::function<void(const Event&)> observer_;
};

// Records into the current engine's stream; does nothing when no engine is running (services
// made before or outside an engine).
void recordEvent(std::string kind, std::vector<std::pair<std::string, EventValue>> fields = {});

}  // namespace engine
