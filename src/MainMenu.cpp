#include "MainMenu.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

MainMenu::MenuResult MainMenu::Show(sf::RenderWindow& window) {
    // Loaded from disk on every showing; without it the areas still answer.
    sf::Texture image;
    image.loadFromFile("mainmenu.png", sf::IntRect());
    sf::Sprite sprite(image);

    MenuItem playButton;
    playButton.rect = sf::IntRect(0, 145, 1023, 380);
    playButton.action = Play;

    MenuItem exitButton;
    exitButton.rect = sf::IntRect(0, 383, 1023, 560);
    exitButton.action = Exit;

    _menuItems.push_back(playButton);
    _menuItems.push_back(exitButton);

    window.draw(sprite, sf::RenderStates::Default);
    window.display();
    return GetMenuResponse(window);
}

// Polls without pause until a mouse button is pressed or the window is closed.
MainMenu::MenuResult MainMenu::GetMenuResponse(sf::RenderWindow& window) {
    sf::Event menuEvent;
    while (true) {
        while (window.pollEvent(menuEvent)) {
            if (menuEvent.type == sf::Event::MouseButtonPressed) {
                return HandleClick(menuEvent.mouseButton.x, menuEvent.mouseButton.y);
            }
            if (menuEvent.type == sf::Event::Closed) {
                return Exit;
            }
        }
    }
}

// The first item whose area holds the point, every edge excluded.
MainMenu::MenuResult MainMenu::HandleClick(int x, int y) {
    for (const MenuItem& item : _menuItems) {
        const sf::IntRect menuItemRect = item.rect;
        if (y < menuItemRect.height && menuItemRect.top < y && menuItemRect.left < x &&
            x < menuItemRect.width) {
            return item.action;
        }
    }
    return Nothing;
}
