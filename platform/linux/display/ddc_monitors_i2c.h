#pragma once

// DdcMonitorsI2c: monitors over DDC/CI through the kernel's i2c-dev devices. The line of an
// output is the I2C bus that its DRM connector's `ddc` link in sysfs names
// (/sys/class/drm/card<N>-<connector>/ddc -> .../i2c-<M>): that bus alone is opened
// (/dev/i2c-<M>, the monitor's address 0x37 set with I2C_SLAVE), never any other, so nothing is
// probed. An output without such a link, a bus name of any other form, a missing device node or
// one the user may not open (no access to the i2c group) gives no link: "not available".
//
// Every transfer of a monitor, opening included, runs on that display's serial queue
// ("app.korvane.ddc.<id>") with the waits of DdcChannel; answers are posted to the main queue.
// Main thread: called there; `mainQueue` outlives the adapter, and the adapter its links.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/ddc_monitors.h"

namespace korvane {
class Executor;
class SerialQueue;
}  // namespace korvane

namespace korvane::platform {

class DdcMonitorsI2c final : public DdcMonitors {
public:
    // `drmRoot` and `deviceRoot` are the kernel's folders; tests give fixture trees.
    explicit DdcMonitorsI2c(Executor& mainQueue, std::filesystem::path drmRoot = "/sys/class/drm",
                            std::filesystem::path deviceRoot = "/dev");
    ~DdcMonitorsI2c() override;
    DdcMonitorsI2c(const DdcMonitorsI2c&) = delete;
    DdcMonitorsI2c& operator=(const DdcMonitorsI2c&) = delete;

    void open(std::uint32_t displayID, const std::string& connector,
              std::function<void(std::shared_ptr<DdcLink>)> done) override;

private:
    SerialQueue& queueFor(std::uint32_t displayID);

    Executor& mainQueue_;
    std::filesystem::path drmRoot_;
    std::filesystem::path deviceRoot_;
    // One queue per display, kept for the adapter's life: a queue's worker ends while it rests.
    std::map<std::uint32_t, std::unique_ptr<SerialQueue>> queues_;
};

// The I2C bus ("i2c-4") that the DRM connector of the display server's output `connector` names
// under `drmRoot`; none without a connector of that name, without a `ddc` link, or with a link
// to anything not named i2c-<digits>. The display server's "HDMI-1" is DRM's "HDMI-A-1".
std::optional<std::string> ddcBusOfConnector(const std::filesystem::path& drmRoot,
                                             const std::string& connector);

}  // namespace korvane::platform
