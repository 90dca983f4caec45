/*
 * Starts the game by handing all control to the static Vantorix::Run.
 */
#include "Vantorix.h"

int main() {
    Vantorix::Run();
    return 0;
}
