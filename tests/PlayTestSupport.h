#pragma once

// What the tests of the game in play share: the controller's file-scope
// variables, events as the window would deliver them, and a look at what the
// window has drawn.

#include "Brain.h"
#include "Platform.h"
#include "PowerUp.h"
#include "SpaceShip.h"
#include "Vantorix.h"
#include "WindowCapture.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <initializer_list>

// The controller's file-scope variables that one frame of play shares.
extern int x, y, a, b, z, h;
extern float ab, bb, cb, db;
extern float eb, fb, gb, hb;
extern float leftBoundry, rightBoundry, topBoundry, bottomBoundry;
extern float _elapsedTimeSinceCreated, _timeCreated;
extern float bulletTimeCreated[35];
extern bool hit, power;
extern Vantorix _vantor;
extern Brain *_brain1, *_brain2, *_brain3, *_brain4, *_brain5;

// The power-up unit's flag holder and shield bubble.
extern SpaceShip _player1;
extern PowerUp _shield;

namespace playtest {

// A hit box in the game's order: left, right, top, bottom.
struct Box {
    float left, right, top, bottom;
};

inline sf::Vector2f positionOf(const VisibleGameObject& object) {
    return object._sprite.getPosition();
}

inline sf::Event keyEvent(sf::Keyboard::Key key,
                          sf::Event::EventType type = sf::Event::KeyPressed) {
    sf::Event event{};
    event.type = type;
    event.key.code = key;
    return event;
}

// The generator's state from which the next draw of a placed brain's Shoot
// gives `draw` (1 to 100), found by stepping the generator from its start.
inline unsigned int stateBeforeShoot(int draw) {
    unsigned int state = 1;
    for (int step = 0; step < 100000; ++step) {
        platform::setRandState(state);
        if (platform::rand() % 100 + 1 == draw) {
            return state;
        }
        state = state * 214013u + 2531011u;
    }
    return 0;
}

// A generator state from which, of the next `count` draws of a placed brain's
// Shoot, only the draw at index `at` gives 100 (none when `at` is -1).
inline unsigned int stateWithHundredOnlyAt(int at, int count) {
    for (unsigned int state = 1; state < 10000000; ++state) {
        platform::setRandState(state);
        bool fits = true;
        for (int i = 0; i < count && fits; ++i) {
            fits = (platform::rand() % 100 + 1 == 100) == (i == at);
        }
        if (fits) {
            return state;
        }
    }
    return 0;
}

// The game's window, at the game's size.
inline void openWindow() { Vantorix::_mainWindow.create(sf::VideoMode(800, 800, 32), "VANTORIX"); }

inline void clearWindow() { Vantorix::_mainWindow.clear(sf::Color(0, 0, 0, 255)); }

// What has been drawn into the window since its last clear (its back buffer).
inline sf::Image grab() { return capture(Vantorix::_mainWindow); }

// A picture file drawn at a place, as a sprite with its whole picture or,
// when a rectangle is given, through that rectangle.
struct Placed {
    const char* picture;
    float x, y;
    sf::IntRect rect = {};
};

// The whole of a picture file, as a texture rectangle.
inline sf::IntRect wholePicture(const char* picture) {
    sf::Texture texture;
    texture.loadFromFile(picture);
    const sf::Vector2u size = texture.getSize();
    return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

// The window as it looks with only these pictures drawn on black. It draws in
// the game's window and clears it: grab what the game drew before calling it.
inline sf::Image picturesAt(std::initializer_list<Placed> placed) {
    clearWindow();
    for (const Placed& p : placed) {
        sf::Texture texture;
        texture.loadFromFile(p.picture);
        sf::Sprite sprite(texture);
        if (p.rect != sf::IntRect()) {
            sprite.setTextureRect(p.rect);
        }
        sprite.setPosition(p.x, p.y);
        Vantorix::_mainWindow.draw(sprite);
    }
    sf::Image image = grab();
    clearWindow();
    return image;
}

// The number of pixels of exactly this colour within the area.
inline int pixelsOfColour(const sf::Image& image, sf::Color colour, sf::IntRect area) {
    int count = 0;
    for (int py = area.top; py < area.top + area.height; ++py) {
        for (int px = area.left; px < area.left + area.width; ++px) {
            if (image.getPixel(px, py) == colour) {
                ++count;
            }
        }
    }
    return count;
}

// The number of pixels within the area that are not black.
inline int litPixels(const sf::Image& image, sf::IntRect area) {
    return area.width * area.height - pixelsOfColour(image, sf::Color::Black, area);
}

} // namespace playtest
