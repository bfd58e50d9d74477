#include "KVRZaklad/core/entity/EntityCheck.h"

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

} // namespace EntityCheck
