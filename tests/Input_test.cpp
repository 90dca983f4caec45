/*
 * Sends the game's event handler one event at a time and checks what it leaves in the shared ship
 * place x, y, the ship sprite, the shot's start point a, b with its time, and the play state. Each
 * test starts in Playing with the ship's picture loaded and the clock pinned at 7000 ms, so any
 * shot fired here records 7000 as its time. The clock is released after each test. Move cases
 * check the place after a run of presses, and shot cases check the start point and the flags a
 * firing clears.
 */
#include "PlayTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace playtest;

namespace {

class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        Vantorix::setState(Vantorix::Playing);
        Vantorix::_player1.load("SpaceShip3.png");
        platform::setClock(7000);
    }
    void TearDown() override { platform::releaseClock(); }

    // Each press is its own KeyPressed event handed to checkEvents, as a window delivers one per
    // poll. A count of 0 sends nothing.
    static void press(sf::Keyboard::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Vantorix::checkEvents(keyEvent(key));
        }
    }
};

struct MoveCase {
    const char* name;
    bool wrapAround;
    sf::Keyboard::Key key;
    int fromX, fromY;
    int presses;
    int toX, toY;
};

// A press steps 20 pixels: 18 Left presses from 355 give 355 - 360 = -5, and a 19th leaves it
// there, while Up takes 30 steps from 600 to 0. With wrapping on, Left from 15 comes back at 775
// and Right from 695 at -65.
const MoveCase moveCases[] = {
    {"18 Left reach -5", false, sf::Keyboard::Left, 355, 600, 18, -5, 600},
    {"a 19th Left stays", false, sf::Keyboard::Left, 355, 600, 19, -5, 600},
    {"18 Right reach 715", false, sf::Keyboard::Right, 355, 600, 18, 715, 600},
    {"a 19th Right stays", false, sf::Keyboard::Right, 355, 600, 19, 715, 600},
    {"30 Up reach 0", false, sf::Keyboard::Up, 355, 600, 30, 355, 0},
    {"a 31st Up stays", false, sf::Keyboard::Up, 355, 600, 31, 355, 0},
    {"Down at 600 stays", false, sf::Keyboard::Down, 355, 600, 1, 355, 600},
    {"Down from 580 gives 600", false, sf::Keyboard::Down, 355, 580, 1, 355, 600},
    {"Down from 0 walks back", false, sf::Keyboard::Down, 355, 0, 30, 355, 600},
    {"wrapping Left from 15", true, sf::Keyboard::Left, 15, 600, 1, 775, 600},
    {"wrapping Right from 695", true, sf::Keyboard::Right, 695, 600, 1, -65, 600},
    {"wrapping Right past the edge", true, sf::Keyboard::Right, 355, 600, 19, -45, 600},
    {"Up with wrapping", true, sf::Keyboard::Up, 355, 600, 2, 355, 560},
};

TEST_F(Input, ArrowsMoveTheShipWithinTheWindow) {
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        // Set for every case, because the ship object and its flag carry over from one case of the
        // loop to the next.
        Vantorix::_player1.wrapAround = c.wrapAround;
        x = c.fromX;
        y = c.fromY;
        // Every press puts the ship at (x, y), also a press that moves nothing.
        Vantorix::_player1.setPosition(1, 1);
        press(c.key, c.presses);
        EXPECT_EQ(x, c.toX);
        EXPECT_EQ(y, c.toY);
        EXPECT_EQ(positionOf(Vantorix::_player1),
                  sf::Vector2f(static_cast<float>(c.toX), static_cast<float>(c.toY)));
    }
}

// What a shot leaves behind: its start point and its time.
struct ShotState {
    int a, b;
    float timeCreated;
};

// Taken before any event is sent, so expectUnchanged can compare the shot's state after each one.
ShotState shotState() { return {a, b, _timeCreated}; }

void expectUnchanged(const ShotState& before) {
    EXPECT_EQ(a, before.a);
    EXPECT_EQ(b, before.b);
    EXPECT_EQ(_timeCreated, before.timeCreated);
}

