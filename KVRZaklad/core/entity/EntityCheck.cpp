/*
 * Throws the engine's own number and description when it left an error, otherwise ObjectNotSet;
 * RequireRead passes a statement's error through the same path.
 */
#include "KVRZaklad/core/entity/EntityCheck.h"

#include "platform/core/jet/Statement.h"
#include "platform/core/vberror/VbError.h"

namespace EntityCheck {

void Require(bool ok, const jet::Error& error)
{
    if (ok)
        return;
    if (error)
        throw vb::VbError(error.number, error.description);
    throw vb::VbError(vb::err::ObjectNotSet);
}

void RequireRead(const jet::Statement& rows)
{
    Require(rows.error().number == 0, rows.error());
}

} // namespace EntityCheck
