#include "ScreenWindow.h"
#include "SplashScreen.h"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

class SplashWindow : public ScreenWindow {
  protected:
    // Whether an event of this type is still queued, within a short wait.
    bool stillQueued(sf::Event::EventType type) {
        sf::Clock clock;
        sf::Event event;
        while (clock.getElapsedTime() < sf::milliseconds(300)) {
            while (window.pollEvent(event)) {
                if (event.type == type) {
                    return true;
                }
            }
        }
        return false;
    }
};

struct EndCase {
    const char* name;
    std::function<void(XEventSender&)> send;
    sf::Event::EventType type; // what SFML makes of it
};

const EndCase endCases[] = {
    {"key press", [](XEventSender& s) { s.keyPress("a"); }, sf::Event::KeyPressed},
    {"Escape", [](XEventSender& s) { s.keyPress("Escape"); }, sf::Event::KeyPressed},
    {"left button", [](XEventSender& s) { s.buttonPress(10, 10); }, sf::Event::MouseButtonPressed},
    {"right button", [](XEventSender& s) { s.buttonPress(700, 700, 3); },
     sf::Event::MouseButtonPressed},
    {"close", [](XEventSender& s) { s.close(); }, sf::Event::Closed},
};

// Releases, moves and focus changes come first and must not end the wait:
// the ending event sent after them is taken by the screen, not left queued.
TEST_F(SplashWindow, EndsOnAKeyAButtonOrAClose) {
    for (const EndCase& c : endCases) {
        SCOPED_TRACE(c.name);
        sender->keyRelease("b");
        sender->motion(300, 300);
        sender->buttonRelease(300, 300);
        sender->focusOut();
        c.send(*sender);
        c.send(*sender); // a second one stays queued
        SplashScreen splash;
        splash.Show(window);
        EXPECT_TRUE(stillQueued(c.type)) << "the screen took more than one ending event";
        EXPECT_FALSE(stillQueued(c.type)) << "the screen ended before its event";
        EXPECT_TRUE(window.isOpen());
    }
}

// Without its picture the screen returns at once, taking no event.
TEST_F(SplashWindow, ReturnsAtOnceWithoutItsPicture) {
    ASSERT_EQ(std::remove("SplashScreen1.png"), 0);
    sender->buttonPress(10, 10);
    SplashScreen splash;
    splash.Show(window);
    EXPECT_TRUE(stillQueued(sf::Event::MouseButtonPressed));
}

} // namespace
