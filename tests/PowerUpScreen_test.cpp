#include "PlayTestSupport.h"

#include <gtest/gtest.h>

using namespace playtest;

namespace {

class PowerUpScreen : public ::testing::Test {
  protected:
    void SetUp() override { openWindow(); }
    void TearDown() override { platform::releaseClock(); }
};

struct PlacementCase {
    int clock; // ms since start
    int z;     // the power-up stands at (z, z + 1)
    Box box;
};

// One pixel every 40 ms along the diagonal, starting over every 32 seconds.
const PlacementCase placementCases[] = {
    {0, 0, {-40, 40, -99, 1}},          {39, 0, {-40, 40, -99, 1}},
    {40, 1, {-39, 41, -98, 2}},         {16000, 400, {360, 440, 301, 401}},
    {31960, 799, {759, 839, 700, 800}}, {31999, 799, {759, 839, 700, 800}},
    {32000, 0, {-40, 40, -99, 1}},      {47999, 399, {359, 439, 300, 400}},
};

TEST_F(PowerUpScreen, SlidesWithTheClockAndIsDrawnWhileOnOffer) {
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock);
        const sf::Image expected =
            picturesAt({{"powerup.png", static_cast<float>(c.z), static_cast<float>(c.z + 1)}});

        platform::setClock(c.clock);
        int zOut = -1;
        Box box{7, 7, 7, 7};
        PowerUp::Placement(zOut, true, box.left, box.right, box.top, box.bottom);

        EXPECT_EQ(zOut, c.z);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.bottom, c.box.bottom);
        EXPECT_EQ(differingPixels(grab(), expected), 0);
        if (c.z < 760) {
            EXPECT_GT(litPixels(expected, {c.z, c.z + 1, 40, 40}), 0);
        }
        clearWindow();
    }
}

// Once picked up, the power-up is neither placed nor drawn: its box is taken at
// (0, 0), which the ship is never strictly inside.
TEST_F(PowerUpScreen, WithoutPowerNothingIsDrawnAndTheBoxIsAtTheOrigin) {
    for (int clock : {0, 16000, 31960}) {
        SCOPED_TRACE(testing::Message() << "clock " << clock);
        platform::setClock(clock);
        clearWindow();
        int zOut = -1;
        Box box{7, 7, 7, 7};
        PowerUp::Placement(zOut, false, box.left, box.right, box.top, box.bottom);
        EXPECT_EQ(zOut, (clock / 40) % 800);
        EXPECT_EQ(box.left, -40);
        EXPECT_EQ(box.right, 40);
        EXPECT_EQ(box.top, -100);
        EXPECT_EQ(box.bottom, 0);
        EXPECT_EQ(litPixels(grab(), {0, 0, 800, 800}), 0);
    }
}

// The bubble is drawn where the last call left it, then moved to the ship:
// at (0, 0) the first time, one step behind the ship after that.
TEST_F(PowerUpScreen, ShieldBubbleTrailsTheShipByOneCall) {
    struct Step {
        int shipX, shipY;
        float drawnX, drawnY; // where this call draws the bubble
    };
    const Step steps[] = {
        {355, 600, 0, 0},
        {375, 600, 300, 560},
        {375, 580, 320, 560},
        {-5, 0, 320, 540},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "ship at " << s.shipX << ", " << s.shipY);
        const sf::Image expected = picturesAt({{"bubble2.png", s.drawnX, s.drawnY}});
        _player1.shield = false;
        int shipX = s.shipX;
        int shipY = s.shipY;
        PowerUp::Shield(shipX, shipY);
        EXPECT_EQ(differingPixels(grab(), expected), 0);
        EXPECT_EQ(positionOf(_shield), sf::Vector2f(s.shipX - 55.f, s.shipY - 40.f));
        EXPECT_TRUE(_player1.shield);
        // The ship's position is only read.
        EXPECT_EQ(shipX, s.shipX);
        EXPECT_EQ(shipY, s.shipY);
        clearWindow();
    }
}

} // namespace
