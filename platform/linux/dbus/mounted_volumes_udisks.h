#pragma once

// MountedVolumesUdisks: mounts and unmounts from UDisks2 over the system bus. It keeps UDisks2's
// objects (from GetManagedObjects, then InterfacesAdded/Removed and PropertiesChanged) and
// compares each filesystem's MountPoints with what it had: a new mount point is a mount, a
// vanished one an unmount. A volume is internal when its block device is a system device
// (HintSystem), and never reported when UDisks2 says to ignore it (HintIgnore); its drive says
// whether it is removable or ejectable; a block device without a drive (a loop device) is a disk
// image. Eject unmounts the filesystem, then ejects the drive (powering it off when it cannot
// eject). Without UDisks2 nothing is reported and ejects fail. The watch runs on the main thread
// (the Qt event loop's); ejects on any thread.

#include <QtContainerFwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/mounted_volumes.h"
#include "platform/linux/dbus/dbus_client.h"

class QByteArray;

namespace korvane::platform {

class MountedVolumesUdisks final : public MountedVolumes {
public:
    // Talks to the system bus, or with `busAddress` set to the bus at that address (tests run a
    // bus of their own).
    explicit MountedVolumesUdisks(std::string busAddress = {});
    ~MountedVolumesUdisks() override;
    MountedVolumesUdisks(const MountedVolumesUdisks&) = delete;
    MountedVolumesUdisks& operator=(const MountedVolumesUdisks&) = delete;

    Subscription watch(std::function<void(const std::string&, const MountedVolume&)> mounted,
                       std::function<void(const std::string&)> unmounted) override;
    std::optional<std::string> unmountAndEject(const std::string& location) override;

private:
    class Client;
    DbusClient<Client> client_;
};

// The mount points of a MountPoints value (byte strings that end in a NUL), without the NUL;
// empty ones are dropped.
std::vector<std::string> udisksMountPoints(const QList<QByteArray>& points);

}  // namespace korvane::platform
