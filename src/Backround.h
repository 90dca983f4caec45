#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// A background picture, drawn and displayed once.
class Backround {
  public:
    void Show(sf::RenderWindow& renderWindow);
};
