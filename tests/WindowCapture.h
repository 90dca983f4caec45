#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <functional>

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
