#pragma once
// VB run-time errors as the system shows them in its error lines ("…: 13 - Type mismatch").
//
// Convention: the VB functions (vb/: CLng, CCur, CDate, Format, DateAdd, Like …; Currency) raise
// a vb::VbError where VB raises a run-time error. Callers that must not fail catch it at their
// boundary (a Jet SQL function, a procedure's error trap) and turn it into their failure value.
// Functions named Is… or Try… never raise.
#include <QString>
#include <functional>
#include <stdexcept>

namespace vb {

namespace err {
constexpr int ReturnWithoutGoSub = 3;
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int OutOfStringSpace = 14;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidPattern = 93;
constexpr int InvalidUseOfNull = 94;
constexpr int ObjectRequired = 424;
constexpr int WrongNumberOfArguments = 450;
constexpr int KeyAlreadyAssociated = 457;
constexpr int ItemNotFound = 3265;
}

// The VB text of an error number; numbers outside the table give "Application-defined or
// object-defined error".
QString ErrorText(int number);

// A VB run-time error: its number and text.
class VbError : public std::runtime_error {
public:
    explicit VbError(int number);
    VbError(int number, const QString& description);

    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Runs f and gives the number of the VbError it raises, 0 when it raises none.
int ErrorNumberOf(const std::function<void()>& f);

} // namespace vb
