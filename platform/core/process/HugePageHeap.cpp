#include "platform/core/process/HugePageHeap.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

void HugePageHeap::use(char** argv)
{
    if (std::getenv("GLIBC_TUNABLES"))
        return;
    // Huge pages for the heap, grown 64 MB at a time so that its steps can hold them.
    if (setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864", 0) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: the program goes on as it was started, and passes nothing on.
    unsetenv("GLIBC_TUNABLES");
}

} // namespace platform
