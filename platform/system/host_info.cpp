#include "platform/system/host_info.h"

namespace korvane::platform {

std::string HostFacts::osVersionText() const {
    if (kernelRelease.empty())
        return osName;
    return osName + ", kernel " + kernelRelease;
}

}  // namespace korvane::platform
