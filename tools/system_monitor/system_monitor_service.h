#pragma once

// SystemMonitorService: the one system-monitor service, whose readings (processor, memory,
// disks, network, temperatures, fans) the island's System page and widget show. The island
// itself only hands it to those views. The small-services subsystem provides the
// implementation; callers take the service by reference, so tests use the sim in testing/.
//
// Main thread.

namespace korvane {

class SystemMonitorService {
public:
    virtual ~SystemMonitorService() = default;
};

}  // namespace korvane
