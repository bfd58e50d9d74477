#include "platform/core/process/HeapGrowth.h"

#include <malloc.h>

namespace platform {

void HeapGrowth::use()
{
    // 64 MB more each time the heap grows, so that a large list does not grow it block by block.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

} // namespace platform
