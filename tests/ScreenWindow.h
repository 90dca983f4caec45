#pragma once

#include "XEventSender.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

// A real window as the game opens it, with a sender of user events. The
// screens wait without a timeout, so one that misses its ending event is
// stopped by the alarm.
class ScreenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        alarm(30);
        window.create(sf::VideoMode(800, 800, 32), "VANTORIX");
        sender = std::make_unique<XEventSender>(window);
    }
    void TearDown() override { alarm(0); }

    sf::RenderWindow window;
    std::unique_ptr<XEventSender> sender;
};
