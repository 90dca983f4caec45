#pragma once

#include "Brain.h"
#include "BrainProjectile.h"
#include "Projectile.h"
#include "Score.h"
#include "SpaceShip.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <string>

// The game controller: the window, the player's objects, the state machine and
// the frame of play, all static. Its one instance, _vantor, keeps the per-run
// bookkeeping.
class Vantorix {
  public:
    enum GameState { Uninitialized, ShowingSplash, Paused, ShowingMenu, Playing, Exiting };
    enum Direction { RIGHT, LEFT, UP, DOWN };

    static void Run();
    static bool IsExiting();
    static void GameLoop();
    // One frame of play; hasEvent tells whether the pass polled an event.
    static void playing(sf::Event currentEvent, bool hasEvent);
    static void ShowSplashScreen();
    static void ShowMenu();
    static std::string getState();
    static void setState(Vantorix::GameState state);
    static void checkEvents(sf::Event currentEvent);
    static void BrainArmy();
    static void BrainFire(Brain* brain_, float* elapsedTimeSinceCreatedBrainProjectile_,
                          float* bulletTimeCreated_);
    static void BrainMovement(Brain* brain_);
    static void Crash(Brain* brain_);
    static void endGameCheck();
    static bool getWin();
    static bool getGameOver();
    static int getKillCount();

    static sf::RenderWindow _mainWindow;
    static SpaceShip _player1;
    static Score _score;
    float GameScore = 0;
    int killCount = 0;
    static BrainProjectile _brain_projectile;
    bool life = true;
    bool hit1[7] = {};
    bool hit2[7] = {};
    bool hit3[7] = {};
    bool hit4[7] = {};
    bool hit5[7] = {};

  private:
    bool rev = false;
    bool pos[7] = {true};
    bool alive1[7] = {true};
    bool alive2[7] = {true};
    bool alive3[7] = {true};
    bool alive4[7] = {true};
    bool alive5[7] = {true};
    bool gameWin = false;
    bool gameOver = false;
    int x_position = 0;
    int y_position = 0;
    float time_2 = 0;
    float time_5 = 0;
    static GameState _gameState;
    static Projectile _projectile;
    static Brain _brain;
};
