#include "KVRZaklad/core/bulk/SideBySide.h"

#include <exception>
#include <system_error>
#include <thread>

void SideBySide::Run(const std::function<void()>& Beside, const std::function<void()>& Here)
{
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
        Here();
        Beside();
        return;
    }
    std::exception_ptr hereFailure;
    try {
        Here();
    } catch (...) {
        hereFailure = std::current_exception();
    }
    beside.join();
    if (hereFailure)
        std::rethrow_exception(hereFailure);
    if (besideFailure)
        std::rethrow_exception(besideFailure);
}
