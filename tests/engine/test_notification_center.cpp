// Named notifications reach the observers registered for that name, until they are removed,
// even when an observer changes the list while a notification is being delivered.

#include <gtest/gtest.h>

#include "engine/services/notification_center.h"

namespace {

// Registers callbacks under a name and an owner, posts names and counts which callbacks ran.
// Removal goes by owner, and the owners here are just addresses of local ints that serve as
// identities. The second test changes the list from inside a callback, while a post is still going
// through it.
TEST(NotificationCenter, DeliversByNameUntilTheOwnerIsRemoved) {
    engine::NotificationCenter center;
    int foreground = 0, other = 0;
    int ownerA = 0, ownerB = 0;
    center.addObserver(&ownerA, "event_come_to_foreground", [&] { ++foreground; });
    center.addObserver(&ownerB, "something_else", [&] { ++other; });
    center.post("event_come_to_foreground");
    center.post("event_come_to_foreground");
    EXPECT_EQ(foreground, 2);
    EXPECT_EQ(other, 0);
    center.removeObserver(&ownerA);
    center.post("event_come_to_foreground");
    EXPECT_EQ(foreground, 2);
    // Posts are counted whether or not anyone listens: the third came after the only observer was
    // gone.
    EXPECT_EQ(center.postedCount("event_come_to_foreground"), 3);
    EXPECT_EQ(center.postedCount("never"), 0);
}

TEST(NotificationCenter, AnObserverRemovedDuringDeliveryIsNotCalled) {
    engine::NotificationCenter center;
    int first = 0, second = 0;
    std::vector<std::string> calls;
    // Runs first, as it was registered first, and removes the second observer before its turn
    // comes. The callback it adds under the same name must not run in this post either, which
    // leaves "first" as the only entry.
    center.addObserver(&first, "tick", [&] {
        calls.push_back("first");
        center.removeObserver(&second);
        center.addObserver(&first, "tick", [&] { calls.push_back("added"); });
    });
    center.addObserver(&second, "tick", [&] { calls.push_back("second"); });
    center.post("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "added ones wait for the next post";
}

}  // namespace
