#include "PowerUp.h"

#include "Platform.h"
#include "SpaceShip.h"

// This unit's objects are built before the controller's (the game's start-up
// order), whatever order the linker puts the units in.
PowerUp _shield __attribute__((init_priority(1000)));
PowerUp _torpedo __attribute__((init_priority(1001)));
SpaceShip _player1 __attribute__((init_priority(1002)));

PowerUp::PowerUp() : VisibleGameObject() {}

PowerUp::~PowerUp() = default;

// Slides one pixel every 40 ms along the diagonal, from x 0 to 799, and is
// drawn while it is still on offer.
void PowerUp::Placement(int& z, bool power, float& ab, float& bb, float& cb, float& db) {
    PowerUp powerUp;
    const int t = platform::clock();
    z = (t / 40) % 800;
    powerUp.load("powerup.png");
    if (power) {
        powerUp.setPosition(static_cast<float>(z), static_cast<float>(z + 1));
    }
    powerUp.setShipBoundry(ab, bb, cb, db, false);
    if (power) {
        powerUp.draw(Vantorix::_mainWindow);
    } else {
        powerUp.setPosition(900, 900);
    }
}

// The first pickup decides the power of the whole run.
void PowerUp::Select(std::string& power) {
    if (_player1.wrapAround || _player1.shield || _player1.torpedo || _player1.virus) {
        return;
    }
    switch (platform::rand() % 4) {
    case 0:
        _player1.wrapAround = true;
        power = "Wrap Around";
        break;
    case 1:
        _player1.shield = true;
        power = "Shield";
        break;
    case 2:
        _player1.torpedo = true;
        power = "Shock Therapy";
        break;
    default:
        _player1.virus = true;
        power = "Virus";
        break;
    }
}

// One step of 20 with the ship carried across the side edges.
void PowerUp::WrapAround(Vantorix::Direction dir, int& x) {
    if (dir == Vantorix::RIGHT) {
        if (x < 700) {
            x += 20;
        }
        if (x > 700) {
            x -= 780;
        }
    } else if (dir == Vantorix::LEFT) {
        if (x > 0) {
            x -= 20;
        }
        if (x < 0) {
            x += 780;
        }
    }
}

// The bubble is drawn where the last shielded frame left it, then moved to the
// ship: it trails the ship by one frame.
void PowerUp::Shield(int& x, int& y) {
    _shield.load("bubble2.png");
    _shield.draw(Vantorix::_mainWindow);
    _shield.setPosition(static_cast<float>(x - 55), static_cast<float>(y - 40));
    _player1.shield = true;
}

bool PowerUp::getWrapAround() { return _player1.wrapAround; }

bool PowerUp::getShield() { return _player1.shield; }

bool PowerUp::getVirus() { return _player1.virus; }

bool PowerUp::getTorpedo() { return _player1.torpedo; }

void PowerUp::ExtraLife() {}

void PowerUp::GunSlinger() {}

void PowerUp::Torpedo() {}
