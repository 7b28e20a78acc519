#pragma once

// MountedVolumes: the desktop's mounts and unmounts of volumes, and ejecting the drive a volume
// lives on. Watch on the main thread; unmountAndEject() blocks and runs on any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane::platform {

// What the desktop reports of a newly mounted volume; absent values were not reported.
struct MountedVolume {
    std::optional<bool> isInternal;
    bool isLocal = false;
    bool isEjectable = false;
    std::optional<std::string> localizedName;
    std::optional<std::int64_t> capacity;  // total bytes
    std::optional<std::string> deviceProtocol;
};

class MountedVolumes {
public:
    virtual ~MountedVolumes() = default;

    // Calls `mounted` with each volume mounted later, at its mount location, and `unmounted`
    // with the location of each volume unmounted later, on the main thread until the token
    // goes. Volumes mounted before the call are not reported.
    [[nodiscard]] virtual Subscription watch(
        std::function<void(const std::string& location, const MountedVolume&)> mounted,
        std::function<void(const std::string& location)> unmounted) = 0;
    // Unmounts the volume at `location` and ejects (powers off) its drive; blocks until done.
    // None on success, else the reason for people.
    virtual std::optional<std::string> unmountAndEject(const std::string& location) = 0;
};

}  // namespace korvane::platform
