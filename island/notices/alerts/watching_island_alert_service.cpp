#include "island/notices/alerts/watching_island_alert_service.h"

#include "core/text/ascii_text.h"
#include "core/scheduling/executor.h"
#include "core/uuid.h"
#include "island/notices/alerts/island_alert_rules.h"
#include "island/notices/island_notice.h"
#include "platform/audio/bluetooth_outputs.h"
#include "platform/files/mounted_volumes.h"
#include "platform/input/caps_lock_indicator.h"
#include "platform/system/power_supplies.h"
#include "settings/app_settings.h"
#include "tools/battery/battery_service.h"
#include "tools/battery/power_supply_snapshot.h"

namespace korvane {
namespace {

// The kind of headphones a device's name tells.
IslandOutput islandOutputNamed(const std::string& name) {
    const std::string lower = asciiLowercased(name);
    if (lower.find("airpods max") != std::string::npos)
        return IslandOutput::airpodsMax;
    if (lower.find("airpods pro") != std::string::npos)
        return IslandOutput::airpodsPro;
    if (lower.find("airpods") != std::string::npos)
        return IslandOutput::airpods;
    if (lower.find("beats") != std::string::npos)
        return IslandOutput::beats;
    return IslandOutput::headphones;
}

}  // namespace

WatchingIslandAlertService::WatchingIslandAlertService(
    AppSettings& settings, Executor& mainQueue, platform::PowerSupplies& power,
    platform::CapsLockIndicator* capsLock, platform::BluetoothOutputs* headphones,
    BatteryService* battery, platform::MountedVolumes* volumes, Executor* ejectQueue)
    : settings_(settings),
      mainQueue_(mainQueue),
      power_(power),
      capsLock_(capsLock),
      headphones_(headphones),
      battery_(battery),
      volumes_(volumes),
      ejectQueue_(ejectQueue) {}

void WatchingIslandAlertService::start() {
    if (!settingWatches_.empty())
        return;
    // A switch's change reaches refresh() on a later turn of the main queue, which then reads
    // every switch afresh.
    auto later = [this, alive = std::weak_ptr<bool>(alive_)](const bool&) {
        mainQueue_.post([this, alive] {
            if (alive.lock())
                refresh();
        });
    };
    for (Setting<bool>* setting :
         {&settings_.islandAlertCharging, &settings_.islandAlertFullCharge,
          &settings_.islandAlertLowBattery, &settings_.islandAlertAccessories,
          &settings_.islandAlertCapsLock, &settings_.islandAlertDrives}) {
        settingWatches_.push_back(setting->subscribe(later));
    }
    refresh();
}

void WatchingIslandAlertService::refresh() {
    const bool anyPower = settings_.islandAlertCharging.get() ||
                          settings_.islandAlertFullCharge.get() ||
                          settings_.islandAlertLowBattery.get();
    if (anyPower && !isSuspended) {
        startPowerWatch();
    } else {
        powerToken_.reset();
    }
    if (settings_.islandAlertAccessories.get() && !isSuspended) {
        startHeadphoneWatch();
    } else {
        headphoneToken_.reset();
    }
    if (settings_.islandAlertCapsLock.get() && !isSuspended) {
        startCapsLockWatch();
    } else {
        capsLockToken_.reset();
    }
    if (settings_.islandAlertDrives.get() && !isSuspended) {
        startDriveWatch();
    } else {
        stopDriveWatch();
    }
}

void WatchingIslandAlertService::startPowerWatch() {
    if (powerToken_)
        return;
    powerWatch_ = {};
    // The state found at the start is remembered, never announced.
    powerWatch_.update(batterySnapshot(power_.read(), power_.isPowerSaverOn()).computer,
                       static_cast<int>(settings_.islandFullChargeLevel.get()));
    powerToken_ = power_.onChange([this] { powerSourcesChanged(); });
}

void WatchingIslandAlertService::powerSourcesChanged() {
    const IslandPowerAlertSettings allowed{
        .charging = settings_.islandAlertCharging.get(),
        .fullCharge = settings_.islandAlertFullCharge.get(),
        .lowBattery = settings_.islandAlertLowBattery.get(),
        .fullChargeLevel = static_cast<int>(settings_.islandFullChargeLevel.get())};
    const auto reading = batterySnapshot(power_.read(), power_.isPowerSaverOn()).computer;
    for (IslandPowerEvent& event : allowedPowerEvents(powerWatch_, reading, allowed)) {
        if (post)
            post(IslandNotice{Uuid::random(), std::move(event)});
    }
}

void WatchingIslandAlertService::startHeadphoneWatch() {
    if (headphoneToken_ || !headphones_)
        return;
    // Headphones already connected are known, never announced.
    knownHeadphones_.clear();
    for (const auto& output : headphones_->outputs())
        knownHeadphones_.insert(output.uid);
    headphoneToken_ = headphones_->onChange([this] { headphonesChanged(); });
}

void WatchingIslandAlertService::headphonesChanged() {
    const auto outputs = headphones_->outputs();
    std::vector<platform::BluetoothOutput> newcomers;
    std::set<std::string> present;
    for (const auto& output : outputs) {
        present.insert(output.uid);
        if (!knownHeadphones_.count(output.uid))
            newcomers.push_back(output);
    }
    // A device that has gone is forgotten, so connecting it again announces it again.
    knownHeadphones_ = std::move(present);
    for (const auto& output : newcomers) {
        if (battery_)
            battery_->refresh();
        if (post) {
            post(IslandNotice{Uuid::random(),
                              VadoveZuvezeoryAlert{output.name, islandOutputNamed(output.name)}});
        }
    }
}

void WatchingIslandAlertService::startCapsLockWatch() {
    if (capsLockToken_ || !capsLock_)
        return;
    capsLockOn_ = capsLock_->isOn().value_or(false);
    if (auto token = capsLock_->onChange([this](bool on) { capsLockChanged(on); })) {
        capsLockToken_ = std::move(*token);
    }
}

void WatchingIslandAlertService::capsLockChanged(bool on) {
    if (on == capsLockOn_)
        return;
    capsLockOn_ = on;
    if (post)
        post(IslandNotice{Uuid::random(), IslandNotice::CapsLock{on}});
}

void WatchingIslandAlertService::startDriveWatch() {
    if (driveToken_ || !volumes_)
        return;
    // Volumes mounted before the watch starts are never announced.
    driveToken_ = volumes_->watch(
        [this](const std::string& location, const platform::MountedVolume& volume) {
            volumeMounted(location, volume);
        },
        [this](const std::string& location) { volumeUnmounted(location); });
}

void WatchingIslandAlertService::stopDriveWatch() {
    driveToken_.reset();
    announcedDrives_.clear();
}

void WatchingIslandAlertService::volumeMounted(const std::string& location,
                                               const platform::MountedVolume& volume) {
    auto alert = mountedDriveAlert(location, volume);
    if (!alert)
        return;
    announcedDrives_[location] = *alert;
    if (post)
        post(IslandNotice{Uuid::random(), std::move(*alert)});
}

void WatchingIslandAlertService::volumeUnmounted(const std::string& location) {
    const auto found = announcedDrives_.find(location);
    if (found == announcedDrives_.end())
        return;
    IslandDriveAlert alert = std::move(found->second);
    announcedDrives_.erase(found);
    ejecting_.erase(location);
    alert.state = IslandDriveAlert::State::ejected;
    if (post)
        post(IslandNotice{Uuid::random(), std::move(alert)});
}

void WatchingIslandAlertService::eject(const std::string& volumeURL) {
    if (!volumes_ || !ejectQueue_ || !ejecting_.insert(volumeURL).second)
        return;
    // The eject blocks, so it runs on its own queue and only its outcome comes back.
    ejectQueue_->post([volumes = volumes_, &mainQueue = mainQueue_, location = volumeURL, this,
                       alive = std::weak_ptr<bool>(alive_)] {
        auto failure = volumes->unmountAndEject(location);
        mainQueue.post([this, alive, location, failure = std::move(failure)] {
            if (alive.lock())
                ejectFinished(location, failure);
        });
    });
}

void WatchingIslandAlertService::ejectFinished(const std::string& location,
                                               const std::optional<std::string>& failure) {
    // A finished eject always frees its drive, also when its unmount came while the watch was
    // off: the drive mounted again can be ejected again.
    ejecting_.erase(location);
    if (!failure)
        return;
    log_.info("Couldn't eject {}: {}", privateValue(location), privateValue(*failure));
    const auto found = announcedDrives_.find(location);
    if (found == announcedDrives_.end())
        return;
    // The drive stays announced as mounted, so its later unmount still says it was ejected.
    IslandDriveAlert alert = found->second;
    alert.state = IslandDriveAlert::State::ejectFailed;
    if (post)
        post(IslandNotice{Uuid::random(), std::move(alert)});
}

}  // namespace korvane
