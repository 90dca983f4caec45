#include "PlayTestSupport.h"

#include <gtest/gtest.h>

using namespace playtest;

namespace {

const char* const shotPicture = "brain_Projectile1.png";

// Below the formation's lowest row (y 280, brains 48 high) and above the ship.
const sf::IntRect belowFormation(0, 330, 800, 270);

// A frame takes one draw for each slot (0, 2, 4, 6) of each call of the fire:
// row 1's one call, then row 3's seven, one at the end of each of its
// iterations: 32 draws. The cases look a little further, so that a draw
// taken by another row's fire would show.
const int drawsLookedAt = 40;

// The formation in play, settled: each brain at its spot, the diving brain
// back in row 3 at (420, 160), and the arc not under way before 20 s.
class FormationFire : public ::testing::Test {
  protected:
    void SetUp() override {
        openWindow();
        for (int clock : {1000, 8010, 9600}) {
            frame(clock);
        }
        ASSERT_EQ(positionOf(_brain3[4]), sf::Vector2f(420, 160));
    }
    void TearDown() override { platform::releaseClock(); }

    // One frame of the formation alone, on a clear window.
    virtual void frame(int clock) {
        platform::setClock(clock);
        clearWindow();
        Vantorix::BrainArmy();
    }

    // A frame in which only the draw at index `at` gives 100.
    void frameWithHundredAt(int at, int clock) {
        platform::setRandState(stateWithHundredOnlyAt(at, drawsLookedAt));
        frame(clock);
    }

    static void clearStartTimes() {
        for (float& start : bulletTimeCreated) {
            start = 0;
        }
    }
};

// The window as a frame 3 s after a shot of `slot` started should look below
// the formation: the shot 300 pixels below brain `slot` of rows 1 and 3, the
// two rows that fire, and nothing else. Slot 0 reads no brain's place: its
// shot stands off screen.
sf::Image shotFallen(int slot, bool started) {
    const float shotX = 180.f + 60 * slot;
    if (!started || slot == 0) {
        return picturesAt({});
    }
    return picturesAt({{shotPicture, shotX, 40 + 300}, {shotPicture, shotX, 160 + 300}});
}

// With a 100 at each draw of a frame past 15 s in turn: row 1's call never
// starts a shot; each of row 3's seven calls starts one in the slot of its
// draw, which then falls below row 3's brain of that slot; rows 2, 4 (with
// its firing brain 6) and 5 take no draw and draw no shot.
TEST_F(FormationFire, OnlyRowThreeStartsShotsEachCallOfItsSeven) {
    for (int at = 0; at < drawsLookedAt; ++at) {
        const bool rowThree = at >= 4 && at < 32;
        const int slot = 2 * (at % 4);
        SCOPED_TRACE(testing::Message() << "the 100 at draw " << at << ", slot " << slot);
        clearStartTimes();
        frameWithHundredAt(at, 16000);
        for (int s = 0; s < 7; s += 2) {
            EXPECT_EQ(bulletTimeCreated[s], rowThree && s == slot ? 16000 : 0) << "slot " << s;
        }

        frameWithHundredAt(-1, 19000);
        const sf::Image image = grab();
        EXPECT_EQ(differingPixels(image, shotFallen(slot, rowThree), belowFormation), 0);
    }
}

// The same in a frame of play: a shot that row 3's last call starts is seen
// below its brain on a later frame, beside the power-up on its way.
class FormationFireInPlay : public FormationFire {
  protected:
    void SetUp() override {
        Vantorix::setState(Vantorix::Playing);
        Vantorix::_player1.load("SpaceShip3.png");
        Vantorix::_player1.setPosition(355, 600);
        FormationFire::SetUp();
    }
    void frame(int clock) override {
        platform::setClock(clock);
        Vantorix::playing(sf::Event{}, false);
    }
};

TEST_F(FormationFireInPlay, RowThreeShotFallsBelowItsBrain) {
    frameWithHundredAt(31, 16000); // row 3's seventh call, slot 6
    EXPECT_EQ(bulletTimeCreated[6], 16000);

    frameWithHundredAt(-1, 19000);
    const sf::Image image = grab();
    // At 19 s the power-up stands at (475, 476).
    const sf::Image expected =
        picturesAt({{shotPicture, 540, 340}, {shotPicture, 540, 460}, {"powerup.png", 475, 476}});
    EXPECT_EQ(differingPixels(image, expected, belowFormation), 0);
    EXPECT_TRUE(_vantor.life);
}

} // namespace
