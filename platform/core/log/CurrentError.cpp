/*
 * Keeps one error record for each thread and converts between it and C++ exceptions: take fills it
 * from a caught one, raise fills it and throws.
 */
#include "platform/core/log/CurrentError.h"

#include "platform/core/vberror/VbError.h"

#include <new>

namespace kvrlog {

ErrorRecord& CurrentError::get()
{
    thread_local ErrorRecord record;
    return record;
}

void CurrentError::clear()
{
    get() = ErrorRecord();
}

void CurrentError::take(std::exception_ptr error)
{
    ErrorRecord& record = get();
    // Reset first, so that Source and the help fields of an earlier error do not survive.
    record = ErrorRecord();
    try {
        std::rethrow_exception(error);
    } catch (const vb::VbError& e) {
        record.Number = e.number();
        // bad_alloc is caught before its base std::exception, otherwise it would be logged as
        // error 5.
        record.Description = e.description();
    } catch (const std::bad_alloc&) {
        record.Number = vb::err::OutOfMemory;
        record.Description = vb::ErrorText(vb::err::OutOfMemory);
    } catch (const std::exception& e) {
        record.Number = vb::err::InvalidProcedureCall;
        record.Description = QString::fromUtf8(e.what());
    } catch (...) {
        record.Number = vb::err::InvalidProcedureCall;
        record.Description = vb::ErrorText(vb::err::InvalidProcedureCall);
    }
}

void CurrentError::raise(int number, const QString& description)
{
    // Copied before the record is reset, so the caller may pass the record's own Description.
    const QString text = description.isEmpty() ? vb::ErrorText(number) : description;
    ErrorRecord& record = get();
    record = ErrorRecord();
    record.Number = number;
    record.Description = text;
    throw vb::VbError(number, text);
}

} // namespace kvrlog
