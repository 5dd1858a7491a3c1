// What a long run says of its progress on a terminal.

#include <gtest/gtest.h>

#include <sstream>

#include "desktop/progress_line.h"

namespace {

using tumblekin::desktop::progressText;

TEST(ProgressText, SaysHowFarHowFastAndHowLongToGo) {
    struct Case {
        long done, total;
        double seconds;
        const char* text;
    };
    // Before any time has passed there is no rate to state, and once all is done there is no time
    // left to state. In between, 45000 events in 36.6 s make about 1230 a second, so the other
    // 55000 take about 45 s; 99990 events at 10 a second take 9999 s, shown in hours and minutes
    // without the odd 39 s.
    const Case cases[] = {
        {0, 100000, 0, "monkey: 0 of 100000 events (0 %)"},
        {45000, 100000, 36.6,
         "monkey: 45000 of 100000 events (45 %), 1230 a second, about 45 s left"},
        {1000, 1000000, 1,
         "monkey: 1000 of 1000000 events (0 %), 1000 a second, about 16 min 39 s left"},
        {10, 100000, 1, "monkey: 10 of 100000 events (0 %), 10 a second, about 2 h 46 min left"},
        {500, 500, 2, "monkey: 500 of 500 events (100 %), 250 a second"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressText("monkey", "events", c.done, c.total, c.seconds), c.text);
}

TEST(ProgressLine, WritesNothingWhereThereIsNoTerminal) {
    std::ostringstream log;
    {
        // The inner block destroys the object before the log is read, so text written by its
        // destructor would fail the test too.
        tumblekin::desktop::ProgressLine progress("monkey", "events", 10, log, false);
        for (long i = 0; i < 10; ++i)
            progress.update(i);
    }
    EXPECT_EQ(log.str(), "");
}

}  // namespace
