#include "Brain.h"
#include "VisibleGameObject.h"
#include "WindowCapture.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

namespace {

class DrawWindow : public ::testing::Test {
  protected:
    void SetUp() override { window.create(sf::VideoMode(800, 800, 32), "VANTORIX"); }

    // Draws the object alone on black; where does it show?
    PixelCount drawn(VisibleGameObject& object, const sf::IntRect& area) {
        window.clear(sf::Color::Black);
        object.draw(window);
        const PixelCount count = countPixels(capture(window), area, notBlack);
        window.display();
        return count;
    }

    sf::RenderWindow window;
};

// The area of a 48-pixel picture at (x, y), with room to spare.
sf::IntRect around(int x, int y) { return sf::IntRect(x, y, 100, 100); }

TEST_F(DrawWindow, LoadedObjectDrawsAtItsPosition) {
    Brain brain;
    brain.load("brain.png");
    ASSERT_TRUE(brain._isLoaded);
    brain.setPosition(300, 400);
    const PixelCount count = drawn(brain, around(300, 400));
    EXPECT_GT(count.inside, 100);
    EXPECT_EQ(count.outside, 0);
}

TEST_F(DrawWindow, NewObjectDrawsNothing) {
    Brain brain;
    EXPECT_EQ(drawn(brain, around(0, 0)).inside, 0);
}

TEST_F(DrawWindow, FailedLoadStopsTheDrawing) {
    Brain brain;
    brain.load("brain.png");
    ASSERT_TRUE(brain._isLoaded);
    brain.setPosition(300, 400);
    brain.load("no_such_picture.png");
    const PixelCount count = drawn(brain, around(300, 400));
    EXPECT_EQ(count.inside, 0);
    EXPECT_EQ(count.outside, 0);

    brain.load("brain.png");
    EXPECT_GT(drawn(brain, around(300, 400)).inside, 100);
}

// A flight path moves the sprite even while nothing is drawn; a load then
// shows the object where the path left it.
TEST_F(DrawWindow, LoadAfterADiveShowsTheObjectThere) {
    Brain brain;
    int d = 0;
    brain.dive(5000, 420, d, 420, 160);
    EXPECT_EQ(drawn(brain, around(420, 500)).inside, 0);
    brain.load("brain.png");
    const PixelCount count = drawn(brain, around(420, 500));
    EXPECT_GT(count.inside, 100);
    EXPECT_EQ(count.outside, 0);
}

} // namespace
