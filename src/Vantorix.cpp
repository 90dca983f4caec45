#include "Vantorix.h"

#include "MainMenu.h"
#include "Platform.h"
#include "PowerUp.h"
#include "SplashScreen.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

// What one frame of play shares, in the order the game builds it.

// The ship's position, and the start point of the player's current shot.
int x = 355, y = 600;
int a = x, b = y;
int c = 300, d = 5; // unused
// The formation's origin, and the x origins of rows 2 to 5.
int e = 180, f = 40;
int g = e, e1 = e, e2 = e, e3 = e, e4 = e, e5 = e;
// The arc's y, and the dive brain's position as last read.
int h = f;
int t = 0, u = 0;
float uu = 0, tt = 0;
int m = 0, n = 0; // unused
int r[7] = {};    // unused
// The power-up's x and its hit box.
int z = 0;
int cadets = 7;
float ab = 0, bb = 0, cb = 0, db = 0;
// The enemy shot's hit box.
float eb = 0, fb = 0, gb = 0, hb = 0;
// The age and start time of the player's shot; 2001 lets the first frame fire.
float _elapsedTimeSinceCreated = 2001.0;
float _elapsedTimeSinceCreatedBrain = 0; // unused
float _elapsedTimeSinceCreatedBrain11 = 0;
float _elapsedTimeSinceCreatedBrain33 = 0; // unused
float _elapsedTimeSinceCreatedBrain34 = 0;
float _elapsedTimeSinceCreatedBrain35 = 0; // unused
float _timeCreated = 0;
float _braintTimeCreated = 0;   // unused
float _brain11tTimeCreated = 0; // never changed: the arc runs on the process clock
float _brain33tTimeCreated = 0; // unused
float _brain34tTimeCreated = 0; // never changed: the dive runs on the process clock
float _brain35tTimeCreated = 0; // unused
// The enemy shots' start times; slots 0, 2, 4 and 6 are used.
float bulletTimeCreated[35] = {};
// The player's shot box, taken each frame and tested by the next frame.
float leftBoundry = 0, rightBoundry = 0, topBoundry = 0, bottomBoundry = 0;
// The current shot has hit a brain; the power-up is still on offer.
bool hit = false;
bool power = true;
bool dive = false, collision = false, rev = false, offScreen = false; // unused

sf::RenderWindow Vantorix::_mainWindow;
SpaceShip Vantorix::_player1;
Projectile Vantorix::_projectile;
BrainProjectile Vantorix::_brain_projectile;
Brain Vantorix::_brain;
Score Vantorix::_score;
Vantorix::GameState Vantorix::_gameState = Vantorix::Uninitialized;

Vantorix _vantor;

// The five rows of the formation, made once and never freed.
Brain* _brain1 = new Brain[cadets];
Brain* _brain2 = new Brain[cadets];
Brain* _brain3 = new Brain[cadets];
Brain* _brain4 = new Brain[cadets];
Brain* _brain5 = new Brain[cadets];

float time_1 = static_cast<float>(platform::clock()); // unused

