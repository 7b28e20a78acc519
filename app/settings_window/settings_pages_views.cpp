#include "app/settings_window/settings_pages_views.h"

#include <QObject>

#include "app/settings_window/dictation/dictation_settings_views.h"
#include "app/settings_window/selected_text/selected_text_settings_view_model.h"
#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"
#include "app/settings_window/statistics/stats_settings_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/notification_center.h"
#include "platform/input/key_codes.h"
#include "platform/input/key_event_tap.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/app_settings.h"
#include "settings/settings_router.h"
#include "settings/statistics/stats_store.h"

namespace korvane::app {
namespace {

using enum HotKeyModifier;

// The settings, statistics and key watching a previewed page is drawn over, of its own, owned by
// the view model as its QObject child.
class SettingsPagePreview : public QObject {
public:
    explicit SettingsPagePreview(const platform::PlatformPorts& ports)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          stats(ports.paths, ports.mainQueue.clock()) {}

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    StatsStore stats;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    SettingsRouter router;
    // The key combinations the key tap could not take.
    Observable<std::vector<platform::UnclaimableKey>> refusedKeys;
};

void added(const Result<void>& result) {
    if (!result)
        Logger("app", "views").error("{}", result.error().message);
}

void addStatsView(ViewRegistry& registry, const char* name, bool active) {
    added(registry.add({std::string("StatsSettingsView-") + name,
                        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/StatsSettingsView.qml")),
                        [active](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                            auto preview = std::make_unique<SettingsPagePreview>(ports);
                            if (active) {
                                // Three weeks of dictation ending today, every other day.
                                std::vector<DailyUsage> days;
                                const WallTime now = ports.mainQueue.clock().now();
                                for (int back = 20; back >= 0; back -= 2)
                                    days.push_back(
                                        {StatsStore::startOfDay(now - std::chrono::days(back)),
                                         120 + 37 * back, 3 + back % 5, 60.0 + 9 * back});
                                preview->stats.days.set(std::move(days));
                            }
                            auto page = std::make_unique<StatsSettingsViewModel>(
                                preview->stats, preview->settings.weeklyReportEnabled);
                            preview.release()->setParent(page.get());
                            return page;
                        },
                        QSize(560, active ? 900 : 520)}));
}

void addShortcutPage(ViewRegistry& registry, const char* name, bool panelGroup) {
    added(registry.add(
        {name, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/ShortcutSettingsView.qml")),
         [panelGroup](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<SettingsPagePreview>(ports);
             auto page = std::make_unique<ShortcutSettingsViewModel>(
                 preview->settings,
                 ShortcutCaptureEnvironment{preview->monitors, preview->notifications});
             page->setPanelExpanded(panelGroup);
             preview.release()->setParent(page.get());
             return page;
         },
         QSize(560, panelGroup ? 2400 : 1700)}));
}

// What the editor previews show: the row, and how its shortcut is set before the editor opens.
struct EditorCase {
    const char* name;
    const char* label;
    std::function<void(AppSettings&)> set;
    bool capturing = false;
    // What the key tap could not take.
    std::vector<platform::UnclaimableKey> refused = {};
    // The label's context in the catalogue: the pane's own rows, or the assistant panel's
    // actions.
    const char* labelContext = "ShortcutSettings";
};

Shortcut combo(std::int64_t code, const char* key, std::vector<HotKeyModifier> modifiers) {
    Shortcut shortcut;
    shortcut.keyCode = code;
    shortcut.keyDisplay = key;
    shortcut.modifiers = std::move(modifiers);
    return shortcut;
}

Shortcut trigger(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    Shortcut shortcut = combo(40, "K", {option, command});
    shortcut.mode = mode;
    shortcut.doubleTapModifier = modifier;
    shortcut.doubleTapSide = side;
    return shortcut;
}

void addEditor(ViewRegistry& registry, EditorCase shown) {
    added(registry.add({std::string("ShortcutEditor-") + shown.name,
                        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/ShortcutEditorPreview.qml")),
                        [shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                            auto preview = std::make_unique<SettingsPagePreview>(ports);
                            if (shown.set)
                                shown.set(preview->settings);
                            preview->refusedKeys.set(shown.refused);
                            auto page = std::make_unique<ShortcutSettingsViewModel>(
                                preview->settings,
                                ShortcutCaptureEnvironment{preview->monitors,
                                                           preview->notifications,
                                                           &preview->refusedKeys});
                            // The row's label as the interface language writes it.
                            ShortcutRowModel* row = page->row(
                                QString::fromStdString(localized(shown.labelContext, shown.label)));
                            row->wellModel().setEditing(true);
                            if (shown.capturing)
                                row->wellModel().toggleKeyCapture();
                            row->setObjectName(QStringLiteral("shownRow"));
                            preview.release()->setParent(page.get());
                            return page;
                        },
                        QSize(520, 320)}));
}

void addSelectedTextView(ViewRegistry& registry) {
    added(registry.add(
        {"SelectedTextSettingsView",
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/SelectedTextSettingsView.qml")),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<SettingsPagePreview>(ports);
             preview->settings.correctSelectionEnabled.set(true);
             auto page = std::make_unique<SelectedTextSettingsViewModel>(
                 preview->settings, preview->router,
                 ShortcutCaptureEnvironment{preview->monitors, preview->notifications});
             preview.release()->setParent(page.get());
             return page;
         },
         QSize(560, 620)}));
}

}  // namespace

void registerSettingsPagesViews(ViewRegistry& registry) {
    registerDictationSettingsViews(registry);
    addSelectedTextView(registry);
    addStatsView(registry, "empty", false);
    addStatsView(registry, "active", true);
    addShortcutPage(registry, "ShortcutSettingsView", false);
    addShortcutPage(registry, "ShortcutSettingsView-panelGroup", true);
    using Kind = ShortcutOwner::Kind;
    const EditorCase editors[] = {
        {"available", "Open Settings",
         [](AppSettings& s) {
             s.setShortcutOf(Kind::openSettings, combo(40, "K", {option, command}));
         }},
        {"reserved", "Open Settings",
         [](AppSettings& s) {
             s.setShortcutOf(Kind::openSettings, combo(49, "Space", {command}));
         }},
        {"noModifier", "Open Settings",
         [](AppSettings& s) { s.setShortcutOf(Kind::openSettings, combo(96, "F5", {})); }},
        {"taken", "Open Settings",
         [](AppSettings& s) { s.setShortcutOf(Kind::openSettings, *s.shortcutOf(Kind::island)); }},
        {"doubleTap", "Start Recording",
         [](AppSettings& s) {
             s.setShortcutOf(Kind::recording,
                             trigger(ShortcutMode::doubleTap, command, ModifierSide::right));
         }},
        {"holdEitherSide", "Start Recording",
         [](AppSettings& s) {
             s.setShortcutOf(Kind::recording,
                             trigger(ShortcutMode::hold, option, ModifierSide::either));
         }},
        // Ctrl+Ö, recorded on a German layout, on a layout without that key.
        {"otherLayout", "Open Settings",
         [](AppSettings& s) {
             s.setShortcutOf(Kind::openSettings, combo(0x1002f, "Ö", {command}));
         },
         false,
         {{{0x1002f, platform::modifier_flag::command},
           "this keyboard layout has no such key",
           platform::UnclaimableReason::notOnThisLayout}}},
        {"capturing", "Open Settings", nullptr, true},
        {"panel", "Copy Answer", nullptr, false, {}, "AssistantPanelAction"},
    };
    for (const EditorCase& shown : editors)
        addEditor(registry, shown);
}

}  // namespace korvane::app
