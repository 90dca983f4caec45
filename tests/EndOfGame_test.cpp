#include "PlayTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace playtest;

namespace {

const sf::Color gameOverRed(255, 0, 0);
const sf::Color winYellow(255, 255, 0);
// Where the two big texts stand: "Game Over" at (200, 300), "You Win!!!" at
// (180, 300), 80 pixels high.
const sf::IntRect bigTextArea(150, 280, 650, 160);

class EndOfGame : public ::testing::Test {
  protected:
    void SetUp() override {
        openWindow();
        clearWindow();
    }
    void TearDown() override { platform::releaseClock(); }

    // A row whose brains stand far from the ship, each loaded.
    static void spreadRow(Brain* row) {
        for (int i = 0; i < 7; ++i) {
            row[i].load("brain.png");
            row[i].setPosition(60.f + 100 * i, 100);
        }
    }

    // The ship as the window would show it now, alone on black.
    static sf::Image shipAlone() {
        clearWindow();
        Vantorix::_player1.draw(Vantorix::_mainWindow);
        sf::Image image = grab();
        clearWindow();
        return image;
    }
};

// A shot that slot 2 started is drawn below brain 2 of every row that fires
// from slot 2, at the shot's age.
TEST_F(EndOfGame, ShotIsDrawnBelowTheSlotsBrainOfEachRow) {
    Brain rowA[7];
    Brain rowB[7];
    rowA[2].load("brain.png");
    rowA[2].setPosition(240, 160);
    for (int i = 0; i < 7; i += 2) {
        rowB[i].load("brain.png");
        rowB[i].setPosition(180.f + 60 * i, 40);
    }
    float ages[7] = {20000, 20000, 20000, 20000, 20000, 20000, 20000};
    platform::setClock(20000);
    platform::setRandState(stateBeforeShoot(100));
    Vantorix::BrainFire(rowA, ages, bulletTimeCreated);
    ASSERT_EQ(bulletTimeCreated[2], 20000);

    // One second later: the shot stands 100 pixels below each row's brain 2;
    // the other slots never fired, so their shots are 2100 pixels down.
    const sf::Image expected = picturesAt({
        {"brain_Projectile1.png", 240, 260},
        {"brain_Projectile1.png", 300, 140},
    });
    platform::setClock(21000);
    for (Brain* row : {rowA, rowB}) {
        for (float& age : ages) {
            age = 3000; // too young to start another shot
        }
        Vantorix::BrainFire(row, ages, bulletTimeCreated);
    }
    EXPECT_EQ(differingPixels(grab(), expected), 0);
}

enum class Tester { Crash, BrainFire };

struct HitCase {
    const char* name;
    Tester test;
    bool shield;
    bool shipLoaded;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class ShipHit : public EndOfGame, public ::testing::WithParamInterface<HitCase> {};

// The ship at (355, 600) stands strictly inside brain 3's box, or inside the
// box of the shot below brain 2.
TEST_P(ShipHit, LosesTheShipUnlessShieldedOrNotLoaded) {
    const HitCase& c = GetParam();
    if (c.shipLoaded) {
        Vantorix::_player1.load("SpaceShip3.png");
        Vantorix::_player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    Vantorix::_player1.shield = c.shield;
    const sf::Image shipBefore = shipAlone();

    Brain row[7];
    spreadRow(row);
    if (c.test == Tester::Crash) {
        row[3].setPosition(350, 590); // its box: (320, 380, 570, 610)
        Vantorix::Crash(row);
    } else {
        // Brain 2's shot, 4000 ms old, stands at (350, 600): its box is
        // (320, 380, 580, 620).
        row[2].setPosition(350, 200);
        Vantorix::_brain_projectile.load("brain_Projectile1.png");
        platform::setClock(4000);
        float ages[7] = {};
        Vantorix::BrainFire(row, ages, bulletTimeCreated);
    }
    const sf::Image frame = grab();
    const bool lost = !c.shield && c.shipLoaded;

    EXPECT_EQ(_vantor.life, !lost);
    EXPECT_EQ(Vantorix::_score.GameScore, lost ? 100 : 0);
    EXPECT_EQ(pixelsOfColour(frame, gameOverRed, bigTextArea) > 1000, lost);
    // Only a crash with a brain ends the game as getGameOver reports it.
    EXPECT_EQ(Vantorix::getGameOver(), lost && c.test == Tester::Crash);
    // The ship's logical position never changes.
    EXPECT_EQ(x, 355);
    EXPECT_EQ(y, 600);

    if (lost) {
        // The explosion stands 20 pixels left of the ship's position, seen
        // through the ship picture's rectangle, which the sprite keeps.
        EXPECT_EQ(positionOf(Vantorix::_player1), sf::Vector2f(335, 600));
        const sf::Image explosion =
            picturesAt({{"explode1.png", 335, 600, wholePicture("SpaceShip3.png")}});
        EXPECT_EQ(differingPixels(shipAlone(), explosion), 0);
    } else {
        EXPECT_EQ(differingPixels(shipAlone(), shipBefore), 0);
    }

    // A lost ship makes Crash park the brain it was testing and every later
    // one; BrainFire parks none.
    for (int i = 0; i < 7; ++i) {
        const bool parked = lost && c.test == Tester::Crash && i >= 3;
        const sf::Vector2f spot = (c.test == Tester::Crash && i == 3) ? sf::Vector2f(350, 590)
                                  : (c.test == Tester::BrainFire && i == 2)
                                      ? sf::Vector2f(350, 200)
                                      : sf::Vector2f(60.f + 100 * i, 100);
        EXPECT_EQ(positionOf(row[i]), parked ? sf::Vector2f(900, 900) : spot) << "brain " << i;
    }
}

const HitCase hitCases[] = {
    {"CrashHits", Tester::Crash, false, true},
    {"CrashShielded", Tester::Crash, true, true},
    {"CrashUnloadedShip", Tester::Crash, false, false},
    {"FireHits", Tester::BrainFire, false, true},
    {"FireShielded", Tester::BrainFire, true, true},
    {"FireUnloadedShip", Tester::BrainFire, false, false},
};

// CTest names each case after its PrintTo.
INSTANTIATE_TEST_SUITE_P(EndOfGame, ShipHit, ::testing::ValuesIn(hitCases));

// Once lost, the ship stays lost: every later test runs the game-over steps
// again wherever the ship stands, until the shield pauses them.
TEST_F(EndOfGame, LostShipKeepsLosingUntilShielded) {
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(355, 600);
    Brain row[7];
    spreadRow(row);
    row[0].setPosition(350, 590);
    Vantorix::Crash(row);
    ASSERT_FALSE(_vantor.life);

    // Far from every brain, the ship is put back at the explosion's place and
    // the row is parked, with no points.
    spreadRow(row);
    Vantorix::_player1.setPosition(355, 600);
    clearWindow();
    Vantorix::Crash(row);
    EXPECT_EQ(positionOf(Vantorix::_player1), sf::Vector2f(335, 600));
    EXPECT_EQ(positionOf(row[0]), sf::Vector2f(900, 900));
    EXPECT_EQ(positionOf(row[6]), sf::Vector2f(900, 900));
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
    EXPECT_GT(pixelsOfColour(grab(), gameOverRed, bigTextArea), 1000);

    // The shield pauses the steps.
    spreadRow(row);
    Vantorix::_player1.setPosition(355, 600);
    Vantorix::_player1.shield = true;
    clearWindow();
    Vantorix::Crash(row);
    EXPECT_EQ(positionOf(Vantorix::_player1), sf::Vector2f(355, 600));
    EXPECT_EQ(positionOf(row[0]), sf::Vector2f(60, 100));
    EXPECT_EQ(pixelsOfColour(grab(), gameOverRed, bigTextArea), 0);
    EXPECT_FALSE(_vantor.life);
}

// In Crash a brain's box is the narrow one, whatever the ship's torpedo flag:
// a ship inside only the wide box is not hit.
TEST_F(EndOfGame, CrashUsesTheNarrowBoxUnderTorpedo) {
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(355, 600);
    Vantorix::_player1.torpedo = true;
    Brain row[7];
    spreadRow(row);
    row[5].setPosition(300, 580); // narrow (270, 330, 560, 600); wide (290, 440, 560, 630)
    Vantorix::Crash(row);
    EXPECT_TRUE(_vantor.life);
    EXPECT_EQ(Vantorix::_score.GameScore, 0);
}

// A ship on the edge of a brain's box is not inside it.
TEST_F(EndOfGame, ShipOnTheEdgeOfABoxIsNotHit) {
    Vantorix::_player1.load("SpaceShip3.png");
    Vantorix::_player1.setPosition(355, 600);
    Brain row[7];
    spreadRow(row);
    const sf::Vector2f edges[] = {{385, 590}, {325, 590}, {350, 620}, {350, 580}};
    for (const sf::Vector2f& brainAt : edges) {
        SCOPED_TRACE(testing::Message() << "brain at " << brainAt.x << ", " << brainAt.y);
        row[1].setPosition(brainAt.x, brainAt.y);
        Vantorix::Crash(row);
        EXPECT_TRUE(_vantor.life);
    }
}

// Each call counts the thirty-five destroyed flags afresh; all thirty-five
// win, on every call.
TEST_F(EndOfGame, WinTakesAllThirtyFiveBrains) {
    bool* rows[] = {_vantor.hit1, _vantor.hit2, _vantor.hit3, _vantor.hit4, _vantor.hit5};
    auto setAll = [&](bool value) {
        for (bool* row : rows) {
            for (int i = 0; i < 7; ++i) {
                row[i] = value;
            }
        }
    };

    Vantorix::endGameCheck();
    EXPECT_EQ(Vantorix::getKillCount(), 0);

    const struct { int row, brain; } missing[] = {{0, 0}, {2, 4}, {4, 6}};
    for (const auto& m : missing) {
        SCOPED_TRACE(testing::Message() << "row " << m.row + 1 << ", brain " << m.brain);
        setAll(true);
        rows[m.row][m.brain] = false;
        clearWindow();
        Vantorix::endGameCheck();
        EXPECT_EQ(Vantorix::getKillCount(), 34);
        EXPECT_FALSE(Vantorix::getWin());
        EXPECT_EQ(pixelsOfColour(grab(), winYellow, bigTextArea), 0);
    }

    setAll(true);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        clearWindow();
        Vantorix::endGameCheck();
        EXPECT_EQ(Vantorix::getKillCount(), 35);
        EXPECT_TRUE(Vantorix::getWin());
        EXPECT_GT(pixelsOfColour(grab(), winYellow, bigTextArea), 1000);
    }
    EXPECT_FALSE(Vantorix::getGameOver());
}

} // namespace
