/*
 * Times on platform::clock in seconds: start records the clock, calcTime turns the status into a
 * total, and modTime splits that total for display.
 */
#include "StopWatch.h"

#include "Platform.h"

#include <cmath>
#include <iostream>

Stopwatch::Stopwatch()
    : iMilliSecond(0), iSecond(0), iMinute(0), iHour(0), dTempTime(0.0), dTotalTime(0.0),
      status(STOPPED) {}

void Stopwatch::display() {
    calcTime();
    std::cout << iHour << ":" << iMinute << ":" << iSecond << ":" << iMilliSecond << std::endl;
}

void Stopwatch::start() {
    status = STARTED;
    dTempTime = getProcessTime();
}

// Stopping keeps the total of the last calculation.
void Stopwatch::stop() { status = STOPPED; }

void Stopwatch::reset() { status = RESET; }

double Stopwatch::getProcessTime() { return static_cast<double>(platform::clock()) / 1000.0; }

// Example: 3725.467 s gives iSecond 3725 and hundredths 46, then minutes 2, hours 1 and seconds 5.
void Stopwatch::modTime(double totaltime) {
    iSecond = static_cast<int>(std::floor(totaltime));
    iMilliSecond = static_cast<int>(std::floor((totaltime - iSecond) * 100));
    iMinute = (iSecond % 3600) / 60;
    iHour = iSecond / 3600;
    iSecond = iSecond % 60;
}

void Stopwatch::calcTime() {
    switch (status) {
    case STARTED:
        dTotalTime = getProcessTime() - dTempTime;
        break;
    // Reset reads as zero on every calculation and keeps dTempTime until the next start.
    case RESET:
        dTotalTime = 0.0;
        break;
    case STOPPED:
        break;
    }
    modTime(dTotalTime);
}
