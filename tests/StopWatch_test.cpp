/*
 * Checks the stopwatch against a clock the tests set by hand: platform::setClock fixes the current
 * time in milliseconds, and TearDown releases it after each test. The output of display() is read
 * back by redirecting standard output. modTime is checked on its own as it splits a total of
 * seconds into hours, minutes, seconds and hundredths. The tests pin the order of start, display,
 * stop and reset: stop keeps what the last display computed, and reset holds zero until start runs
 * again.
 */
#include "Platform.h"
#include "StopWatch.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

// What one display() writes to standard output.
std::string displayed(Stopwatch& stopwatch) {
    std::ostringstream captured;
    std::streambuf* const original = std::cout.rdbuf(captured.rdbuf());
    stopwatch.display();
    // The buffer is put back before returning, because captured is destroyed with this function
    // and cout would otherwise keep pointing at it.
    std::cout.rdbuf(original);
    return captured.str();
}

class StopwatchTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::releaseClock(); }
    Stopwatch stopwatch;
};

TEST_F(StopwatchTest, NewDisplaysZero) {
    EXPECT_EQ(stopwatch.status, Stopwatch::STOPPED);
    EXPECT_EQ(displayed(stopwatch), "0:0:0:0\n");
}

struct SplitCase {
    double total;
    int hour, minute, second, hundredth;
};

// 3725.5 s is 3600 + 120 + 5 + 0.5, giving 1 hour, 2 minutes, 5 seconds and 50 hundredths;
// iMilliSecond holds hundredths.
const SplitCase splitCases[] = {
    {3725.5, 1, 2, 5, 50},    {0.25, 0, 0, 0, 25},     {59.5, 0, 0, 59, 50},
    {3599.75, 0, 59, 59, 75}, {90061.5, 25, 1, 1, 50}, // hours are not wrapped at a day
};

TEST_F(StopwatchTest, ModTimeSplitsIntoHoursMinutesSecondsHundredths) {
    for (const SplitCase& c : splitCases) {
        SCOPED_TRACE(c.total);
        stopwatch.modTime(c.total);
        EXPECT_EQ(stopwatch.iHour, c.hour);
        EXPECT_EQ(stopwatch.iMinute, c.minute);
        EXPECT_EQ(stopwatch.iSecond, c.second);
        EXPECT_EQ(stopwatch.iMilliSecond, c.hundredth);
    }
}

TEST_F(StopwatchTest, DisplaysTheTimeSinceStart) {
    platform::setClock(1000);
    stopwatch.start();
    // 3725500 ms after the start is 3725.5 seconds.
    platform::setClock(1000 + 3725500);
    EXPECT_EQ(displayed(stopwatch), "1:2:5:50\n");
    EXPECT_DOUBLE_EQ(stopwatch.dTotalTime, 3725.5);
}

// Stopping freezes the total of the last display made while started.
TEST_F(StopwatchTest, StopKeepsTheLastTotal) {
    platform::setClock(2000);
    stopwatch.start();
    platform::setClock(2500);
    EXPECT_EQ(displayed(stopwatch), "0:0:0:50\n");
    platform::setClock(4000);
    stopwatch.stop();
    platform::setClock(9000);
    EXPECT_EQ(displayed(stopwatch), "0:0:0:50\n");
}

TEST_F(StopwatchTest, StopWithoutADisplayWhileStartedShowsZero) {
    platform::setClock(2000);
    stopwatch.start();
    platform::setClock(7000);
    stopwatch.stop();
    EXPECT_EQ(displayed(stopwatch), "0:0:0:0\n");
}

TEST_F(StopwatchTest, ResetShowsZeroUntilTheNextStart) {
    platform::setClock(1000);
    stopwatch.start();
    // 61 seconds after the start shows as 0:1:1:0.
    platform::setClock(62000);
    EXPECT_EQ(displayed(stopwatch), "0:1:1:0\n");

    stopwatch.reset();
    EXPECT_EQ(displayed(stopwatch), "0:0:0:0\n");
    platform::setClock(90000);
    EXPECT_EQ(displayed(stopwatch), "0:0:0:0\n");
    stopwatch.stop();
    EXPECT_EQ(displayed(stopwatch), "0:0:0:0\n");
    EXPECT_EQ(stopwatch.dTotalTime, 0.0);

    stopwatch.start();
    // The stopwatch was started at 90000, so 91250 is 1.25 s, shown as 1 second and 25 hundredths.
    platform::setClock(91250);
    EXPECT_EQ(displayed(stopwatch), "0:0:1:25\n");
}

} // namespace