namespace {

bool isKeyPress(const sf::Event& event, sf::Keyboard::Key key) {
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

// The ship is lost: it shows the explosion 20 pixels left of its position.
void showExplosion() {
    Vantorix::_player1.load("explode1.png");
    Vantorix::_player1.setPosition(static_cast<float>(x - 20), static_cast<float>(y));
}

} // namespace

void Vantorix::Run() {
    if (_gameState != Uninitialized) {
        return;
    }
    _mainWindow.create(sf::VideoMode(800, 800, 32), "VANTORIX", sf::Style::Default,
                       sf::ContextSettings(0, 0, 0, 2, 0));
    _gameState = ShowingSplash;
    _player1.load("SpaceShip3.png");
    _player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    while (!IsExiting()) {
        GameLoop();
        _mainWindow.display();
    }
    _mainWindow.close();
}

bool Vantorix::IsExiting() { return _gameState == Exiting; }

// One pass: at most one event is taken; only play acts on it.
void Vantorix::GameLoop() {
    _mainWindow.display();
    sf::Event currentEvent{};
    const bool hasEvent = _mainWindow.pollEvent(currentEvent);
    switch (_gameState) {
    case ShowingSplash:
        ShowSplashScreen();
        break;
    case ShowingMenu:
        ShowMenu();
        break;
    case Playing:
        playing(currentEvent, hasEvent);
        _mainWindow.display();
        break;
    case Uninitialized:
    case Paused:
    case Exiting:
        break;
    }
}

void Vantorix::ShowSplashScreen() {
    SplashScreen splashScreen;
    splashScreen.Show(_mainWindow);
    _gameState = ShowingMenu;
}

void Vantorix::ShowMenu() {
    MainMenu mainMenu;
    const MainMenu::MenuResult result = mainMenu.Show(_mainWindow);
    switch (result) {
    case MainMenu::Exit:
        _gameState = Exiting;
        break;
    case MainMenu::Play:
        _gameState = Playing;
        break;
    case MainMenu::Nothing:
        break;
    }
}

std::string Vantorix::getState() {
    switch (_gameState) {
    case Uninitialized:
        return "Uninitialized";
    case ShowingSplash:
        return "ShowingSplash";
    case Paused:
        return "Paused";
    case ShowingMenu:
        return "ShowingMenu";
    case Playing:
        return "Playing";
    case Exiting:
        return "Exiting";
    }
    return "";
}

void Vantorix::setState(Vantorix::GameState state) { _gameState = state; }

// One frame of play, each drawing over the one before.
void Vantorix::playing(sf::Event currentEvent, bool hasEvent) {
    PowerUp _power;
    std::string powerd;

    _mainWindow.clear(sf::Color(0, 0, 0, 255));
    _player1.draw(_mainWindow);
    BrainArmy();
    PowerUp::Placement(z, power, ab, bb, cb, db);

    _player1.torpedo = _power.getTorpedo();
    _player1.shield = _power.getShield();
    _player1.virus = _power.getVirus();
    _player1.wrapAround = _power.getWrapAround();

    _score.DisplayScore(_score.GameScore);
    endGameCheck();
    if (hasEvent) {
        checkEvents(currentEvent);
    }

    // The player's shot: move, draw while it flies, and box it for the next frame.
    _elapsedTimeSinceCreated = _projectile.Timer(_timeCreated);
    _projectile.update(_elapsedTimeSinceCreated, a, b, hit);
    if (_player1.virus || !hit) {
        _projectile.draw(_mainWindow);
    }
    _projectile.setBoundry(leftBoundry, rightBoundry, topBoundry, bottomBoundry, _player1.torpedo);

    // The pickup, and the name of the power on the frame it is granted.
    power = _player1.collisionCheck(ab, bb, cb, db, false, power, _score.GameScore);
    if (!power) {
        PowerUp::Select(powerd);
    }
    _score.PowerUp(powerd);

    // The shield lasts 1000 frames in a run.
    if (_player1.shield && _vantor.time_5 < 1000.0f) {
        _vantor.time_5 += 1;
        PowerUp::Shield(x, y);
    } else {
        _player1.shield = false;
    }
}

void Vantorix::checkEvents(sf::Event currentEvent) {
    if (currentEvent.type == sf::Event::Closed || isKeyPress(currentEvent, sf::Keyboard::Escape)) {
        _gameState = Exiting;
    }
    if (isKeyPress(currentEvent, sf::Keyboard::Left)) {
        if (_player1.wrapAround) {
            PowerUp::WrapAround(LEFT, x);
        } else if (x > 0) {
            x -= 20;
        }
        _player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    if (isKeyPress(currentEvent, sf::Keyboard::Right)) {
        if (_player1.wrapAround) {
            PowerUp::WrapAround(RIGHT, x);
        } else if (x <= 699) {
            x += 20;
        }
        _player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    if (isKeyPress(currentEvent, sf::Keyboard::Up)) {
        if (y > 0) {
            y -= 20;
        }
        _player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    if (isKeyPress(currentEvent, sf::Keyboard::Down)) {
        if (y <= 599) {
            y += 20;
        }
        _player1.setPosition(static_cast<float>(x), static_cast<float>(y));
    }
    if (isKeyPress(currentEvent, sf::Keyboard::Space) && _elapsedTimeSinceCreated > 1500.0f) {
        // The shot's picture and start point follow the ship's power.
        std::string picture;
        if (_player1.virus) {
            picture = "virus2.png";
            a = x + 15;
            b = y - 50;
        } else if (_player1.torpedo) {
            picture = "bolt.png";
            a = x - 40;
            b = y - 100;
        } else {
            picture = "Projectile3.png";
            a = x + 30;
            b = y - 40;
        }
        _projectile.load(picture);
        _projectile.draw(_mainWindow);
        _mainWindow.display();
        _projectile.setPosition(static_cast<float>(a), static_cast<float>(b));
        _timeCreated = _projectile.timeCreated();
        hit = false;
        _player1.torpedo = false;
        _player1.gunSlinger = false;
        _player1.virus = false;
    }
}

// One frame of the formation: every brain is reloaded, placed, flown, tested
// against the player's shot, drawn; rows 1 and 3 fire; every row crashes.
void Vantorix::BrainArmy() {
    float elapsedTimeSinceCreatedBrainProjectile[7] = {};
    float temp_x = 0;
    float temp_y = 0;

    struct Row {
        int number;
        Brain* brains;
        bool* destroyed;
        bool* alive;
        int spotX; // the formation spot of brain i is (spotX + 60 i, spotY)
        int spotY;
        int markedBrain; // the brain with a picture of its own, or -1
        const char* markedPicture;
    };
    const Row rows[5] = {
        {1, _brain1, _vantor.hit1, _vantor.alive1, e, f, 0, "brain_freeze3.png"},
        {2, _brain2, _vantor.hit2, _vantor.alive2, e1 + 60, f + 60, -1, nullptr},
        {3, _brain3, _vantor.hit3, _vantor.alive3, e2, f + 120, 4, "brain_freeze3.png"},
        {4, _brain4, _vantor.hit4, _vantor.alive4, e3 + 60, f + 180, 6, "brain_fire3.png"},
        {5, _brain5, _vantor.hit5, _vantor.alive5, e4, f + 240, -1, nullptr},
    };

    // Row 1's first brain flies the arc, on the process clock.
    auto arcStep = [&]() {
        Brain& brain = _brain1[0];
        _elapsedTimeSinceCreatedBrain11 = brain.Timer(_brain11tTimeCreated);
        brain.getPosition(temp_x, temp_y);
        if (temp_y != parkingSpot) {
            brain.arc(_elapsedTimeSinceCreatedBrain11, g, h, e, f);
        }
    };

    // Row 3's fifth brain dives; while it reads x 0 it takes the x 420.
    auto diveStep = [&]() {
        Brain& brain = _brain3[4];
        brain.getPosition(tt, uu);
        if (tt == 0) {
            tt = 420;
        }
        t = static_cast<int>(tt);
        u = static_cast<int>(uu);
        _elapsedTimeSinceCreatedBrain34 = brain.Timer(_brain34tTimeCreated);
        brain.dive(_elapsedTimeSinceCreatedBrain34, t, u, static_cast<int>(tt), f + 120);
    };

    auto iteration = [&](const Row& row, int i) {
        Brain& brain = row.brains[i];
        brain.load(i == row.markedBrain ? row.markedPicture : "brain.png");

        if (row.destroyed[i]) {
            brain.setPosition(parkingSpot, parkingSpot);
        } else if (!(row.number == 3 && i == 4)) {
            brain.setPosition(static_cast<float>(row.spotX + 60 * i),
                              static_cast<float>(row.spotY));
            if (row.number == 2 || row.number == 4) {
                BrainMovement(row.brains);
            }
        }

        if (row.number == 1) {
            arcStep();
        } else if (row.number == 3) {
            diveStep();
        }

        row.alive[i] = brain.collisionCheck(leftBoundry, rightBoundry, topBoundry, bottomBoundry,
                                            true, true, _score.GameScore);
        if (!row.alive[i]) {
            // Row 1 parks its hit brain at once; the other rows from the next frame.
            if (row.number == 1) {
                brain.setPosition(parkingSpot, parkingSpot);
            }
            row.destroyed[i] = true;
            hit = true;
        }
        if (row.alive[i] && !row.destroyed[i]) {
            brain.draw(_mainWindow);
        }

        if (row.number == 3) {
            BrainFire(_brain3, elapsedTimeSinceCreatedBrainProjectile, bulletTimeCreated);
        }
    };

    for (const Row& row : rows) {
        for (int i = 0; i < 7; ++i) {
            iteration(row, i);
        }
        // Row 1 fires once, with ages too young to start a shot.
        if (row.number == 1) {
            for (float& age : elapsedTimeSinceCreatedBrainProjectile) {
                age = 3000;
            }
            BrainFire(_brain1, elapsedTimeSinceCreatedBrainProjectile, bulletTimeCreated);
        }
    }

    for (Brain* row : {_brain1, _brain2, _brain3, _brain4, _brain5}) {
        Crash(row);
    }
}

// Sways a row: right while the counter is below 3000, left above it.
void Vantorix::BrainMovement(Brain* brain_) {
    for (int i = 0; i < 7; ++i) {
        float a = 0;
        float b = 0;
        brain_[i].getPosition(a, b);
        if (_vantor.time_2 < 3000) {
            brain_[i].setPosition(a + _vantor.time_2 / 50, b);
        }
        if (_vantor.time_2 > 3000) {
            brain_[i].getPosition(a, b);
            brain_[i].setPosition(a - _vantor.time_2 / 50, b);
        }
        if (_vantor.time_2 > 6000) {
            _vantor.time_2 = 0;
        }
    }
    _vantor.time_2 += 1;
}

// Drops the row's shots from its brains 0, 2, 4 and 6 and tests them against
// the ship.
void Vantorix::BrainFire(Brain* brain_, float* elapsedTimeSinceCreatedBrainProjectile_,
                         float* bulletTimeCreated_) {
    // Until a brain's position is read, the shot stands at the parking spot,
    // out of sight and away from the ship.
    float o = parkingSpot;
    float p = parkingSpot;
    for (int i = 0; i < 7; i += 2) {
        if (!_vantor.pos[i]) {
            brain_[i].getPosition(o, p);
        }
        const int draw = brain_[i].Shoot();
        if (draw > 99 && elapsedTimeSinceCreatedBrainProjectile_[i] > 15000.0f) {
            bulletTimeCreated_[i] = _brain_projectile.timeCreated();
            _brain_projectile.load("brain_Projectile1.png");
        }
        elapsedTimeSinceCreatedBrainProjectile_[i] = _brain_projectile.Timer(bulletTimeCreated[i]);
        _brain_projectile.brainUpdate(elapsedTimeSinceCreatedBrainProjectile_[i],
                                      static_cast<int>(o), static_cast<int>(p), false);
        _brain_projectile.draw(_mainWindow);
        _brain_projectile.setBoundry(eb, fb, gb, hb, _player1.torpedo);
        if (!_player1.shield) {
            _vantor.life =
                _player1.collisionCheck(eb, fb, gb, hb, false, _vantor.life, _score.GameScore);
            if (!_vantor.life) {
                showExplosion();
                _score.GameOver();
            }
        }
    }
}

// Tests the ship against each brain of a row; a lost ship parks the brain.
void Vantorix::Crash(Brain* brain_) {
    // A box no position is strictly inside, until a loaded brain gives one.
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    for (int i = 0; i < 7; ++i) {
        brain_[i].setBoundry(left, right, top, bottom, false);
        if (_player1.shield) {
            continue;
        }
        _vantor.life = _player1.collisionCheck(left, right, top, bottom, false, _vantor.life,
                                               _score.GameScore);
        if (!_vantor.life) {
            showExplosion();
            brain_[i].setPosition(parkingSpot, parkingSpot);
            _score.GameOver();
            _vantor.gameOver = true;
        }
    }
}

void Vantorix::endGameCheck() {
    _vantor.killCount = 0;
    for (const bool* row : {_vantor.hit1, _vantor.hit2, _vantor.hit3, _vantor.hit4, _vantor.hit5}) {
        for (int i = 0; i < 7; ++i) {
            if (row[i]) {
                _vantor.killCount += 1;
            }
        }
    }
    if (_vantor.killCount > 34) {
        _score.win();
        _vantor.gameWin = true;
    }
}

bool Vantorix::getWin() { return _vantor.gameWin; }

bool Vantorix::getGameOver() { return _vantor.gameOver; }

int Vantorix::getKillCount() { return _vantor.killCount; }
