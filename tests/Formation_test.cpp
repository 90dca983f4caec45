#include "PlayTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace playtest;

namespace {

// Row 1 to 5 of the formation.
Brain* formationRow(int row) {
    Brain* const rows[5] = {_brain1, _brain2, _brain3, _brain4, _brain5};
    return rows[row - 1];
}

// Where brain i of a row (1 to 5) stands after its placement: rows 1, 3 and 5
// from x 180, rows 2 and 4 from x 240, 60 pixels apart, the rows 60 apart.
sf::Vector2f spot(int row, int i) {
    const float first = (row == 2 || row == 4) ? 240.f : 180.f;
    return {first + 60.f * i, 40.f + 60.f * (row - 1)};
}

void setShotBox(const Box& box) {
    leftBoundry = box.left;
    rightBoundry = box.right;
    topBoundry = box.top;
    bottomBoundry = box.bottom;
}

class Formation : public ::testing::Test {
  protected:
    void SetUp() override { platform::setClock(1000); }
    void TearDown() override { platform::releaseClock(); }
};

// The first frame: every brain at its spot, but for the two that fly and the
// swaying rows. In rows 2 and 4 each placed brain is followed by a sway of the
// whole row, the counter going up by one a call (0 to 6 in row 2, 7 to 13 in
// row 4), so brain i ends shifted right by every call from its own on.
TEST_F(Formation, FirstFrameStandsInFiveRows) {
    Vantorix::BrainArmy();
    for (int row = 1; row <= 5; ++row) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", brain " << i);
            sf::Vector2f expected = spot(row, i);
            if (row == 1 && i == 0) {
                expected = {184, 40}; // the arc's first point
            } else if (row == 3 && i == 4) {
                expected = {420, 100}; // diving: y is t / 10
            } else if (row == 2 || row == 4) {
                const int firstCount = row == 2 ? 0 : 7;
                for (int k = i; k < 7; ++k) {
                    expected.x += (firstCount + k) / 50.f;
                }
            }
            const sf::Vector2f actual = positionOf(formationRow(row)[i]);
            EXPECT_NEAR(actual.x, expected.x, 1e-3);
            EXPECT_EQ(actual.y, expected.y);
        }
    }
    // Before the first shot the shot box is (0, 0, 0, 0): nothing is destroyed.
    EXPECT_FALSE(hit);
    EXPECT_EQ(Vantorix::_score.GameScore, 0);
    Vantorix::endGameCheck();
    EXPECT_EQ(Vantorix::getKillCount(), 0);
}

// The sway counter counts calls: right by counter / 50 below 3000, no move at
// 3000, left above it; the call that finds 6001 resets it after the first
// brain, so the other six move by 0 and the counter ends at 1.
TEST_F(Formation, SwayFollowsTheCounter) {
    struct SwayCase {
        int counter; // the counter when the call begins
        float firstShift;
        float otherShift;
    };
    const SwayCase cases[] = {
        {0, 0, 0},         {1, 0.02f, 0.02f},        {1500, 30, 30},     {2999, 59.98f, 59.98f},
        {3000, 0, 0},      {3001, -60.02f, -60.02f}, {6000, -120, -120}, {6001, -120.02f, 0},
        {1, 0.02f, 0.02f}, // the counter was left at 1
    };
    Brain row[7];
    for (Brain& brain : row) {
        brain.load("brain.png");
    }
    Brain unloaded[7]; // advances the counter without moving anything
    int counter = 0;
    for (const SwayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter);
        for (; counter < c.counter; ++counter) {
            Vantorix::BrainMovement(unloaded);
        }
        for (int i = 0; i < 7; ++i) {
            row[i].setPosition(240.f + 60 * i, 100);
        }
        Vantorix::BrainMovement(row);
        counter = c.counter == 6001 ? 1 : c.counter + 1;
        for (int i = 0; i < 7; ++i) {
            const float shift = i == 0 ? c.firstShift : c.otherShift;
            EXPECT_NEAR(positionOf(row[i]).x, 240.f + 60 * i + shift, 1e-3) << "brain " << i;
            EXPECT_EQ(positionOf(row[i]).y, 100);
        }
    }
    for (const Brain& brain : unloaded) {
        EXPECT_EQ(positionOf(brain), sf::Vector2f(0, 0));
    }
}

// Row 1's first brain flies the arc, row 3's fifth brain dives, both on the
// process clock, seven steps a frame.
TEST_F(Formation, ArcAndDiveFollowTheClock) {
    struct Step {
        int clock;
        sf::Vector2f arc;  // row 1, brain 0
        sf::Vector2f dive; // row 3, brain 4
        int h;             // the arc's y as kept between frames
    };
    const Step steps[] = {
        {1000, {184, 40}, {420, 100}, 40},
        {5000, {184, 40}, {420, 500}, 40},
        {8009, {184, 40}, {420, 800}, 40},
        // Past the bottom: to y 2, then counted from the 8000th millisecond.
        {8010, {184, 40}, {420, 1}, 40},
        {9000, {184, 40}, {420, 100}, 40},
        {9400, {184, 40}, {420, 140}, 40},
        {9600, {184, 40}, {420, 160}, 40},
        {12000, {184, 40}, {420, 160}, 40},
        {19999, {184, 40}, {420, 160}, 40},
        // From 20000 ms each step adds 1 to the arc's y.
        {20000, {196, 47}, {420, 160}, 47},
        {20000, {209, 54}, {420, 160}, 54},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "clock " << s.clock);
        platform::setClock(s.clock);
        Vantorix::BrainArmy();
        EXPECT_EQ(positionOf(_brain1[0]), s.arc);
        EXPECT_EQ(positionOf(_brain3[4]), s.dive);
        EXPECT_EQ(h, s.h);
    }
}

