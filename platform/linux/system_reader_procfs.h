#pragma once

// SystemReaderProcfs: the system monitor's readings from the kernel's own files under a root
// folder ("/" on the desktop, a fixture tree in tests):
// - CPU ticks per core, the boot time: /proc/stat; core kinds from the hybrid CPU lists
//   (/sys/devices/cpu_core/cpus, /sys/devices/cpu_atom/cpus);
// - memory: /proc/meminfo; its pressure from /proc/pressure/memory, from MemAvailable when the
//   kernel keeps no pressure figures;
// - the user's processes: /proc/<pid>/stat of every process the user owns; the owning
//   application from the app-....scope (or app-...@....service) of /proc/<pid>/cgroup, named by
//   its desktop file; outside such a unit a process started by another of the same executable
//   belongs to it, and the application is the desktop file that runs that executable alone,
//   else the executable itself;
// - network: /proc/net/dev of the interfaces with a device under /sys/class/net;
// - disks: /proc/diskstats of the whole physical disks (those with a device under /sys/block);
// - GPU: gpu_busy_percent of /sys/class/drm/card*/device, where a driver reports it;
// - fans and power: /sys/class/hwmon (fan*_input, _min, _max; power*_input or _average), absent
//   where the hardware has none;
// - thermal state: /sys/class/thermal zones against their trip points;
// - storage: statvfs of the root folder.
// A file that is missing, unreadable or holds unexpected fields leaves its part empty; a process
// that exits while it is read is left out. Called on one queue at a time (the monitor's).

#include <filesystem>
#include <memory>

#include "platform/system/system_reader.h"

namespace korvane::platform {

class SystemReaderProcfs final : public SystemReader {
public:
    // `uid`: whose processes are listed (the program's own user when none). `applicationFolders`:
    // where desktop files are looked up ($XDG_DATA_HOME and $XDG_DATA_DIRS's "applications" when
    // none).
    explicit SystemReaderProcfs(std::filesystem::path root = "/", std::optional<unsigned> uid = {},
                                std::optional<std::vector<std::filesystem::path>>
                                    applicationFolders = {});
    ~SystemReaderProcfs() override;

    SystemReading read() override;
    void releaseSensors() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace korvane::platform
