#pragma once

// Measures the time from a start to a later reading on the process clock and
// prints it as hours:minutes:seconds:hundredths.
class Stopwatch {
  public:
    enum stopwatch_status { STARTED, STOPPED, RESET };

    Stopwatch();
    void display();
    void start();
    void stop();
    void reset();
    double getProcessTime();
    void modTime(double totaltime);
    void calcTime();

    int iMilliSecond; // hundredths of a second, 0 to 99
    int iSecond;
    int iMinute;
    int iHour;
    double dTempTime;  // the clock, in seconds, at the last start
    double dTotalTime; // the measured time, in seconds, as last calculated
    stopwatch_status status;
};
