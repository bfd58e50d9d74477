/*
 * Holds the library's single log object, built on the first call to Log(), and the throw behind
 * error 383.
 */
#include "KVRControls/controls/ControlsLog.h"

#include "platform/core/vberror/VbError.h"

namespace kvrcontrols {

const kvrlog::ComponentLog& Log()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVRControls"), QStringLiteral("KVRControls.Log"));
    return log;
}

void RaiseReadOnly()
{
    throw vb::VbError(PropertyIsReadOnly, QStringLiteral("Property is read-only"));
}

} // namespace kvrcontrols
