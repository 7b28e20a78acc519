#include "app/settings_window/island/clipboard/island_clipboard_settings_page.h"

#include <algorithm>
#include <set>

#include "app/settings_window/island/form/island_app_chooser.h"
#include "app/settings_window/island/form/settings_permission_rows.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/clipboard/clipboard_history_service.h"

namespace korvane {
namespace {

constexpr HistoryRetention kClipRetentions[] = {HistoryRetention::day, HistoryRetention::week,
                                                HistoryRetention::month, HistoryRetention::forever};

bool listHolds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

IslandClipboardSettingsPage::IslandClipboardSettingsPage(const IslandSettingsServices& services)
    : services_(services), names_(services.application) {
    AppSettings& settings = services.settings;
    follow(settings.clipboardHistoryEnabled);
    follow(settings.clipboardRetention);
    follow(settings.clipboardClickPastes);
    follow(settings.clipboardExcludedApps);
    if (services.clipboard)
        follow(services.clipboard->history);
    if (services.launcher)
        follow(services.launcher->installed);
}

void IslandClipboardSettingsPage::appeared() {
    names_.forget();
    changed();
}

std::vector<std::string> IslandClipboardSettingsPage::ignoredApps() const {
    std::vector<std::string> shown;
    for (const std::string& id : services_.settings.clipboardExcludedApps.get()) {
        // A default the user never installed is not worth a row; one the user added is.
        if (listHolds(defaultClipboardExcludedApps(), id) && !names_.application(id))
            continue;
        shown.push_back(id);
    }
    return shown;
}

void IslandClipboardSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    if (choosing_) {
        buildIslandAppChooser(form, localized("IslandClipboardSettings", "Ignored Apps"),
                              {.launcher = services_.launcher,
                               .listed =
                                   [&settings](const InstalledApp& app) {
                                       return app.bundleID &&
                                              listHolds(settings.clipboardExcludedApps.get(),
                                                        *app.bundleID);
                                   },
                               .add =
                                   [&settings](const InstalledApp& app) {
                                       auto ignored = settings.clipboardExcludedApps.get();
                                       if (!app.bundleID || listHolds(ignored, *app.bundleID))
                                           return;
                                       ignored.push_back(*app.bundleID);
                                       settings.clipboardExcludedApps.set(ignored);
                                   },
                               .done =
                                   [this] {
                                       choosing_ = false;
                                       changed();
                                   }});
        return;
    }
    const bool history = settings.clipboardHistoryEnabled.get();
    form.section(
        {}, localized("IslandClipboardSettings", "Pinned clips are kept until you remove them."));
    form.toggle("history", localized("IslandClipboardSettings", "Keep a Clipboard History"),
                localized("IslandClipboardSettings",
                          "Text, links, pictures, files and colors you copy are kept on this "
                          "computer, on the Clipboard page in the Island. Passwords — anything a "
                          "password manager marks as secret — are never kept."),
                history, [&settings](bool on) { settings.clipboardHistoryEnabled.set(on); });
    // X11 lets every program read the clipboard.
    allowedPermissionRow(form, "access", localized("IslandClipboardSettings", "Clipboard Access"))
        .enabled = history;
    int retention = -1;
    for (std::size_t i = 0; i < std::size(kClipRetentions); ++i)
        if (settings.clipboardRetention.get() == kClipRetentions[i])
            retention = static_cast<int>(i);
    form.picker(
        "retention", localized("IslandClipboardSettings", "Keep Clips For"),
        {localized("IslandClipboardSettings", "24 Hours"),
         localized("IslandClipboardSettings", "7 Days"),
         localized("IslandClipboardSettings", "30 Days"),
         localized("IslandClipboardSettings", "Forever")},
        retention, [&settings](int index) {
            settings.clipboardRetention.set(kClipRetentions[static_cast<std::size_t>(index)]);
        });
    form.picker("click", localized("IslandClipboardSettings", "Clicking a Clip"),
                {localized("IslandClipboardSettings", "Pastes It"),
                 localized("IslandClipboardSettings", "Copies It")},
                settings.clipboardClickPastes.get() ? 0 : 1,
                [&settings](int index) { settings.clipboardClickPastes.set(index == 0); });
    ClipboardHistoryService* clipboard = services_.clipboard;
    bool anyUnpinned = false;
    if (clipboard) {
        const auto& clips = clipboard->history.get().clips;
        anyUnpinned = std::any_of(clips.begin(), clips.end(),
                                  [](const auto& clip) { return !clip.isPinned; });
    }
    form.confirmedButton(
        "clear", localized("IslandClipboardSettings", "Clear History…"),
        localized("IslandClipboardSettings", "Clear the clipboard history?"),
        localized("IslandClipboardSettings",
                  "Every clip that isn't pinned is removed from this computer."),
        localized("IslandClipboardSettings", "Clear History"),
        [clipboard] {
            if (!clipboard)
                return;
            std::set<Uuid> removed;
            clipboard->history.update(
                [&removed](ClipHistory& clips) { removed = clips.removeUnpinned(); });
            clipboard->discard(removed);
        },
        anyUnpinned);

    form.section(localized("IslandClipboardSettings", "Ignored Apps"),
                 localized("IslandClipboardSettings",
                           "What you copy in these apps is never kept. The password managers are "
                           "on the list from the start."));
    buildIslandAppRows(form, ignoredApps(), names_, [&settings](const std::string& id) {
        auto ignored = settings.clipboardExcludedApps.get();
        std::erase(ignored, id);
        settings.clipboardExcludedApps.set(ignored);
    });
    form.button("addApp", localized("IslandClipboardSettings", "Add App…"), [this] {
        choosing_ = true;
        if (services_.launcher)
            services_.launcher->startScan();
        changed();
    });
}

}  // namespace korvane
