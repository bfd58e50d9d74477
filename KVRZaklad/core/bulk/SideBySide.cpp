/*
 * Runs two callables at once, one on a new thread and one on the caller's, and raises nothing
 * before both have ended. Exceptions cross over as exception_ptr, since one leaving a thread's
 * function would end the program. A process-wide counter makes Run do the work in turn.
 */
#include "KVRZaklad/core/bulk/SideBySide.h"

#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace {

// A count, not a flag, so that guards may nest: when one of two ends, 1 remains and threads stay
// off.
std::atomic<int> g_WithoutThreads{0};

} // namespace

SideBySide::WithoutThreads::WithoutThreads()
{
    ++g_WithoutThreads;
}

SideBySide::WithoutThreads::~WithoutThreads()
{
    --g_WithoutThreads;
}

void SideBySide::Run(const std::function<void()>& Beside, const std::function<void()>& Here,
                     const std::function<void()>& InTurn)
{
    const auto inTurn = [&] {
        if (InTurn) {
            InTurn();
            return;
        }
        Here();
        Beside();
    };
    if (g_WithoutThreads > 0) {
        inTurn();
        return;
    }
    std::exception_ptr besideFailure;
    std::thread beside;
    try {
        beside = std::thread([&] {
            try {
                Beside();
            } catch (...) {
                besideFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        inTurn();
        return;
    }
    std::exception_ptr hereFailure;
    try {
        Here();
    } catch (...) {
        hereFailure = std::current_exception();
    }
    // Joined before any rethrow: destroying a joinable std::thread terminates the program, and
    // besideFailure may be read only once its writer has ended.
    beside.join();
    if (hereFailure)
        std::rethrow_exception(hereFailure);
    if (besideFailure)
        std::rethrow_exception(besideFailure);
}
