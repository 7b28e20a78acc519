#include "platform/linux/files/power_supplies_sysfs.h"

#include <libudev.h>

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/linux/dbus/battery_estimate_upower.h"
#include "platform/linux/dbus/power_saver_profile_dbus.h"

namespace korvane::platform {
namespace {

constexpr std::uintmax_t kMaxUeventBytes = 64 * 1024;
constexpr std::string_view kPowerSupplyPrefix = "POWER_SUPPLY_";

std::optional<std::string> readUevent(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxUeventBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content(kMaxUeventBytes + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (content.size() > kMaxUeventBytes)
        return std::nullopt;
    return content;
}

std::vector<std::pair<std::string, std::string>> ueventProperties(const std::string& content) {
    std::vector<std::pair<std::string, std::string>> properties;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || !line.starts_with(kPowerSupplyPrefix))
            continue;
        properties.emplace_back(
            line.substr(kPowerSupplyPrefix.size(), equals - kPowerSupplyPrefix.size()),
            line.substr(equals + 1));
    }
    return properties;
}

bool supplyHasProperty(const PowerSupply& supply, std::string_view key) {
    return std::any_of(supply.properties.begin(), supply.properties.end(),
                       [&](const auto& property) { return property.first == key; });
}

// The machine's own battery: a device's battery (a mouse's) says so with SCOPE=Device.
bool isMachineOwnBattery(const PowerSupply& supply) {
    bool battery = false;
    for (const auto& [key, value] : supply.properties) {
        if (key == "TYPE")
            battery = value == "Battery";
        if (key == "SCOPE" && (value == "Device" || value == "device"))
            return false;
    }
    return battery;
}

// Gives the machine's batteries the desktop's estimates where the kernel gives none.
void addDesktopEstimates(std::vector<PowerSupply>& supplies, const BatteryEstimateUPower& estimate) {
    const auto toEmpty = estimate.secondsToEmpty();
    const auto toFull = estimate.secondsToFull();
    for (PowerSupply& supply : supplies) {
        if (!isMachineOwnBattery(supply))
            continue;
        if (toEmpty && !supplyHasProperty(supply, "TIME_TO_EMPTY_NOW"))
            supply.properties.emplace_back("TIME_TO_EMPTY_NOW", std::to_string(*toEmpty));
        if (toFull && !supplyHasProperty(supply, "TIME_TO_FULL_NOW"))
            supply.properties.emplace_back("TIME_TO_FULL_NOW", std::to_string(*toFull));
    }
}

}  // namespace

struct PowerSuppliesSysfs::Watch {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    QFileSystemWatcher files;
    QTimer burst;

    ~Watch() {
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }
};

PowerSuppliesSysfs::PowerSuppliesSysfs(std::filesystem::path root,
                                       PowerSaverProfileDbus* powerSaver,
                                       BatteryEstimateUPower* estimate)
    : root_(std::move(root)), powerSaver_(powerSaver), estimate_(estimate) {}

bool PowerSuppliesSysfs::isPowerSaverOn() {
    return powerSaver_ && powerSaver_->isOn();
}

PowerSuppliesSysfs::~PowerSuppliesSysfs() = default;

std::vector<PowerSupply> PowerSuppliesSysfs::read() {
    std::vector<PowerSupply> supplies;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end;
         it.increment(error)) {
        const auto content = readUevent(it->path() / "uevent");
        if (!content)
            continue;
        supplies.push_back({it->path().filename().string(), ueventProperties(*content)});
    }
    std::sort(supplies.begin(), supplies.end(),
              [](const PowerSupply& a, const PowerSupply& b) { return a.name < b.name; });
    if (estimate_)
        addDesktopEstimates(supplies, *estimate_);
    return supplies;
}

Subscription PowerSuppliesSysfs::onChange(std::function<void()> handler) {
    startWatching();
    auto profile = powerSaver_ ? powerSaver_->onChange(handler) : Subscription();
    auto estimate = estimate_ ? estimate_->onChange(handler) : Subscription();
    auto token = changes_.subscribe([handler = std::move(handler)](const int&) { handler(); });
    return Subscription([this, token = std::make_shared<Subscription>(std::move(token)),
                         profile = std::make_shared<Subscription>(std::move(profile)),
                         estimate = std::make_shared<Subscription>(std::move(estimate))] {
        estimate->reset();
        profile->reset();
        token->reset();
        stopWatchingIfIdle();
    });
}

void PowerSuppliesSysfs::startWatching() {
    if (watch_)
        return;
    watch_ = std::make_unique<Watch>();
    Watch& watch = *watch_;
    watch.burst.setSingleShot(true);
    watch.burst.setInterval(50);
    QObject::connect(&watch.burst, &QTimer::timeout,
                     [this] { changes_.assign(changes_.get() + 1); });
    auto changed = [this] {
        if (!watch_)
            return;
        // Files replaced by a rename leave the watch: watch the tree's files again.
        const QStringList watched = watch_->files.files();
        if (!watched.isEmpty())
            watch_->files.removePaths(watched);
        std::error_code error;
        for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end;
             it.increment(error)) {
            watch_->files.addPath(QString::fromStdString((it->path() / "uevent").string()));
        }
        if (!watch_->burst.isActive())
            watch_->burst.start();
    };
    watch.context = udev_new();
    if (watch.context)
        watch.monitor = udev_monitor_new_from_netlink(watch.context, "udev");
    if (watch.monitor &&
        udev_monitor_filter_add_match_subsystem_devtype(watch.monitor, "power_supply", nullptr) >=
            0 &&
        udev_monitor_enable_receiving(watch.monitor) >= 0) {
        watch.notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(watch.monitor),
                                                           QSocketNotifier::Read);
        QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, [this, changed] {
            if (!watch_ || !watch_->monitor)
                return;
            while (udev_device* device = udev_monitor_receive_device(watch_->monitor)) {
                udev_device_unref(device);
            }
            changed();
        });
    }
    watch.files.addPath(QString::fromStdString(root_.string()));
    QObject::connect(&watch.files, &QFileSystemWatcher::directoryChanged, changed);
    QObject::connect(&watch.files, &QFileSystemWatcher::fileChanged, changed);
    std::error_code error;
    for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end;
         it.increment(error)) {
        watch.files.addPath(QString::fromStdString((it->path() / "uevent").string()));
    }
}

void PowerSuppliesSysfs::stopWatchingIfIdle() {
    if (changes_.subscriberCount() == 0)
        watch_.reset();
}

}  // namespace korvane::platform
