/*
 * Reads the background picture from disk on each call, then draws and presents it; a failed load
 * shows nothing.
 */
#include "Backround.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

void Backround::Show(sf::RenderWindow& renderWindow) {
    sf::Texture texture;
    if (!texture.loadFromFile("space2.png", sf::IntRect())) {
        return;
    }
    sf::Sprite sprite(texture);
    renderWindow.draw(sprite, sf::RenderStates::Default);
    renderWindow.display();
}
