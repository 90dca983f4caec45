#pragma once

#include "VisibleGameObject.h"

// One enemy of the formation.
class Brain : public VisibleGameObject {
  public:
    Brain();
    ~Brain() override;

    // The firing draw: 1 to 100.
    int Shoot();
    bool isAlive(bool alive);
    void formation(Brain _brain, int& x, int& y);

    bool alive = true;

  private:
    int e;
    int f;
};
