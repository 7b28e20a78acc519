#include "app/settings_window/island/alerts/island_alerts_settings_page.h"

#include <fmt/format.h>

#include <iterator>

#include "core/format/percent_text.h"
#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {}

IslandAlertsSettingsPage::IslandAlertsSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.islandAlertCharging);
    follow(settings.islandAlertFullCharge);
    follow(settings.islandFullChargeLevel);
    follow(settings.islandAlertLowBattery);
    follow(settings.islandAlertAccessories);
    follow(settings.islandAlertCapsLock);
    follow(settings.islandAlertDrives);
}

void IslandAlertsSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    const std::string& locale = services_.locale;
    form.section({}, localized("IslandAlertsSettings",
                               "Each drops out of the Island for a few seconds; point at one to "
                               "keep it there."));
    form.toggle("charging", localized("IslandAlertsSettings", "Charging"),
                localized("IslandAlertsSettings",
                          "When you plug in the adapter or unplug it: the charge, and how long it "
                          "will last."),
                settings.islandAlertCharging.get(),
                [&settings](bool on) { settings.islandAlertCharging.set(on); });
    form.toggle("fullCharge", localized("IslandAlertsSettings", "Fully Charged"),
                localized("IslandAlertsSettings",
                          "When the battery reaches the level below — for when to unplug."),
                settings.islandAlertFullCharge.get(),
                [&settings](bool on) { settings.islandAlertFullCharge.set(on); });
    std::vector<std::string> levels;
    int current = -1;
    for (int level : kFullChargeLevels) {
        if (level == settings.islandFullChargeLevel.get())
            current = static_cast<int>(levels.size());
        levels.push_back(formatPercent(level, locale));
    }
    form.picker(
        "fullChargeLevel", localized("IslandAlertsSettings", "Full At"), levels, current,
        [&settings](int index) { settings.islandFullChargeLevel.set(kFullChargeLevels[index]); },
        settings.islandAlertFullCharge.get());
    form.toggle("lowBattery", localized("IslandAlertsSettings", "Low Battery"),
                fmt::format(fmt::runtime(localized("IslandAlertsSettings",
                                                   "At {} and again at {}, with the time left.")),
                            formatPercent(20, locale), formatPercent(10, locale)),
                settings.islandAlertLowBattery.get(),
                [&settings](bool on) { settings.islandAlertLowBattery.set(on); });
    form.toggle("accessories", localized("IslandAlertsSettings", "Wireless Headphones"),
                localized("IslandAlertsSettings", "When they connect, with their charge."),
                settings.islandAlertAccessories.get(),
                [&settings](bool on) { settings.islandAlertAccessories.set(on); });
    form.toggle("capsLock", localized("IslandAlertsSettings", "Caps Lock"),
                localized("IslandAlertsSettings", "Whenever Caps Lock turns on or off."),
                settings.islandAlertCapsLock.get(),
                [&settings](bool on) { settings.islandAlertCapsLock.set(on); });
    form.toggle("drives", localized("IslandAlertsSettings", "Drives"),
                localized("IslandAlertsSettings",
                          "When you plug in a drive or a card, with a button to eject it — and "
                          "when it's safe to pull out."),
                settings.islandAlertDrives.get(),
                [&settings](bool on) { settings.islandAlertDrives.set(on); });
}

}  // namespace korvane
