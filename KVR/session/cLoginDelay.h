#pragma once
// The login's wait after a failed attempt: it doubles with each failure in a row, so names and
// passwords cannot be tried quickly one after another.
#include <chrono>

class cLoginDelay {
public:
    // The wait after the given number of failures in a row: none before the first, then the step,
    // doubled with each further failure up to sixteen steps.
    static std::chrono::milliseconds After(int failures);
    // Half a second unless set; tests set 0 so that they wait nothing. Returns the step before.
    static std::chrono::milliseconds setStep(std::chrono::milliseconds step);
};
