/*
 * Builds the ship with all six power flags false.
 */
#include "SpaceShip.h"

SpaceShip::SpaceShip()
    : VisibleGameObject(), wrapAround(false), shield(false), extraLife(false), gunSlinger(false),
      torpedo(false), virus(false) {}

SpaceShip::~SpaceShip() = default;
