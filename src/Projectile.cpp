/*
 * Only builds and destroys the player's shot, on a VisibleGameObject base.
 */
#include "Projectile.h"

Projectile::Projectile() : VisibleGameObject() {}

Projectile::~Projectile() = default;
