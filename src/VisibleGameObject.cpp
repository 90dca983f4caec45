#include "VisibleGameObject.h"

#include "Platform.h"
#include "Vantorix.h"

#include <cmath>

VisibleGameObject::VisibleGameObject() = default;

VisibleGameObject::~VisibleGameObject() = default;

// Reads the picture from disk on every call; nothing is cached. A failure
// leaves the object unloaded but keeps its texture and sprite as they were.
void VisibleGameObject::load(std::string filename) {
    if (_texture.loadFromFile(filename, sf::IntRect())) {
        _filename = filename;
        _sprite.setTexture(_texture, false);
        _isLoaded = true;
    } else {
        _filename = "";
        _isLoaded = false;
    }
}

void VisibleGameObject::draw(sf::RenderWindow& renderWindow) {
    if (_isLoaded) {
        renderWindow.draw(_sprite, sf::RenderStates::Default);
    }
}

void VisibleGameObject::setPosition(float x, float y) {
    if (_isLoaded) {
        _sprite.setPosition(x, y);
    }
}

void VisibleGameObject::getPosition(float& x, float& y) {
    if (_isLoaded) {
        x = _sprite.getPosition().x;
        y = _sprite.getPosition().y;
    }
}

void VisibleGameObject::startPosition(float x, float y) {
    if (_isLoaded) {
        _sprite.setPosition(x, y - 30);
    }
}

// Walks the sprite up in steps of 2 until y is no longer above 0, in one call.
void VisibleGameObject::trajectory(float x, float y) {
    if (!_isLoaded) {
        return;
    }
    while (y > 0) {
        y = y - 2;
        _sprite.setPosition(x, y);
    }
}

// The narrow box, or with torpedo the wide one, around the position.
void VisibleGameObject::setBoundry(float& leftBoundry, float& rightBoundry, float& topBoundry,
                                   float& bottomBoundry, bool torpedo) {
    if (!_isLoaded) {
        return;
    }
    const sf::Vector2f p = _sprite.getPosition();
    if (torpedo) {
        leftBoundry = p.x - 10;
        rightBoundry = p.x + 140;
        topBoundry = p.y - 20;
        bottomBoundry = p.y + 50;
    } else {
        leftBoundry = p.x - 30;
        rightBoundry = p.x + 30;
        topBoundry = p.y - 20;
        bottomBoundry = p.y + 20;
    }
}

void VisibleGameObject::setShipBoundry(float& leftBoundry, float& rightBoundry, float& topBoundry,
                                       float& bottomBoundry, bool /*torpedo*/) {
    if (!_isLoaded) {
        return;
    }
    const sf::Vector2f p = _sprite.getPosition();
    leftBoundry = p.x - 40;
    rightBoundry = p.x + 40;
    topBoundry = p.y - 100;
    bottomBoundry = p.y;
}

// Inside means strictly inside on all four sides. Every counted hit adds 100,
// unless the object stands on the parking row.
bool VisibleGameObject::collisionCheck(float leftBoundry, float rightBoundry, float topBoundry,
                                       float bottomBoundry, bool /*hit*/, bool alive,
                                       float& GameScore) {
    if (!_isLoaded) {
        return alive;
    }
    const sf::Vector2f p = _sprite.getPosition();
    const bool inside =
        leftBoundry < p.x && p.x < rightBoundry && topBoundry < p.y && p.y < bottomBoundry;
    if (!inside) {
        return alive;
    }
    collision = true;
    const bool result = destroy(collision, GameScore);
    if (p.y != parkingSpot) {
        GameScore += 100;
    }
    return result;
}

bool VisibleGameObject::destroy(bool /*collision*/, float& /*GameScore*/) { return false; }

// The player's shot rises 0.25 pixel per millisecond from its start point.
// With the virus power it flies on after a hit and is parked above the top.
void VisibleGameObject::update(float _elapsedTimeSinceCreated, int a, int b, bool hit) {
    if (!_isLoaded) {
        return;
    }
    const bool virus = Vantorix::_player1.virus;
    if (!virus && hit) {
        return;
    }
    const int y = static_cast<int>(b - static_cast<double>(_elapsedTimeSinceCreated) / 4);
    _sprite.setPosition(static_cast<float>(a), static_cast<float>(y));
    if (virus && y < 0) {
        _sprite.setPosition(parkingSpot, parkingSpot);
    }
}

// Flies out along a curve (c <= 399) or a straight line, then, once off the
// screen, comes down from the top to its home (e, f). Moves loaded or not.
void VisibleGameObject::arc(float _elapsedTimeSinceCreated, int c, int& d, int e, int f) {
    const double t = _elapsedTimeSinceCreated;
    if (!(t > 1.0)) {
        return;
    }
    const int d0 = d;
    bool belowZero = false;
    int x = 0;
    if (c <= 399) {
        const double room = 900 - 1.3 * d0;
        if (d0 < 0 || room < 0) {
            belowZero = true;
        } else {
            x = static_cast<int>(std::sqrt(static_cast<double>(d0)) * std::sqrt(room));
        }
    } else {
        x = 800 - d0;
        belowZero = x < 0;
    }
    d = static_cast<int>(d0 + t / 20000);
    if (belowZero) {
        offScreen = true;
        d = 0;
    } else {
        _sprite.setPosition(static_cast<float>(x), static_cast<float>(d));
    }
    if (offScreen) {
        if (d < f) {
            _sprite.setPosition(static_cast<float>(e), static_cast<float>(d));
            d += 5;
        } else {
            _sprite.setPosition(static_cast<float>(e), static_cast<float>(f));
        }
        if (d == f) {
            _sprite.setPosition(static_cast<float>(e), static_cast<float>(f));
        }
    }
}

// Falls with the clock until past the bottom edge, then, counted from the
// 8000th millisecond, comes down again until d reaches f. Moves loaded or not.
void VisibleGameObject::dive(float _elapsedTimeSinceCreated, int c, int& d, int e, int f) {
    const double t = _elapsedTimeSinceCreated;
    if (!diveoffScreen) {
        d = static_cast<int>(t / 10);
        _sprite.setPosition(static_cast<float>(c), static_cast<float>(d));
        if (d > 800) {
            d = 2;
            _sprite.setPosition(static_cast<float>(c), 2);
            diveoffScreen = true;
        }
    } else if (d < f) {
        d = -static_cast<int>((8000 - t) / 10);
        _sprite.setPosition(static_cast<float>(e), static_cast<float>(d));
    }
}

float VisibleGameObject::timeCreated() {
    _timeCreated = static_cast<float>(platform::clock());
    return _timeCreated;
}

float VisibleGameObject::Timer(float _timeCreated) {
    _elapsedTimeSinceCreated = platform::clock() - _timeCreated;
    return _elapsedTimeSinceCreated;
}
