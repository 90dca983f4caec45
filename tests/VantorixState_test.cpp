/*
 * Checks the game controller's process-wide start state and its state names. GameState values map
 * to the integers 0 to 5 and to the names getState returns. IsExiting is true only for Exiting.
 * Run returns at once unless the state is Uninitialized. The shared globals, the controller
 * instance and its static objects start at fixed values with nothing loaded. Each test leaves the
 * state where the next one reads it, so StartsUninitialized has to run before any test that calls
 * setState.
 */
#include "Brain.h"
#include "Vantorix.h"

#include <gtest/gtest.h>

#include <iterator>

#include <unistd.h>

// The controller's shared start values.
extern int x, y, a, b, e, f, h, z;
extern float _elapsedTimeSinceCreated;
extern bool hit, power;
extern Vantorix _vantor;
extern Brain* _brain1;
extern Brain* _brain2;
extern Brain* _brain3;
extern Brain* _brain4;
extern Brain* _brain5;

namespace {

// One row per enumerator: the integer it must cast to, the name getState must give and whether
// IsExiting must then be true.
struct StateCase {
    Vantorix::GameState state;
    int value;
    const char* name;
    bool exiting;
};

const StateCase stateCases[] = {
    {Vantorix::Uninitialized, 0, "Uninitialized", false},
    {Vantorix::ShowingSplash, 1, "ShowingSplash", false},
    {Vantorix::Paused, 2, "Paused", false},
    {Vantorix::ShowingMenu, 3, "ShowingMenu", false},
    {Vantorix::Playing, 4, "Playing", false},
    {Vantorix::Exiting, 5, "Exiting", true},
};

TEST(GameState, StartsUninitialized) {
    EXPECT_EQ(Vantorix::getState(), "Uninitialized");
    EXPECT_FALSE(Vantorix::IsExiting());
}

TEST(GameState, NamesAndExiting) {
    // From the last state back, so each set changes the state.
    for (auto it = std::rbegin(stateCases); it != std::rend(stateCases); ++it) {
        SCOPED_TRACE(it->name);
        EXPECT_EQ(static_cast<int>(it->state), it->value);
        Vantorix::setState(it->state);
        EXPECT_EQ(Vantorix::getState(), it->name);
        EXPECT_EQ(Vantorix::IsExiting(), it->exiting);
    }
}

// Run works only once, from Uninitialized: in any other state it returns at
// once, opens no window and leaves the state alone.
TEST(Run, ReturnsAtOnceUnlessUninitialized) {
    // Without the cancel at the end, SIGALRM ends the process after 20 seconds, so a Run that
    // blocks fails the whole run instead of hanging it.
    alarm(20); // a Run that started the game would wait for the user
    for (const StateCase& c : stateCases) {
        if (c.state == Vantorix::Uninitialized) {
            continue;
        }
        SCOPED_TRACE(c.name);
        Vantorix::setState(c.state);
        Vantorix::Run();
        EXPECT_FALSE(Vantorix::_mainWindow.isOpen());
        EXPECT_EQ(Vantorix::getState(), c.name);
        // The ship staying unloaded shows that Run loaded no pictures either.
        EXPECT_FALSE(Vantorix::_player1._isLoaded);
    }
    alarm(0);
}

TEST(StartValues, ShipShotAndFormation) {
    EXPECT_EQ(x, 355);
    EXPECT_EQ(y, 600);
    EXPECT_EQ(a, 355);
    EXPECT_EQ(b, 600);
    EXPECT_EQ(e, 180);
    EXPECT_EQ(f, 40);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(z, 0);
    // 2001 is exactly representable as a float, so the exact comparison holds.
    EXPECT_EQ(_elapsedTimeSinceCreated, 2001.0f);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(power);
}

TEST(StartValues, ControllerInstance) {
    EXPECT_EQ(_vantor.GameScore, 0);
    EXPECT_EQ(_vantor.killCount, 0);
    EXPECT_TRUE(_vantor.life);
    // Five rows of seven hit flags, one row per brain row.
    const bool* rows[] = {_vantor.hit1, _vantor.hit2, _vantor.hit3, _vantor.hit4, _vantor.hit5};
    for (const bool* row : rows) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_FALSE(row[i]);
        }
    }
    EXPECT_FALSE(Vantorix::getWin());
    EXPECT_FALSE(Vantorix::getGameOver());
    EXPECT_EQ(Vantorix::getKillCount(), 0);
    EXPECT_EQ(Vantorix::_score.GameScore, 0);
}

TEST(StartValues, StaticObjectsAreNotLoaded) {
    EXPECT_FALSE(Vantorix::_mainWindow.isOpen());
    EXPECT_FALSE(Vantorix::_player1._isLoaded);
    EXPECT_FALSE(Vantorix::_player1.virus);
    EXPECT_FALSE(Vantorix::_brain_projectile._isLoaded);
}

TEST(StartValues, FiveRowsOfSevenUnloadedBrains) {
    Brain* const rows[] = {_brain1, _brain2, _brain3, _brain4, _brain5};
    for (int row = 0; row < 5; ++row) {
        // Stops this test on a null row before it is indexed.
        ASSERT_NE(rows[row], nullptr);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << row + 1 << " brain " << i);
            EXPECT_FALSE(rows[row][i]._isLoaded);
            EXPECT_EQ(rows[row][i]._sprite.getPosition(), sf::Vector2f(0, 0));
        }
    }
}

} // namespace
