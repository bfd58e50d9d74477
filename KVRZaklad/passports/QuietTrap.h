#pragma once
// The frame of a procedure whose failure is logged for the developer without a message box:
// the caller tells the user what failed in its own words.
#include "KVRZaklad/core/modMain.h"
#include "platform/core/log/CurrentError.h"

#include <QString>

template <class Body>
bool QuietTrap(const QString& where, Body&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        kvrlog::CurrentError::take(std::current_exception());
        modMain::Log().LogCurrentError(where, false);
        kvrlog::CurrentError::clear();
        return false;
    }
}
