/*
 * Gives access to the thread's current error and keeps two stacks beside it. Getters and setters
 * go straight to CurrentError, so two objects on one thread see the same error, while the saved
 * states and procedure names belong to the object. Each stack has a bottom element that stays, and
 * taking from a stack holding only that element raises 28.
 */
#include "platform/core/log/cErrObject.h"

#include "platform/core/vberror/VbError.h"

namespace kvrlog {

namespace {
constexpr int kOutOfStack = 28;
[[noreturn]] void raiseOutOfStack()
{
    CurrentError::raise(kOutOfStack, QStringLiteral("Out of stack space"));
}
}

// Both stacks start with their bottom element: one empty record and one empty text.
cErrObject::cErrObject()
    : errors_(1), procedures_(QString())
{
}

QString cErrObject::Description() const { return CurrentError::get().Description; }
void cErrObject::setDescription(const QString& value) { CurrentError::get().Description = value; }
int cErrObject::HelpContext() const { return CurrentError::get().HelpContext; }
void cErrObject::setHelpContext(int value) { CurrentError::get().HelpContext = value; }
QString cErrObject::HelpFile() const { return CurrentError::get().HelpFile; }
void cErrObject::setHelpFile(const QString& value) { CurrentError::get().HelpFile = value; }
int cErrObject::Number() const { return CurrentError::get().Number; }
void cErrObject::setNumber(int value) { CurrentError::get().Number = value; }
QString cErrObject::Source() const { return CurrentError::get().Source; }
void cErrObject::setSource(const QString& value) { CurrentError::get().Source = value; }

void cErrObject::Clear()
{
    CurrentError::clear();
}

void cErrObject::Push()
{
    ErrorRecord saved = CurrentError::get();
    saved.Source.clear();   // the saved state keeps number, description and help only
    errors_.push_back(saved);
}

void cErrObject::Pop()
{
    // A reference, so the assignments below change the thread's error itself. Source is left as it
    // stands, since Push does not save it.
    ErrorRecord& current = CurrentError::get();
    const ErrorRecord& top = errors_.back();
    current.Description = top.Description;
    current.HelpContext = top.HelpContext;
    current.HelpFile = top.HelpFile;
    current.Number = top.Number;
    // Checked after the copy, so the empty bottom record has already replaced the current error
    // when 28 is raised.
    if (errors_.size() == 1)
        raiseOutOfStack();
    errors_.pop_back();
}

void cErrObject::ProcEnter(const QString& sProcID)
{
    procedures_.append(sProcID);
}

void cErrObject::ProcExit()
{
    if (procedures_.size() == 1)
        raiseOutOfStack();
    procedures_.removeLast();
}

int cErrObject::ProcTreeCount() const
{
    // The bottom text is not counted: after entering A and B the list holds three, the count is 2.
    return int(procedures_.size()) - 1;
}

QString cErrObject::ProcTreeItem(int Index) const
{
    if (Index < 0 || Index > ProcTreeCount())
        CurrentError::raise(vb::err::SubscriptOutOfRange);
    return procedures_.at(Index);
}

} // namespace kvrlog
