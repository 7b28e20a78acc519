#pragma once

// WatchingIslandAlertService: the island's system alerts over the desktop. The power watch reads
// the power supplies (a reader of its own beside the battery service's) on every change they
// report and posts the power events the settings allow; the caps-lock watch follows the keyboard's
// caps-lock indicator. Each watch runs while its setting is on and the island has not suspended
// the service, and takes the state it finds when it starts as known: only later changes are
// announced. The headphone watch announces each Bluetooth sound output that connects, named by
// its kind (AirPods, Beats, headphones), after a refresh of the battery service. The drive watch
// announces external drives mounted while it runs, and their unmount; eject() unmounts and
// ejects one on the eject queue and announces a failure (the unmount that follows a success
// announces itself).
//
// Main thread: made, used and destroyed there; `post` runs there. The ports outlive the service.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/logger.h"
#include "core/observable.h"
#include "island/notices/alerts/island_alert_service.h"
#include "island/notices/alerts/island_alerts.h"
#include "island/notices/alerts/island_power_watch.h"

namespace korvane {

class AppSettings;
class BatteryService;
class Executor;
namespace platform {
class BluetoothOutputs;
class CapsLockIndicator;
class MountedVolumes;
struct MountedVolume;
class PowerSupplies;
}  // namespace platform

class WatchingIslandAlertService final : public IslandAlertService {
public:
    // `capsLock` none: no caps-lock alerts; `headphones` none: no headphone alerts. `battery` is
    // refreshed when headphones connect. `volumes` none: no drive alerts; its ejects block on
    // `ejectQueue`.
    WatchingIslandAlertService(AppSettings& settings, Executor& mainQueue,
                               platform::PowerSupplies& power,
                               platform::CapsLockIndicator* capsLock,
                               platform::BluetoothOutputs* headphones = nullptr,
                               BatteryService* battery = nullptr,
                               platform::MountedVolumes* volumes = nullptr,
                               Executor* ejectQueue = nullptr);

    void start() override;
    void refresh() override;
    void eject(const std::string& volumeURL) override;
    void powerSourcesChanged() override;
    void startPowerWatch() override;
    void volumeDidMount(const std::string&) override {}

    bool isPowerWatchOn() const { return static_cast<bool>(powerToken_); }
    bool isCapsLockWatchOn() const { return static_cast<bool>(capsLockToken_); }
    bool isHeadphoneWatchOn() const { return static_cast<bool>(headphoneToken_); }
    bool isDriveWatchOn() const { return static_cast<bool>(driveToken_); }

private:
    void startCapsLockWatch();
    void capsLockChanged(bool on);
    void startHeadphoneWatch();
    void headphonesChanged();
    void startDriveWatch();
    void stopDriveWatch();
    void volumeMounted(const std::string& location, const platform::MountedVolume& volume);
    void volumeUnmounted(const std::string& location);
    void ejectFinished(const std::string& location, const std::optional<std::string>& failure);

    AppSettings& settings_;
    Executor& mainQueue_;
    platform::PowerSupplies& power_;
    platform::CapsLockIndicator* capsLock_;
    platform::BluetoothOutputs* headphones_;
    BatteryService* battery_;
    std::vector<Subscription> settingWatches_;
    IslandPowerWatch powerWatch_;
    std::optional<Subscription> powerToken_;
    std::optional<Subscription> capsLockToken_;
    bool capsLockOn_ = false;
    std::optional<Subscription> headphoneToken_;
    std::set<std::string> knownHeadphones_;
    platform::MountedVolumes* volumes_;
    Executor* ejectQueue_;
    std::optional<Subscription> driveToken_;
    // The drives announced as mounted, by mount location, until they unmount or the watch stops.
    std::map<std::string, IslandDriveAlert> announcedDrives_;
    // The locations whose eject runs now: one eject per drive at a time.
    std::set<std::string> ejecting_;
    Logger log_{"app.korvane", "IslandAlerts"};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
