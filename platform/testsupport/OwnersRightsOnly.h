#pragma once
// While it lives, the process's capability to pass over the rights of files and folders is not
// in effect (it stays permitted and comes back): root then meets the rights as their owner does.
#include <linux/capability.h>

namespace kvrtest {

class OwnersRightsOnly {
public:
    OwnersRightsOnly();
    ~OwnersRightsOnly();
    OwnersRightsOnly(const OwnersRightsOnly&) = delete;
    OwnersRightsOnly& operator=(const OwnersRightsOnly&) = delete;

private:
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Data[2]{};
    bool m_Lowered = false;
};

} // namespace kvrtest
