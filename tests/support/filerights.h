#pragma once
// File permissions that hold for a test run as root too: while a FileRightsApply lives, the
// calling thread has no right to override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so a
// file of mode 000 cannot be read and a folder of mode 0555 takes no file, as for any user.
// Capabilities are per thread: work done on other threads meanwhile keeps its rights.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ovxtest {

class FileRightsApply
{
public:
    FileRightsApply()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~FileRightsApply()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    FileRightsApply(const FileRightsApply &) = delete;
    FileRightsApply &operator=(const FileRightsApply &) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[2]{};
    bool m_lowered = false;
};

} // namespace ovxtest
