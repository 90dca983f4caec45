#include "Brain.h"

#include "Platform.h"

Brain::Brain() : VisibleGameObject(), e(300), f(40) {}

Brain::~Brain() = default;

// A brain that stands at x 0 has never been placed: it takes no draw, and its
// answer is 1, which never starts a shot.
int Brain::Shoot() {
    if (_sprite.getPosition().x == 0) {
        return 1;
    }
    return platform::rand() % 100 + 1;
}

bool Brain::isAlive(bool alive) { return alive; }

// Only the two increments last: the copy is placed and then discarded.
void Brain::formation(Brain _brain, int& x, int& y) {
    x += 20;
    y += 20;
    _brain.load("brain.png");
    _brain.setPosition(static_cast<float>(x), static_cast<float>(y));
}
