/*
 * Lowers three file capabilities of the calling thread and puts the saved sets back on
 * destruction.
 */
#include "platform/testsupport/OwnersRightsOnly.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace kvrtest {

OwnersRightsOnly::OwnersRightsOnly()
{
    if (::syscall(SYS_capget, &m_Header, m_Data) != 0)
        return;
    __user_cap_data_struct lowered[2] = {m_Data[0], m_Data[1]};
    // Version 3 splits each set into two 32-bit words; these three bits lie in the first.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    m_Lowered = ::syscall(SYS_capset, &m_Header, lowered) == 0;
}

OwnersRightsOnly::~OwnersRightsOnly()
{
    if (m_Lowered)
        ::syscall(SYS_capset, &m_Header, m_Data);
}

} // namespace kvrtest
