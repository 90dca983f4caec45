#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// Where destroyed and hidden objects are parked, outside the window.
inline constexpr float parkingSpot = 900;

// The base of every sprite object: one picture, the sprite that draws it, and
// the object's motion state. An object whose last load failed is not drawn,
// not placed and never hit; its flight paths still move it.
class VisibleGameObject {
  public:
    VisibleGameObject();
    virtual ~VisibleGameObject();

    virtual void load(std::string filename);
    virtual void draw(sf::RenderWindow& renderWindow);
    virtual void setPosition(float x, float y);
    virtual void getPosition(float& x, float& y);
    virtual void startPosition(float x, float y);
    virtual void trajectory(float x, float y);
    virtual void setBoundry(float& leftBoundry, float& rightBoundry, float& topBoundry,
                            float& bottomBoundry, bool torpedo);
    virtual void setShipBoundry(float& leftBoundry, float& rightBoundry, float& topBoundry,
                                float& bottomBoundry, bool torpedo);
    virtual bool collisionCheck(float leftBoundry, float rightBoundry, float topBoundry,
                                float bottomBoundry, bool hit, bool alive, float& GameScore);
    virtual bool destroy(bool collision, float& GameScore);
    virtual void update(float _elapsedTimeSinceCreated, int a, int b, bool hit);
    virtual void arc(float _elapsedTimeSinceCreated, int c, int& d, int e, int f);
    virtual void dive(float _elapsedTimeSinceCreated, int c, int& d, int e, int f);
    virtual float timeCreated();
    virtual float Timer(float _timeCreated);

    float _elapsedTimeSinceCreated = 0;
    sf::Sprite _sprite;
    bool _isLoaded = false;

  private:
    sf::Texture _texture;
    std::string _filename;
    bool collision = false;
    bool offScreen = false;
    bool diveoffScreen = false;
    // Kept for the object's layout; hit boxes travel through parameters.
    float topBoundry = 0;
    float bottomBoundry = 0;
    float leftBoundry = 0;
    float rightBoundry = 0;
    float _timeCreated = 0;
};
