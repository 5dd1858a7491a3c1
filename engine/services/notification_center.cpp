/*
 * Delivers named notifications to registered callbacks, synchronously and in the order they were
 * added, and counts how often each name was posted.
 */
#include "engine/services/notification_center.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const void* owner, std::string name,
                                     std::function<void()> fn) {
    // Nothing checks for duplicates: an owner that registers twice for a name is called twice per
    // post.
    observers_.push_back({owner, std::move(name), std::move(fn)});
}

void NotificationCenter::removeObserver(const void* owner) {
    std::erase_if(observers_, [owner](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::post(const std::string& name) {
    // Counted before delivery, so an observer asking postedCount sees the current post included.
    // Names without observers are counted too.
    auto counted = std::find_if(posted_.begin(), posted_.end(),
                                [&name](const auto& entry) { return entry.first == name; });
    if (counted == posted_.end()) {
        posted_.emplace_back(name, 1);
    } else {
        ++counted->second;
    }
    // Observers may add or remove observers while they run: call copies of those listening now,
    // skipping any that an earlier one removed.
    std::vector<Observer> listening;
    for (const Observer& o : observers_) {
        if (o.name == name)
            listening.push_back(o);
    }
    for (const Observer& o : listening) {
        // The check is by owner and name, not by registration. An owner removed and added again
        // during this post still gets the old callback; the new one waits for the next post.
        bool stillListening =
            std::any_of(observers_.begin(), observers_.end(),
                        [&](const Observer& x) { return x.owner == o.owner && x.name == name; });
        if (stillListening)
            o.fn();
    }
}

int NotificationCenter::postedCount(const std::string& name) const {
    for (const auto& [posted, count] : posted_) {
        if (posted == name)
            return count;
    }
    return 0;
}

}  // namespace engine
