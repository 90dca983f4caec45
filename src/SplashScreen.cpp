#include "SplashScreen.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

void SplashScreen::Show(sf::RenderWindow& renderWindow) {
    // Loaded from disk each time; without the picture there is nothing to wait for.
    sf::Texture image;
    if (!image.loadFromFile("SplashScreen1.png", sf::IntRect())) {
        return;
    }
    sf::Sprite sprite(image);
    renderWindow.draw(sprite, sf::RenderStates::Default);
    renderWindow.display();

    // Poll without pause; a close only ends the wait, the menu follows.
    sf::Event event;
    while (true) {
        while (renderWindow.pollEvent(event)) {
            if (event.type == sf::Event::KeyPressed ||
                event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::Closed) {
                return;
            }
        }
    }
}
