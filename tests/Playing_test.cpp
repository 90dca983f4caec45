#include "PlayTestSupport.h"

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

using namespace playtest;

namespace {

const sf::Color nameGreen(0, 255, 0);
// The power's name stands at (300, 400), 80 pixels high.
const sf::IntRect nameArea(300, 400, 500, 130);

const sf::Event noEvent{};

class Playing : public ::testing::Test {
  protected:
    void SetUp() override {
        openWindow();
        Vantorix::setState(Vantorix::Playing);
        // As the game starts its play.
        Vantorix::_player1.load("SpaceShip3.png");
        Vantorix::_player1.setPosition(355, 600);
    }
    void TearDown() override { platform::releaseClock(); }

    static void frame(int clock, const sf::Event& event = noEvent, bool hasEvent = true) {
        platform::setClock(clock);
        Vantorix::playing(event, hasEvent);
    }

    static Box shotBox() { return {leftBoundry, rightBoundry, topBoundry, bottomBoundry}; }
};

void expectBox(const Box& actual, const Box& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

// The pixels of exactly this colour, as a picture of their own.
sf::Image maskOf(const sf::Image& image, sf::Color colour, sf::IntRect area) {
    sf::Image mask;
    mask.create(800, 800, sf::Color::Black);
    for (int py = area.top; py < area.top + area.height; ++py) {
        for (int px = area.left; px < area.left + area.width; ++px) {
            if (image.getPixel(px, py) == colour) {
                mask.setPixel(px, py, sf::Color::White);
            }
        }
    }
    return mask;
}

// A power's name as the game writes it, alone on black.
sf::Image nameAlone(const std::string& name) {
    return renderAlone(Vantorix::_mainWindow, {name, 80, nameGreen, {300, 400}}).image;
}

// A pass that polled no event draws the whole frame and acts on nothing,
// whatever the event object holds.
TEST_F(Playing, PassWithoutAnEventDrawsAFrameAndMovesNothing) {
    frame(1000, keyEvent(sf::Keyboard::Space), false);
    frame(1000, keyEvent(sf::Keyboard::Left), false);
    const sf::Image image = grab();

    EXPECT_EQ(x, 355);
    EXPECT_EQ(y, 600);
    EXPECT_EQ(a, 355);
    EXPECT_EQ(b, 600);
    EXPECT_EQ(_timeCreated, 0);
    EXPECT_EQ(positionOf(Vantorix::_player1), sf::Vector2f(355, 600));
    // No shot yet: the shot box is still (0, 0, 0, 0).
    expectBox(shotBox(), {0, 0, 0, 0});

    // The frame: five rows of brains, the ship, the power-up at (25, 26) and
    // both scores.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row + 1);
        EXPECT_GT(litPixels(image, {180, 40 + 60 * row, 470, 48}), 1000);
    }
    EXPECT_GT(litPixels(image, {355, 600, 60, 66}), 500);
    EXPECT_GT(litPixels(image, {25, 26, 40, 40}), 500);
    EXPECT_GT(pixelsOfColour(image, sf::Color::Magenta, {50, 50, 100, 60}), 50);
    EXPECT_GT(pixelsOfColour(image, sf::Color::Cyan, {650, 50, 150, 60}), 50);

    // The same event, polled, acts.
    frame(1000, keyEvent(sf::Keyboard::Left), true);
    EXPECT_EQ(x, 335);
}

// Escape ends the play after this frame, and the frame still runs to its end:
// the shot moves, the pickup is tested and the shield step runs.
TEST_F(Playing, EscapeStillRunsTheRestOfTheFrame) {
    frame(1000, keyEvent(sf::Keyboard::Space));
    ASSERT_EQ(a, 385);
    ASSERT_EQ(b, 560);
    expectBox(shotBox(), {355, 415, 540, 580});

    _player1.shield = true;                      // a shield held
    Vantorix::_player1.setPosition(35, 30);      // inside the power-up's box at 1400 ms
    frame(1400, keyEvent(sf::Keyboard::Escape)); // the power-up at (35, 36)

    EXPECT_EQ(Vantorix::getState(), "Exiting");
    // 400 ms after firing the shot stands 100 pixels higher.
    EXPECT_EQ(_elapsedTimeSinceCreated, 400);
    expectBox(shotBox(), {355, 415, 440, 480});
    EXPECT_FALSE(power);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
    EXPECT_EQ(positionOf(_shield), sf::Vector2f(300, 560));
}

// The pickup frame shows the power's name and adds 100; the next frame shows
// an empty name.
TEST_F(Playing, PickupShowsThePowersNameForOneFrame) {
    // At 16000 ms the power-up stands at (400, 401): its box is
    // (360, 440, 301, 401), and the ship at (395, 380) lies inside it.
    x = 395;
    y = 380;
    Vantorix::_player1.setPosition(395, 380);
    frame(16000);
    const sf::Image pickup = grab();
    EXPECT_FALSE(power);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);

    const char* name = _player1.wrapAround ? "Wrap Around"
                       : _player1.shield   ? "Shield"
                       : _player1.torpedo  ? "Shock Therapy"
                       : _player1.virus    ? "Virus"
                                           : "";
    ASSERT_STRNE(name, "");
    SCOPED_TRACE(name);
    const sf::Image expected = maskOf(nameAlone(name), nameGreen, nameArea);
    EXPECT_GT(pixelsOfColour(expected, sf::Color::White, nameArea), 500);
    EXPECT_EQ(differingPixels(maskOf(pickup, nameGreen, nameArea), expected), 0);

