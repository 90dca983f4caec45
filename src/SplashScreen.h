#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// The opening picture, shown until the user presses a key or a mouse button or
// closes the window.
class SplashScreen {
  public:
    void Show(sf::RenderWindow& renderWindow);
};
