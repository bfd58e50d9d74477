#pragma once
// The repair fund classes report under the program's name ("KVR.cFondOprav.LoadData") in the
// program's log, and throw the recordset's own errors to their traps.
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/vberror/VbError.h"

namespace fondoprav {

inline const kvrlog::ComponentLog& Log()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVR"), QString::fromLatin1(kvrlog::ProgramLogFile));
    return log;
}

template <class Body>
bool Trap(const QString& where, Body&& body)
{
    return Log().Frame(where, false, std::forward<Body>(body), modMain::ErrObject().get());
}

[[noreturn]] inline void Fail(const jet::Error& error)
{
    throw vb::VbError(error.number ? error.number : 5, error.description);
}

// A recordset the wrapper could not open (it has shown why) fails at its first use.
inline void RequireOpen(const cADODBRecordset& Recordset)
{
    if (Recordset.State() == 0)
        Fail({3704, QStringLiteral("Operation is not allowed when the object is closed.")});
}

inline void Write(cADODBRecordset& Recordset, const QString& Column, const QVariant& Value)
{
    if (!Recordset.Fields()->Item(Column).setValue(Value))
        Fail(Recordset.CallError() ? Recordset.CallError()
                                   : jet::Error{3265, QStringLiteral("Item cannot be found in the collection.")});
}

inline void Store(cADODBRecordset& Recordset)
{
    if (!Recordset.Update())
        Fail(Recordset.CallError());
}

} // namespace fondoprav