    frame(16040);
    EXPECT_EQ(pixelsOfColour(grab(), nameGreen, nameArea), 0);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
}

struct ShotCase {
    const char* name;
    bool torpedo, virus; // the power held by the power-up unit
    const char* picture;
    sf::Vector2f start; // from the ship at (355, 600)
    Box firingFrameBox; // narrow: the firing clears the ship's flags
    Box nextFrameBox;   // 400 ms later, 100 pixels higher
};

void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class ShotByPower : public Playing, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotByPower, StartsMovesAndIsBoxedByPower) {
    const ShotCase& c = GetParam();
    _player1.torpedo = c.torpedo;
    _player1.virus = c.virus;
    // Only the shot is drawn where it flies.
    Vantorix::_player1.load("missing.png");
    sf::err().rdbuf(nullptr);

    frame(1000, keyEvent(sf::Keyboard::Space));
    EXPECT_EQ(a, c.start.x);
    EXPECT_EQ(b, c.start.y);
    expectBox(shotBox(), c.firingFrameBox);

    frame(1400);
    const sf::Vector2f at(c.start.x, c.start.y - 100);
    expectBox(shotBox(), c.nextFrameBox);
    const sf::IntRect rect = wholePicture(c.picture);
    const sf::IntRect shotArea(static_cast<int>(at.x), static_cast<int>(at.y), rect.width,
                               rect.height);
    const sf::Image image = grab();
    const sf::Image expected = picturesAt({{c.picture, at.x, at.y}});
    EXPECT_EQ(differingPixels(image, expected, shotArea), 0);
    EXPECT_GT(litPixels(expected, shotArea), 0);
}

const ShotCase shotCases[] = {
    {"Plain",
     false,
     false,
     "Projectile3.png",
     {385, 560},
     {355, 415, 540, 580},
     {355, 415, 440, 480}},
    {"Torpedo", true, false, "bolt.png", {315, 500}, {285, 345, 480, 520}, {305, 455, 380, 450}},
    {"Virus", false, true, "virus2.png", {370, 550}, {340, 400, 530, 570}, {340, 400, 430, 470}},
};

// CTest names each case after its PrintTo.
INSTANTIATE_TEST_SUITE_P(Playing, ShotByPower, ::testing::ValuesIn(shotCases));

struct HitCase {
    const char* name;
    bool virus;
    const char* picture;
    int shotX;
    float yAfterHit; // where the shot stands on the frame of the hit
    bool drawn;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class ShotHit : public Playing, public ::testing::WithParamInterface<HitCase> {};

// The shot's box of one frame hits brain 3 of row 5, at (360, 280), on the
// next: a plain shot then stops and is no longer drawn, a virus flies on.
TEST_P(ShotHit, StopsUnlessVirus) {
    const HitCase& c = GetParam();
    _player1.virus = c.virus;
    frame(1000, keyEvent(sf::Keyboard::Space));
    ASSERT_EQ(a, c.shotX);
    frame(2100); // 1100 ms old: its box now holds (360, 280)
    const sf::IntRect rect = wholePicture(c.picture);
    const sf::IntRect before(c.shotX, b - 275, rect.width, rect.height);
    EXPECT_GT(litPixels(grab(), before), 0);

    frame(2140);
    EXPECT_TRUE(hit);
    EXPECT_TRUE(_vantor.hit5[3]);
    EXPECT_EQ(Vantorix::_score.GameScore, 100);
    EXPECT_EQ(topBoundry, c.yAfterHit - 20);
    // Below row 4, where only the shot can be drawn.
    const int top = static_cast<int>(c.yAfterHit) > 270 ? static_cast<int>(c.yAfterHit) : 270;
    const sf::IntRect after(c.shotX, top, rect.width, 20);
    EXPECT_EQ(litPixels(grab(), after) > 0, c.drawn);
}

const HitCase shotHitCases[] = {
    {"Plain", false, "Projectile3.png", 385, 285, false},
    {"Virus", true, "virus2.png", 370, 265, true},
};

// CTest names each case after its PrintTo.
INSTANTIATE_TEST_SUITE_P(Playing, ShotHit, ::testing::ValuesIn(shotHitCases));

// A shield lasts 1000 frames of play in a run. The brains' pictures and the
// font are taken away to keep the frames quick: the shield depends on neither.
TEST_F(Playing, ShieldLastsAThousandFrames) {
    for (const char* file : {"brain.png", "brain_freeze3.png", "brain_fire3.png", "Arial.ttf"}) {
        std::remove(file);
    }
    sf::err().rdbuf(nullptr);
    // What a pickup of the Shield leaves.
    _player1.shield = true;
    power = false;

    int shieldedFrames = 0;
    int lastShielded = 0;
    for (int n = 1; n <= 1010; ++n) {
        x = n; // a new place each frame: the bubble follows it
        frame(1000 + n);
        const bool bubbleMoved = positionOf(_shield) == sf::Vector2f(x - 55.f, y - 40.f);
        const bool shielded = Vantorix::_player1.shield;
        EXPECT_EQ(bubbleMoved, shielded) << "frame " << n;
        if (shielded) {
            ++shieldedFrames;
            lastShielded = n;
        }
    }
    EXPECT_EQ(shieldedFrames, 1000);
    EXPECT_EQ(lastShielded, 1000);
}

} // namespace
