/*
 * Turns VB error numbers into their texts, carries both in an exception and turns such an
 * exception back into its number. ErrorText supplies the text when a VbError is made from a number
 * alone.
 */
#include "platform/core/vberror/VbError.h"

#include <QHash>

namespace vb {

QString ErrorText(int number)
{
    // Built once, on the first call, and never changed afterwards, so later calls from several
    // threads can read it together.
    static const QHash<int, const char*> texts = {
        {err::ReturnWithoutGoSub, "Return without GoSub"},
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::OutOfMemory, "Out of memory"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::OutOfStringSpace, "Out of string space"},
        {err::FileNotFound, "File not found"},
        {err::FileAlreadyOpen, "File already open"},
        {err::FileAlreadyExists, "File already exists"},
        {err::DiskFull, "Disk full"},
        {err::InputPastEndOfFile, "Input past end of file"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccessError, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectNotSet, "Object variable or With block variable not set"},
        {err::InvalidPattern, "Invalid pattern string"},
        {err::InvalidUseOfNull, "Invalid use of Null"},
        {err::ObjectRequired, "Object required"},
        {err::WrongNumberOfArguments, "Wrong number of arguments or invalid property assignment"},
        {err::KeyAlreadyAssociated, "This key is already associated with an element of this collection"},
        {err::ItemNotFound, "Item not found in this collection."},
    };
    const auto it = texts.constFind(number);
    return it == texts.cend() ? QStringLiteral("Application-defined or object-defined error")
                              : QString::fromLatin1(it.value());
}

VbError::VbError(int number) : VbError(number, ErrorText(number)) {}

// The text is kept twice: as UTF-8 in the base class for what(), and as a QString for
// description(), which needs no decoding.
VbError::VbError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

// Catches VbError alone; other exceptions pass through to the caller. A VbError made with number 0
// would look the same as no error.
int ErrorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vb
