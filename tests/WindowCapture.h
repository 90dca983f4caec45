#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// What has been drawn into the window since its last display.
inline sf::Image capture(sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

// The pixels of the image that pass the test, inside and outside an area.
struct PixelCount {
    int inside = 0;
    int outside = 0;
};

inline PixelCount countPixels(const sf::Image& image, const sf::IntRect& area,
                              const std::function<bool(sf::Color)>& test) {
    PixelCount count;
    const sf::Vector2u size = image.getSize();
    for (unsigned int y = 0; y < size.y; ++y) {
        for (unsigned int x = 0; x < size.x; ++x) {
            if (test(image.getPixel(x, y))) {
                if (area.contains(static_cast<int>(x), static_cast<int>(y))) {
                    ++count.inside;
                } else {
                    ++count.outside;
                }
            }
        }
    }
    return count;
}

// Every pixel of the image that passes the test.
inline int countAll(const sf::Image& image, const std::function<bool(sf::Color)>& test) {
    return countPixels(image, sf::IntRect(), test).outside;
}

inline bool notBlack(sf::Color c) { return c.r > 0 || c.g > 0 || c.b > 0; }

// The number of pixels in which two images differ, within an area or, when
// none is given, over the whole of the first.
inline int differingPixels(const sf::Image& first, const sf::Image& second, sf::IntRect area = {}) {
    if (area == sf::IntRect()) {
        area = {0, 0, static_cast<int>(first.getSize().x), static_cast<int>(first.getSize().y)};
    }
    int count = 0;
    for (int py = area.top; py < area.top + area.height; ++py) {
        for (int px = area.left; px < area.left + area.width; ++px) {
            const auto ux = static_cast<unsigned int>(px);
            const auto uy = static_cast<unsigned int>(py);
            count += first.getPixel(ux, uy) != second.getPixel(ux, uy);
        }
    }
    return count;
}

// A text of the game as it should look: bold, in "Arial.ttf", placed by its
// top-left corner.
struct TextLook {
    std::string string;
    unsigned int size;
    sf::Color colour;
    sf::Vector2f position;
};

// The window with only that text drawn on black, and the area around its
// pixels, with a margin and within the window. It clears the window: capture
// what the game drew before calling it.
struct RenderedText {
    sf::Image image;
    sf::IntRect area;
};

inline RenderedText renderAlone(sf::RenderWindow& window, const TextLook& look) {
    sf::Font font;
    font.loadFromFile("Arial.ttf");
    sf::Text text(look.string, font, look.size);
    text.setStyle(sf::Text::Bold);
    text.setFillColor(look.colour);
    text.setPosition(look.position);
    window.clear(sf::Color::Black);
    window.draw(text);
    RenderedText rendered{capture(window), {}};
    window.clear(sf::Color::Black);

    const int margin = 4;
    const sf::FloatRect bounds = text.getGlobalBounds();
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left)) - margin);
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top)) - margin);
    const int right = std::min(static_cast<int>(window.getSize().x),
                               static_cast<int>(std::ceil(bounds.left + bounds.width)) + margin);
    const int bottom = std::min(static_cast<int>(window.getSize().y),
                                static_cast<int>(std::ceil(bounds.top + bounds.height)) + margin);
    rendered.area = {left, top, right - left, bottom - top};
    return rendered;
}