// Only a key press of an arrow, Space or Escape, or a close, acts. Each event
// below carries one of those key codes in the place where a key event keeps
// its code.
TEST_F(Input, OtherEventsChangeNothing) {
    std::vector<sf::Event> events;
    for (sf::Keyboard::Key key : {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Up,
                                  sf::Keyboard::Down, sf::Keyboard::Space, sf::Keyboard::Escape}) {
        events.push_back(keyEvent(key, sf::Event::KeyReleased));
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        moved.mouseMove.x = key;
        events.push_back(moved);
        sf::Event text{};
        text.type = sf::Event::TextEntered;
        text.text.unicode = static_cast<sf::Uint32>(key);
        events.push_back(text);
    }
    events.push_back(keyEvent(sf::Keyboard::A));
    events.push_back(keyEvent(sf::Keyboard::Enter));
    sf::Event focus{};
    focus.type = sf::Event::LostFocus;
    events.push_back(focus);

    // The shared place and the sprite are set apart on purpose: a handler that moved x, y or put
    // the sprite at x, y would fail either check.
    x = 355;
    y = 580;
    Vantorix::_player1.setPosition(1, 1);
    const ShotState before = shotState();
    for (const sf::Event& event : events) {
        SCOPED_TRACE(testing::Message() << "event type " << event.type);
        Vantorix::checkEvents(event);
        EXPECT_EQ(x, 355);
        EXPECT_EQ(y, 580);
        EXPECT_EQ(positionOf(Vantorix::_player1), sf::Vector2f(1, 1));
        expectUnchanged(before);
        EXPECT_EQ(Vantorix::getState(), "Playing");
    }
}

TEST_F(Input, EscapeAndCloseEndThePlay) {
    Vantorix::checkEvents(keyEvent(sf::Keyboard::Escape));
    EXPECT_EQ(Vantorix::getState(), "Exiting");

    // Put back to Playing so the Closed event is seen acting on its own, not leaving over the
    // state from Escape.
    Vantorix::setState(Vantorix::Playing);
    sf::Event closed{};
    closed.type = sf::Event::Closed;
    Vantorix::checkEvents(closed);
    EXPECT_EQ(Vantorix::getState(), "Exiting");
}

// Space fires only when the last measured age of the shot is above 1500 ms.
TEST_F(Input, SpaceFiresOnlyPastTheGate) {
    const ShotState before = shotState();
    // No frame runs between this assignment and the press, so the gate sees exactly the age set
    // here, 1500 at the limit and then 1500.1 just past it.
    _elapsedTimeSinceCreated = 1500.0f;
    press(sf::Keyboard::Space);
    expectUnchanged(before);

    _elapsedTimeSinceCreated = 1500.1f;
    press(sf::Keyboard::Space);
    // The plain offsets of shotCases (30, -40) from a ship at (355, 600), with the pinned clock as
    // the shot's time.
    EXPECT_EQ(a, 385);
    EXPECT_EQ(b, 560);
    EXPECT_EQ(_timeCreated, 7000);
}

struct ShotCase {
    const char* name;
    bool virus, torpedo;
    int offsetX, offsetY; // the start point, from the ship's position
};

// With both flags set the virus offset is the one used, as the last case expects.
const ShotCase shotCases[] = {
    {"plain", false, false, 30, -40},
    {"torpedo", false, true, -40, -100},
    {"virus", true, false, 15, -50},
    {"virus before torpedo", true, true, 15, -50},
};

// The start point follows the power; the firing clears the shot's hit and the
// ship's torpedo, gun slinger and virus flags.
TEST_F(Input, ShotStartsByPower) {
    x = 415;
    y = 500;
    for (const ShotCase& c : shotCases) {
        SCOPED_TRACE(c.name);
        Vantorix::_player1.virus = c.virus;
        Vantorix::_player1.torpedo = c.torpedo;
        // gunSlinger and hit are set true, and the age put past the gate, before every press, so
        // each case's own firing must clear them rather than an earlier case.
        Vantorix::_player1.gunSlinger = true;
        hit = true;
        _elapsedTimeSinceCreated = 2001.0f;
        press(sf::Keyboard::Space);
        EXPECT_EQ(a, 415 + c.offsetX);
        EXPECT_EQ(b, 500 + c.offsetY);
        EXPECT_FALSE(hit);
        EXPECT_FALSE(Vantorix::_player1.virus);
        EXPECT_FALSE(Vantorix::_player1.torpedo);
        EXPECT_FALSE(Vantorix::_player1.gunSlinger);
        EXPECT_EQ(x, 415);
        EXPECT_EQ(y, 500);
    }
}

} // namespace
