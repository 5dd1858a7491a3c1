/*
 * Stamps each event with the game clock, stores it and shows it to the observer, while trimming
 * the store to a limit. Trimming happens in record() and setLimit(), and both count what they let
 * go, so dropped_ plus the stored events add up to all recorded since the last take() or clear().
 */
#include "engine/events.h"

#include "engine/engine.h"

namespace engine {

const EventValue* Event::field(std::string_view key) const {
    for (const auto& [name, value] : fields) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

std::string Event::text(std::string_view key) const {
    const EventValue* value = field(key);
    if (value == nullptr)
        return "";
    if (const auto* s = std::get_if<std::string>(value))
        return *s;
    return "";
}

void EventLog::setLimit(std::size_t limit) {
    limit_ = limit;
    if (events_.size() > limit_)
        keepLatest(limit_);
}

// `count` must not exceed the number stored, or the unsigned subtraction wraps; both callers check
// this first.
void EventLog::keepLatest(std::size_t count) {
    const std::size_t gone = events_.size() - count;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(gone));
    dropped_ += gone;
}

void EventLog::record(std::string kind, std::vector<std::pair<std::string, EventValue>> fields) {
    Event event;
    event.time = clock_ ? clock_() : 0.0;
    event.kind = std::move(kind);
    event.fields = std::move(fields);
    if (limit_ == 0) {
        ++dropped_;
        if (observer_)
            observer_(event);
        return;
    }
    events_.push_back(std::move(event));
    // Trimming before the observer runs leaves back() valid: the limit is at least 1 here, so the
    // newest event remains.
    dropOldest();
    if (observer_) {
        // A copy: the observer may record events of its own, which can move the vector.
        Event seen = events_.back();
        observer_(seen);
    }
}

void EventLog::dropOldest() {
    // Dropped in blocks of `limit` at a time, so keeping the latest costs nothing per event.
    if (limit_ == kKeepAll || events_.size() < 2 * limit_)
        return;
    // With a limit of 3 the log grows to 5; the next event brings it to 6 and cuts it to 3, adding
    // 3 to dropped_.
    keepLatest(limit_);
}

std::vector<Event> EventLog::take(std::size_t* dropped) {
    if (dropped != nullptr)
        *dropped = dropped_;
    dropped_ = 0;
    std::vector<Event> taken;
    taken.swap(events_);
    return taken;
}

std::vector<Event> EventLog::ofKind(std::string_view kind) const {
    std::vector<Event> matching;
    for (const Event& event : events_) {
        if (event.kind == kind)
            matching.push_back(event);
    }
    return matching;
}

void recordEvent(std::string kind, std::vector<std::pair<std::string, EventValue>> fields) {
    if (!hasCurrent())
        return;
    current().events().record(std::move(kind), std::move(fields));
}

}  // namespace engine
