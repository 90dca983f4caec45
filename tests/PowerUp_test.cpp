/*
 * Checks the power-up unit's logic without a window: four flags held in the shared _player1
 * record, Select, which draws one power at random, and WrapAround, which moves the ship's x. The
 * getters read those shared flags, so every PowerUp object reports the same state, and the tests
 * clear the flags themselves between cases. Select is driven by reseeding the platform generator
 * and taking draws beforehand, so both the power chosen and the number of draws it took can be
 * checked.
 */
#include "PlayTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The four power flags of the power-up unit, in the order of the draw.
struct Flags {
    bool wrapAround, shield, torpedo, virus;
    bool operator==(const Flags& other) const {
        return wrapAround == other.wrapAround && shield == other.shield &&
               torpedo == other.torpedo && virus == other.virus;
    }
};

Flags heldFlags() {
    return {_player1.wrapAround, _player1.shield, _player1.torpedo, _player1.virus};
}

// Flags persist in _player1 from one case to the next, so each case that needs a known starting
// state clears all four first.
void clearFlags() {
    _player1.wrapAround = _player1.shield = _player1.torpedo = _player1.virus = false;
}

TEST(PowerUpGetters, FollowTheUnitsFlags) {
    PowerUp powerUp;
    EXPECT_FALSE(powerUp.getWrapAround());
    EXPECT_FALSE(powerUp.getShield());
    EXPECT_FALSE(powerUp.getTorpedo());
    EXPECT_FALSE(powerUp.getVirus());

    // Each getter reads its own flag, whichever object it is called on.
    _player1.shield = true;
    // A fresh object already sees the shield set on _player1, which shows the flag is not held per
    // object.
    PowerUp other;
    EXPECT_TRUE(other.getShield());
    EXPECT_FALSE(other.getWrapAround());
    EXPECT_FALSE(other.getTorpedo());
    EXPECT_FALSE(other.getVirus());
    clearFlags();
    _player1.torpedo = true;
    EXPECT_TRUE(powerUp.getTorpedo());
    EXPECT_FALSE(powerUp.getShield());
    clearFlags();
    _player1.virus = true;
    EXPECT_TRUE(powerUp.getVirus());
    clearFlags();
    _player1.wrapAround = true;
    EXPECT_TRUE(powerUp.getWrapAround());
    EXPECT_FALSE(powerUp.getVirus());
}

// The generator's draws from its start: 41, 18467, 6334, 26500, 19169, whose
// remainders by 4 are 1, 3, 2, 0.
struct SelectCase {
    int drawsBefore; // draws taken from the start before Select
    const char* name;
    Flags flags;
    int nextDraw; // the draw that follows Select's
};

// With drawsBefore 2, Select takes 6334, whose remainder 2 names Shock Therapy and sets torpedo,
// so the next draw read afterwards must be 26500.
const SelectCase selectCases[] = {
    {0, "Shield", {false, true, false, false}, 18467},
    {1, "Virus", {false, false, false, true}, 6334},
    {2, "Shock Therapy", {false, false, true, false}, 26500},
    {3, "Wrap Around", {true, false, false, false}, 19169},
};

TEST(PowerUpSelect, EachDrawGrantsItsPowerWithOneDraw) {
    for (const SelectCase& c : selectCases) {
        SCOPED_TRACE(c.name);
        clearFlags();
        // Seed 1 restarts the sequence, so drawsBefore counts from its first value, 41.
        platform::setRandState(1);
        for (int i = 0; i < c.drawsBefore; ++i) {
            platform::rand();
        }
        std::string power;
        PowerUp::Select(power);
        EXPECT_EQ(power, c.name);
        EXPECT_TRUE(heldFlags() == c.flags);

        // Exactly one draw was taken.
        EXPECT_EQ(platform::rand(), c.nextDraw);
    }
}

// Once a power is held, Select changes nothing and draws nothing, whatever the
// string holds.
TEST(PowerUpSelect, SecondCallLeavesStringAndFlags) {
    platform::setRandState(1);
    std::string first;
    PowerUp::Select(first);
    ASSERT_EQ(first, "Shield");

    for (const SelectCase& held : selectCases) {
        clearFlags();
        _player1.wrapAround = held.flags.wrapAround;
        _player1.shield = held.flags.shield;
        _player1.torpedo = held.flags.torpedo;
        _player1.virus = held.flags.virus;
        for (const char* passed : {"", "Virus", "Shield"}) {
            SCOPED_TRACE(testing::Message() << held.name << " held, \"" << passed << "\" passed");
            // Reseeding before each call makes 41 the next draw, so reading 41 afterwards proves
            // Select took no draw.
            platform::setRandState(1);
            std::string power = passed;
            PowerUp::Select(power);
            EXPECT_EQ(power, passed);
            EXPECT_TRUE(heldFlags() == held.flags);
            EXPECT_EQ(platform::rand(), 41); // no draw was taken
        }
    }
}

struct WrapCase {
    Vantorix::Direction dir;
    int from;
    int to;
};

// Left and right move x by 20 inside the field, while the edge rows fix where a wrap lands: 695
// and 715 both go right to -65, and 15 goes left to 775. Up and down leave x unchanged, even at
// -65 or 775.
const WrapCase wrapCases[] = {
    {Vantorix::RIGHT, 355, 375}, {Vantorix::LEFT, 355, 335},  {Vantorix::RIGHT, 675, 695},
    {Vantorix::RIGHT, 695, -65}, {Vantorix::RIGHT, 715, -65}, {Vantorix::LEFT, 15, 775},
    {Vantorix::LEFT, -65, 715},  {Vantorix::RIGHT, 775, -5},  {Vantorix::LEFT, 35, 15},
    {Vantorix::UP, 355, 355},    {Vantorix::DOWN, 355, 355},  {Vantorix::UP, -65, -65},
    {Vantorix::DOWN, 775, 775},
};

TEST(PowerUpWrapAround, StepsAndWrapsAtTheEdges) {
    for (const WrapCase& c : wrapCases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " from " << c.from);
        int shipX = c.from;
        // WrapAround updates x through its reference argument, so the result is read back from
        // shipX.
        PowerUp::WrapAround(c.dir, shipX);
        EXPECT_EQ(shipX, c.to);
    }
}

} // namespace
