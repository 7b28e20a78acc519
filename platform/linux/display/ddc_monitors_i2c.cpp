#include "platform/linux/display/ddc_monitors_i2c.h"

#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "platform/display/ddc_channel.h"

namespace korvane::platform {
namespace {

const Logger& ddcI2cLogger() {
    static const Logger logger("app.korvane", "Displays");
    return logger;
}

bool isDdcI2cBusName(const std::string& name) {
    constexpr std::string_view prefix = "i2c-";
    if (name.size() <= prefix.size() || !name.starts_with(prefix))
        return false;
    for (std::size_t at = prefix.size(); at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9')
            return false;
    }
    return true;
}

// DRM's names of the display server's output `connector`: the same name, and for the
// modesetting driver's "HDMI-<n>" the kernel's "HDMI-A-<n>".
std::vector<std::string> drmConnectorNames(const std::string& connector) {
    std::vector<std::string> names{connector};
    constexpr std::string_view hdmi = "HDMI-";
    if (connector.starts_with(hdmi) && connector.size() > hdmi.size() &&
        connector[hdmi.size()] >= '0' && connector[hdmi.size()] <= '9') {
        names.push_back("HDMI-A-" + connector.substr(hdmi.size()));
    }
    return names;
}

// "card<digits>-<rest>": the rest, else empty.
std::string connectorOfDrmEntry(const std::string& entry) {
    if (!entry.starts_with("card"))
        return {};
    std::size_t at = 4;
    while (at < entry.size() && entry[at] >= '0' && entry[at] <= '9')
        ++at;
    if (at == 4 || at >= entry.size() || entry[at] != '-')
        return {};
    return entry.substr(at + 1);
}

// The monitor's line on an open i2c-dev device whose slave address is set.
class I2cDevWire final : public DdcWire {
public:
    explicit I2cDevWire(int fd) : fd_(fd) {}
    ~I2cDevWire() override { ::close(fd_); }
    I2cDevWire(const I2cDevWire&) = delete;
    I2cDevWire& operator=(const I2cDevWire&) = delete;

    bool write(std::span<const std::uint8_t> packet) override {
        std::array<std::uint8_t, 16> bytes{};
        if (packet.size() + 1 > bytes.size())
            return false;
        bytes[0] = kDdcHostAddress;
        std::copy(packet.begin(), packet.end(), bytes.begin() + 1);
        const std::size_t length = packet.size() + 1;
        return ::write(fd_, bytes.data(), length) == static_cast<ssize_t>(length);
    }

    bool read(std::span<std::uint8_t> reply) override {
        return ::read(fd_, reply.data(), reply.size()) == static_cast<ssize_t>(reply.size());
    }

private:
    int fd_;
};

void ddcPauseThread(std::chrono::milliseconds wait) {
    std::this_thread::sleep_for(wait);
}

// A monitor's link: each operation runs on the display's queue and answers on the main queue.
// The channel is touched only on that queue; a task still queued keeps it alive after the link
// is dropped.
class I2cDdcLink final : public DdcLink {
public:
    I2cDdcLink(std::shared_ptr<DdcChannel> channel, SerialQueue& queue, Executor& mainQueue)
        : channel_(std::move(channel)), queue_(queue), mainQueue_(mainQueue) {}

    void readBrightness(std::function<void(std::optional<DdcReading>)> done) override {
        queue_.post([channel = channel_, &main = mainQueue_, done = std::move(done)]() mutable {
            const auto reading = channel->readBrightness();
            main.post([done = std::move(done), reading] { done(reading); });
        });
    }

    void writeBrightness(std::uint16_t raw, std::function<void(bool)> done) override {
        queue_.post(
            [channel = channel_, &main = mainQueue_, raw, done = std::move(done)]() mutable {
                const bool took = channel->writeBrightness(raw);
                main.post([done = std::move(done), took] { done(took); });
            });
    }

private:
    std::shared_ptr<DdcChannel> channel_;
    SerialQueue& queue_;
    Executor& mainQueue_;
};

}  // namespace

std::optional<std::string> ddcBusOfConnector(const std::filesystem::path& drmRoot,
                                             const std::string& connector) {
    if (connector.empty())
        return std::nullopt;
    const std::vector<std::string> names = drmConnectorNames(connector);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(drmRoot, error)) {
        const std::string drmName = connectorOfDrmEntry(entry.path().filename().string());
        if (std::find(names.begin(), names.end(), drmName) == names.end())
            continue;
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(entry.path() / "ddc", linkError);
        if (linkError)
            continue;
        const std::string bus = target.filename().string();
        if (isDdcI2cBusName(bus))
            return bus;
    }
    return std::nullopt;
}

DdcMonitorsI2c::DdcMonitorsI2c(Executor& mainQueue, std::filesystem::path drmRoot,
                               std::filesystem::path deviceRoot)
    : mainQueue_(mainQueue), drmRoot_(std::move(drmRoot)), deviceRoot_(std::move(deviceRoot)) {}

DdcMonitorsI2c::~DdcMonitorsI2c() = default;

SerialQueue& DdcMonitorsI2c::queueFor(std::uint32_t displayID) {
    auto& queue = queues_[displayID];
    if (!queue)
        queue = std::make_unique<SerialQueue>("app.korvane.ddc." + std::to_string(displayID));
    return *queue;
}

void DdcMonitorsI2c::open(std::uint32_t displayID, const std::string& connector,
                          std::function<void(std::shared_ptr<DdcLink>)> done) {
    SerialQueue& queue = queueFor(displayID);
    queue.post([this, &queue, displayID, connector, done = std::move(done)]() mutable {
        std::shared_ptr<DdcLink> link;
        const auto bus = ddcBusOfConnector(drmRoot_, connector);
        if (!bus) {
            ddcI2cLogger().info("Display {} has no DDC line in the kernel's connectors", displayID);
        } else {
            const std::string device = (deviceRoot_ / *bus).string();
            const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
            if (fd < 0) {
                ddcI2cLogger().info("Display {}'s DDC line {} is not available: {}", displayID,
                                    device, std::strerror(errno));
            } else if (::ioctl(fd, I2C_SLAVE, static_cast<unsigned long>(kDdcMonitorAddress)) < 0) {
                ddcI2cLogger().info("Display {}'s DDC line {} takes no monitor address: {}",
                                    displayID, device, std::strerror(errno));
                ::close(fd);
            } else {
                auto channel =
                    std::make_shared<DdcChannel>(std::make_unique<I2cDevWire>(fd), ddcPauseThread);
                link = std::make_shared<I2cDdcLink>(std::move(channel), queue, mainQueue_);
            }
        }
        mainQueue_.post([done = std::move(done), link] { done(link); });
    });
}

}  // namespace korvane::platform
