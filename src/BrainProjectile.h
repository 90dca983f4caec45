#pragma once

#include "VisibleGameObject.h"

// The enemies' shot: one sprite draws every enemy shot.
class BrainProjectile : public VisibleGameObject {
  public:
    BrainProjectile();
    ~BrainProjectile() override;

    void brainUpdate(float _elapsedTimeSinceCreated, int a, int b, bool hit);
};
