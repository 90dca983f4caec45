#include "BrainProjectile.h"

BrainProjectile::BrainProjectile() : VisibleGameObject() {}

BrainProjectile::~BrainProjectile() = default;

// Falls 0.1 pixel per millisecond of its age below its start point.
void BrainProjectile::brainUpdate(float _elapsedTimeSinceCreated, int a, int b, bool hit) {
    if (!_isLoaded || hit) {
        return;
    }
    const int y = static_cast<int>(b + static_cast<double>(_elapsedTimeSinceCreated) / 10);
    _sprite.setPosition(static_cast<float>(a), static_cast<float>(y));
}
