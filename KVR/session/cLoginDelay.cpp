/*
 * Works out the login wait from the failure count and a process-wide step.
 */
#include "KVR/session/cLoginDelay.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxDoublings = 4;
std::chrono::milliseconds g_Step{500};

} // namespace

std::chrono::milliseconds cLoginDelay::After(int failures)
{
    if (failures <= 0)
        return std::chrono::milliseconds{0};
    // With a 500 ms step: 1 failure gives 500, 3 give 2000, 5 or more 8000.
    return g_Step * (1 << std::min(failures - 1, kMaxDoublings));
}

std::chrono::milliseconds cLoginDelay::setStep(std::chrono::milliseconds step)
{
    return std::exchange(g_Step, step);
}
