/*
 * Adds just a constructor and destructor to VisibleGameObject, nothing more.
 */
#pragma once

#include "VisibleGameObject.h"

// The player's shot.
class Projectile : public VisibleGameObject {
  public:
    Projectile();
    ~Projectile() override;
};
