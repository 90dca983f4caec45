#pragma once

#include "VisibleGameObject.h"

// The player's ship, and the holder of the power flags.
class SpaceShip : public VisibleGameObject {
  public:
    SpaceShip();
    ~SpaceShip() override;

    bool wrapAround;
    bool shield;
    bool extraLife;
    bool gunSlinger;
    bool torpedo;
    bool virus;
};
