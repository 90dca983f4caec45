#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <list>

// The menu picture with its Play and Exit areas.
class MainMenu {
  public:
    enum MenuResult { Nothing, Exit, Play };

    // A clickable area. Its width holds the area's right edge and its height
    // the bottom edge, as window coordinates, not as sizes.
    struct MenuItem {
        sf::IntRect rect;
        MenuResult action = Nothing;
    };

    MenuResult Show(sf::RenderWindow& window);

  private:
    MenuResult GetMenuResponse(sf::RenderWindow& window);
    MenuResult HandleClick(int x, int y);

    std::list<MenuItem> _menuItems;
};
