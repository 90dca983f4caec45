#pragma once

// The two C runtime services the game takes from its original platform, with
// that platform's meaning, so the game behaves the same on every system.
namespace platform {

// Milliseconds since the process started, from a steady clock.
int clock();

// The original platform's never-seeded generator: 0 to 32767.
int rand();

// Test seams: pin clock() to a value until releaseClock(); set the generator.
void setClock(int ms);
void releaseClock();
void setRandState(unsigned int state);

} // namespace platform
