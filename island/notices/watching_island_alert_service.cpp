#include "island/notices/watching_island_alert_service.h"

#include "core/ascii_text.h"
#include "core/executor.h"
#include "core/uuid.h"
#include "island/notices/island_alert_rules.h"
#include "island/notices/island_notice.h"
#include "platform/bluetooth_outputs.h"
#include "platform/caps_lock_indicator.h"
#include "platform/power_supplies.h"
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

WatchingIslandAlertService::WatchingIslandAlertService(AppSettings& settings, Executor& mainQueue,
                                                       platform::PowerSupplies& power,
                                                       platform::CapsLockIndicator* capsLock,
                                                       platform::BluetoothOutputs* headphones,
                                                       BatteryService* battery)
    : settings_(settings),
      mainQueue_(mainQueue),
      power_(power),
      capsLock_(capsLock),
      headphones_(headphones),
      battery_(battery) {}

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

}  // namespace korvane
