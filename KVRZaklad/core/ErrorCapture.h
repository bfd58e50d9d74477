#pragma once
// Runs a step whose failure the caller reports itself: the error is neither logged nor shown
// here, only its description handed back.
#include "platform/core/log/CurrentError.h"

#include <QString>
#include <exception>
#include <utility>

template <class R, class Body>
R CaptureError(QString& Chyba, R Failure, Body&& body)
{
    try {
        return body();
    } catch (...) {
        kvrlog::CurrentError::take(std::current_exception());
        Chyba = kvrlog::CurrentError::get().Description;
        kvrlog::CurrentError::clear();
    }
    return Failure;
}
