#include "Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The generator is never seeded: a fresh process draws these first.
TEST(PlatformRand, FirstDrawsOfAProcess) {
    EXPECT_EQ(platform::rand(), 41);
    EXPECT_EQ(platform::rand(), 18467);
    EXPECT_EQ(platform::rand(), 6334);
    EXPECT_EQ(platform::rand(), 26500);
}

struct RandCase {
    unsigned int state;
    int draws[3];
};

// State 1 is the start state; 0 and the largest state show the update is taken
// modulo 2^32 and only bits 16 to 30 are returned.
const RandCase randCases[] = {
    {1u, {41, 18467, 6334}},
    {0u, {38, 7719, 21238}},
    {0xFFFFFFFFu, {35, 29739, 3374}},
};

TEST(PlatformRand, SetRandStateRestartsTheSequence) {
    for (const RandCase& c : randCases) {
        SCOPED_TRACE(c.state);
        platform::rand();
        platform::setRandState(c.state);
        for (int expected : c.draws) {
            EXPECT_EQ(platform::rand(), expected);
        }
    }
}

TEST(PlatformRand, StaysWithinRange) {
    platform::setRandState(12345u);
    for (int i = 0; i < 10000; ++i) {
        const int value = platform::rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST(PlatformClock, PinnedUntilReleased) {
    platform::setClock(123456);
    EXPECT_EQ(platform::clock(), 123456);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(platform::clock(), 123456);

    platform::setClock(0);
    EXPECT_EQ(platform::clock(), 0);

    // Released, it reads the time since the process started again, which in a
    // test is far below the pinned value.
    platform::setClock(100000000);
    platform::releaseClock();
    EXPECT_GE(platform::clock(), 0);
    EXPECT_LT(platform::clock(), 100000000);
}

// Milliseconds of real time, not processor time: a sleep counts.
TEST(PlatformClock, CountsMillisecondsOfRealTime) {
    const int before = platform::clock();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int elapsed = platform::clock() - before;
    EXPECT_GE(elapsed, 200);
    EXPECT_LT(elapsed, 5000);
}

} // namespace
