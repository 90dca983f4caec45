#include "Platform.h"

#include <chrono>

namespace {

using SteadyClock = std::chrono::steady_clock;

// The moment of the first reading, made while the game's global objects are
// built, before main: as close to the start of the process as portable code
// gets, whatever order the units are initialised in.
SteadyClock::time_point processStart() {
    static const SteadyClock::time_point start = SteadyClock::now();
    return start;
}

// Take the first reading during start-up even where no global reads the clock.
const SteadyClock::time_point startUpReading = processStart();

bool clockPinned = false;
int pinnedClock = 0;

unsigned int randState = 1;

} // namespace

namespace platform {

int clock() {
    if (clockPinned) {
        return pinnedClock;
    }
    const auto elapsed = SteadyClock::now() - processStart();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int rand() {
    randState = randState * 214013u + 2531011u;
    return static_cast<int>((randState >> 16) & 0x7FFFu);
}

void setClock(int ms) {
    clockPinned = true;
    pinnedClock = ms;
}

void releaseClock() { clockPinned = false; }

void setRandState(unsigned int state) { randState = state; }

} // namespace platform
