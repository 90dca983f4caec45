#include "PlayTestSupport.h"

#include <gtest/gtest.h>

using namespace playtest;

namespace {

// A row of seven brains, none loaded: a brain left at x 0 takes no draw, so
// the fire of a row with one placed brain depends on that brain's draw alone.
class EnemyFire : public ::testing::Test {
  protected:
    Brain row[7];
    float ages[7] = {};

    void TearDown() override { platform::releaseClock(); }

    void place(int i, float px, float py) {
        row[i].load("brain.png");
        row[i].setPosition(px, py);
    }

    void setAges(float age) {
        for (float& entry : ages) {
            entry = age;
        }
    }

    static void clearStartTimes() {
        for (float& start : bulletTimeCreated) {
            start = 0;
        }
    }

    void fire() { Vantorix::BrainFire(row, ages, bulletTimeCreated); }
};

struct FireCase {
    int slot;
    int draw;  // what the slot's brain draws
    float age; // the slot's age when the call reads it
    bool fires;
};

const FireCase fireCases[] = {
    {2, 99, 20000.0f, false},  {2, 100, 20000.0f, true},  {2, 100, 15000.0f, false},
    {2, 100, 15000.1f, true},  {2, 100, 14999.0f, false}, {2, 1, 40000.0f, false},
    {0, 100, 20000.0f, true},  {0, 99, 20000.0f, false},  {4, 100, 15000.1f, true},
    {4, 100, 15000.0f, false}, {6, 100, 20000.0f, true},  {6, 99, 1e9f, false},
};

TEST_F(EnemyFire, OnlyADrawOf100PastAnAgeOf15000StartsAShot) {
    const int now = 30000;
    platform::setClock(now);
    for (const FireCase& c : fireCases) {
        SCOPED_TRACE(testing::Message()
                     << "slot " << c.slot << ", draw " << c.draw << ", age " << c.age);
        Brain fresh[7]; // only the slot's brain is placed
        fresh[c.slot].load("brain.png");
        fresh[c.slot].setPosition(180.f + 60 * c.slot, 160);
        clearStartTimes();
        setAges(c.age);
        const unsigned int state = stateBeforeShoot(c.draw);
        ASSERT_NE(state, 0u);
        platform::setRandState(state);

        Vantorix::BrainFire(fresh, ages, bulletTimeCreated);

        EXPECT_EQ(bulletTimeCreated[c.slot], c.fires ? now : 0);
        // The slot's age is measured afresh from its start time.
        EXPECT_EQ(ages[c.slot], c.fires ? 0 : now);
        for (int i = 0; i < 7; ++i) {
            if (i == c.slot) {
                continue;
            }
            EXPECT_EQ(bulletTimeCreated[i], 0) << "slot " << i;
            // Entries 0, 2, 4, 6 are rewritten; the odd ones are not touched.
            EXPECT_EQ(ages[i], i % 2 == 0 ? now : c.age) << "entry " << i;
        }
    }
}

TEST_F(EnemyFire, FirstShotLoadsTheShotPicture) {
    platform::setClock(20000);
    place(4, 420, 160);
    setAges(20000);
    platform::setRandState(stateBeforeShoot(99));
    fire();
    EXPECT_FALSE(Vantorix::_brain_projectile._isLoaded);
    platform::setRandState(stateBeforeShoot(100));
    fire();
    EXPECT_TRUE(Vantorix::_brain_projectile._isLoaded);
}

// The start times begin at 0, so an age is the time since the program started:
// nothing fires before 15 seconds, even on draws of 100.
TEST_F(EnemyFire, NoShotBeforeFifteenSeconds) {
    struct Step {
        int clock;
        int draw;
        bool fires;
    };
    const Step steps[] = {
        {1000, 100, false},  {14999, 100, false}, {15000, 100, false},
        {15000, 100, false}, {15001, 100, false}, // reads the 15000 measured by the call before
        {15001, 99, false},  {15001, 100, true},
    };
    place(2, 300, 160);
    setAges(3000);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "clock " << s.clock << ", draw " << s.draw);
        platform::setClock(s.clock);
        platform::setRandState(stateBeforeShoot(s.draw));
        fire();
        EXPECT_EQ(bulletTimeCreated[2], s.fires ? s.clock : 0);
    }
}

// The one shot sprite ends each call in the last slot's place, 0.1 pixel per
// millisecond of its age below brain 6, with the narrow box, or the wide box
// while the ship holds the torpedo power.
TEST_F(EnemyFire, ShotBoxIsWideOnlyUnderTorpedo) {
    struct BoxCase {
        bool torpedo;
        Box box;
    };
    // Brain 6 at (540, 160), the shot's age 1000 ms: the shot at (540, 260).
    const BoxCase cases[] = {
        {false, {510, 570, 240, 280}},
        {true, {530, 680, 240, 310}},
    };
    Vantorix::_brain_projectile.load("brain_Projectile1.png");
    place(2, 300, 160);
    place(4, 420, 160);
    place(6, 540, 160);
    platform::setClock(1000);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.torpedo ? "torpedo" : "no torpedo");
        Vantorix::_player1.torpedo = c.torpedo;
        fire();
        EXPECT_EQ(positionOf(Vantorix::_brain_projectile), sf::Vector2f(540, 260));
        EXPECT_EQ(eb, c.box.left);
        EXPECT_EQ(fb, c.box.right);
        EXPECT_EQ(gb, c.box.top);
        EXPECT_EQ(hb, c.box.bottom);
    }
}

// Slot 0 reads no brain position: its shot is kept out of sight, so a ship
// standing where a shot below brain 0 would fall is not hit.
TEST_F(EnemyFire, SlotZerosShotNeverReachesTheShip) {
    Vantorix::_brain_projectile.load("brain_Projectile1.png");
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(180, 260);
    place(0, 180, 160);
    platform::setClock(1000); // a shot below brain 0 would stand at (180, 260)
    fire();
    EXPECT_TRUE(_vantor.life);
    EXPECT_EQ(Vantorix::_score.GameScore, 0);
    EXPECT_EQ(positionOf(Vantorix::_brain_projectile).x, 900);
}

} // namespace
