#include "app/settings_window/island/home/island_home_settings_page.h"

#include <algorithm>

#include "app/settings_window/island/form/island_settings_paths.h"
#include "core/localized.h"
#include "island/home/island_widget_catalogue.h"
#include "meetings/calendar/calendar_store.h"
#include "settings/app_settings.h"
#include "tools/shazam/shazam_service.h"

namespace korvane {
namespace {

std::string tintText(const platform::RgbColor& tint) {
    return hexColorText(tint.red, tint.green, tint.blue);
}

}  // namespace

IslandHomeSettingsPage::IslandHomeSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.islandHomeWidgets);
    follow(settings.islandLockScreenWidgetsEnabled);
    follow(settings.islandWeatherEnabled);
    follow(settings.islandAppNotificationsEnabled);
    follow(settings.islandAppNotificationsKeepList);
    follow(services.features);
    if (services.calendar)
        follow(services.calendar->authorization);
}

void IslandHomeSettingsPage::move(IslandWidget widget, const std::string& how) {
    AppSettings& settings = services_.settings;
    IslandHomeWidgets widgets = settings.islandHomeWidgets.get();
    if (how == "up" || how == "down") {
        widgets.moveBy(widget, how == "up" ? -1 : 1,
                       islandWidgetsOfferedBy(services_.features.get()));
    } else {
        // A drop: text that names no widget, or names this one, changes nothing.
        const auto dropped = islandWidgetFromRawValue(how);
        if (!dropped || *dropped == widget)
            return;
        widgets.move(*dropped, widget);
    }
    settings.islandHomeWidgets.set(widgets);
}

void IslandHomeSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    const IslandFeatures features = services_.features.get();
    const IslandHomeWidgets& widgets = settings.islandHomeWidgets.get();

    form.section(localized("IslandHomeSettings", "Home"),
                 localized("IslandHomeSettings",
                           "The widgets on the Island's Home page, in this order. Drag them to "
                           "reorder, or click Edit Widgets at the end of the page in the Island."));
    const auto listed = widgets.offeredItems(islandWidgetsOfferedBy(features));
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const IslandHomeWidgets::Item& item = listed[index];
        const IslandWidget widget = item.widget;
        const bool available = islandWidgetAvailable(widget, settings);
        std::vector<std::string> sizeTitles;
        int size = -1;
        const auto offered = sizes(widget);
        if (offered.size() >= 2)
            for (std::size_t i = 0; i < offered.size(); ++i) {
                if (offered[i] == item.size)
                    size = static_cast<int>(i);
                sizeTitles.push_back(islandWidgetSizeTitle(offered[i]));
            }
        SettingsFormActions actions;
        actions.toggled = [&settings, widget](bool visible) {
            IslandHomeWidgets changed = settings.islandHomeWidgets.get();
            changed.setVisible(visible, widget);
            settings.islandHomeWidgets.set(changed);
        };
        actions.chosen = [&settings, widget, offered](int index) {
            IslandHomeWidgets changed = settings.islandHomeWidgets.get();
            changed.setSize(offered[static_cast<std::size_t>(index)], widget);
            settings.islandHomeWidgets.set(changed);
        };
        actions.committed = [this, widget](const std::string& how) { move(widget, how); };
        std::string turnOn;
        if (!available &&
            (widget == IslandWidget::weather || widget == IslandWidget::notifications)) {
            turnOn = localized("IslandHomeSettings", "Turn On…");
            const IslandSettingsPage page = widget == IslandWidget::weather
                                                ? IslandSettingsPage::weather
                                                : IslandSettingsPage::notifications;
            actions.pressed = [open = services_.openPage, page] {
                if (open)
                    open(page);
            };
        }
        SettingsFormRow& row = form.widget(
            std::string(rawValue(widget)), islandWidgetTitle(widget),
            available ? islandWidgetSummary(widget)
                      : localized("IslandHomeSettings", "Switched off."),
            std::string(islandWidgetSymbol(widget)), tintText(islandWidgetTint(widget)),
            sizeTitles, size, item.isVisible, available, std::move(actions));
        row.button = turnOn;
        row.movesUp = index > 0;
        row.movesDown = index + 1 < listed.size();
    }
    form.button(
        "reset", localized("IslandHomeSettings", "Reset to Default"),
        [&settings] { settings.islandHomeWidgets.set(IslandHomeWidgets::standard()); },
        widgets != IslandHomeWidgets::standard());

    form.section(localized("IslandHomeSettings", "Up Next"),
                 localized("IslandHomeSettings",
                           "The Up Next widget shows the meeting you're in, or the one you're "
                           "heading into, from the calendars Korvane already watches."));
    CalendarStore* calendar = services_.calendar;
    if (calendar && calendar->isConnected())
        form.value("calendar", localized("IslandHomeSettings", "Calendar"),
                   localized("IslandHomeSettings", "Connected"));
    else
        form.valueButton("calendar", localized("IslandHomeSettings", "Calendar"),
                         localized("IslandHomeSettings", "Connect Calendar"), [calendar] {
                             if (calendar)
                                 calendar->requestAccess([](bool) {});
                         });

    form.section(localized("IslandHomeSettings", "Lock Screen"),
                 localized("IslandHomeSettings",
                           "Anyone at your computer can see the lock screen, so widgets with "
                           "private content, like Clipboard, Notifications, Downloads and Chat, "
                           "never appear there, and neither do the tools you can only use on the "
                           "desktop. Lock the computer with the padlock in the Island."));
    form.toggle("lockScreen", localized("IslandHomeSettings", "Show Widgets on the Lock Screen"),
                localized("IslandHomeSettings",
                          "Whenever this computer is locked, your Home widgets appear under the "
                          "clock, in the same order, and work as they do on Home. What needs the "
                          "desktop, like opening a page or joining a call, happens as soon as "
                          "you unlock."),
                settings.islandLockScreenWidgetsEnabled.get(),
                [&settings](bool on) { settings.islandLockScreenWidgetsEnabled.set(on); });
}

}  // namespace korvane