// Once the arc's brain is hit it is parked, and no further arc step runs.
TEST_F(Formation, HitArcBrainStopsTheArc) {
    platform::setClock(20000);
    // The first arc step of the frame puts the brain at (184, 41).
    setShotBox({180, 190, 35, 45});
    Vantorix::BrainArmy();
    EXPECT_TRUE(_vantor.hit1[0]);
    EXPECT_EQ(positionOf(_brain1[0]), sf::Vector2f(900, 900));
    EXPECT_EQ(h, 41);
    Vantorix::BrainArmy();
    EXPECT_EQ(h, 41);
    EXPECT_EQ(positionOf(_brain1[0]), sf::Vector2f(900, 900));
}

// A brain is hit only strictly inside the shot box; a border is outside.
TEST_F(Formation, ShotDestroysOnlyStrictlyInside) {
    // Row 1's brain 3 stands at (360, 40).
    const Box borders[] = {
        {360, 370, 30, 50},
        {350, 360, 30, 50},
        {350, 370, 40, 50},
        {350, 370, 30, 40},
    };
    for (const Box& box : borders) {
        SCOPED_TRACE(testing::Message()
                     << box.left << ", " << box.right << ", " << box.top << ", " << box.bottom);
        setShotBox(box);
        Vantorix::BrainArmy();
        EXPECT_FALSE(hit);
        EXPECT_FALSE(_vantor.hit1[3]);
        EXPECT_EQ(Vantorix::_score.GameScore, 0);
    }

    setShotBox({359.9f, 360.1f, 39.9f, 40.1f});
    Vantorix::BrainArmy();
    EXPECT_TRUE(hit);
    EXPECT_TRUE(_vantor.hit1[3]);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
    Vantorix::endGameCheck();
    EXPECT_EQ(Vantorix::getKillCount(), 1);

    // Parked at (900, 900), it is still tested: a box holding that point sets
    // hit again but scores nothing.
    hit = false;
    setShotBox({890, 910, 890, 910});
    Vantorix::BrainArmy();
    EXPECT_TRUE(hit);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
    Vantorix::endGameCheck();
    EXPECT_EQ(Vantorix::getKillCount(), 1);
}

// One tall box holds a brain of each row: row 1 parks its hit brain at once,
// rows 2 to 5 from the next frame on (rows 2 and 4 keep swaying it).
TEST_F(Formation, RowOneParksAtOnceTheOthersFromTheNextFrame) {
    // Brain 3 of rows 1, 3 and 5 at x 360; brain 2 of rows 2 and 4 a little
    // right of 360 when tested.
    setShotBox({350, 370, 30, 290});
    Vantorix::BrainArmy();
    EXPECT_EQ(Vantorix::_score.GameScore, 500);
    EXPECT_TRUE(_vantor.hit1[3]);
    EXPECT_TRUE(_vantor.hit2[2]);
    EXPECT_TRUE(_vantor.hit3[3]);
    EXPECT_TRUE(_vantor.hit4[2]);
    EXPECT_TRUE(_vantor.hit5[3]);
    EXPECT_EQ(positionOf(_brain1[3]), sf::Vector2f(900, 900));
    EXPECT_EQ(positionOf(_brain3[3]), spot(3, 3));
    EXPECT_EQ(positionOf(_brain5[3]), spot(5, 3));
    EXPECT_EQ(positionOf(_brain2[2]).y, 100);
    EXPECT_EQ(positionOf(_brain4[2]).y, 220);

    setShotBox({});
    Vantorix::BrainArmy();
    EXPECT_EQ(positionOf(_brain1[3]), sf::Vector2f(900, 900));
    EXPECT_EQ(positionOf(_brain3[3]), sf::Vector2f(900, 900));
    EXPECT_EQ(positionOf(_brain5[3]), sf::Vector2f(900, 900));
    for (const Brain* swayed : {&_brain2[2], &_brain4[2]}) {
        EXPECT_EQ(positionOf(*swayed).y, 900);
        EXPECT_GE(positionOf(*swayed).x, 900);
    }
    EXPECT_EQ(Vantorix::_score.GameScore, 500);
    Vantorix::endGameCheck();
    EXPECT_EQ(Vantorix::getKillCount(), 5);
}

// The crash test at the end of the frame sees a hit brain of rows 2 to 5
// where it stood; row 1's is already parked.
struct CrashCase {
    const char* name;
    Box shotBox;         // holds brain 3 of the row
    sf::Vector2f shipAt; // inside that brain's crash box
    bool shipLost;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class HitBrainCrash : public Formation, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(HitBrainCrash, IsTestedWhereItStoodOnlyInRowsTwoToFive) {
    const CrashCase& c = GetParam();
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(c.shipAt.x, c.shipAt.y);
    setShotBox(c.shotBox);
    Vantorix::BrainArmy();
    EXPECT_TRUE(hit);
    EXPECT_EQ(_vantor.life, !c.shipLost);
    EXPECT_EQ(Vantorix::getGameOver(), c.shipLost);
}

const CrashCase crashCases[] = {
    {"Row1", {350, 370, 30, 50}, {365, 50}, false},
    {"Row3", {350, 370, 150, 170}, {365, 170}, true},
    {"Row5", {350, 370, 270, 290}, {365, 290}, true},
};

// CTest names each case after its PrintTo.
INSTANTIATE_TEST_SUITE_P(Formation, HitBrainCrash, ::testing::ValuesIn(crashCases));

} // namespace
