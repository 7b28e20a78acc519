#include "app/settings_window/island/root/island_settings_root_page.h"

#include <fmt/format.h>

#include "app/settings_window/island/root/island_settings_page_value.h"
#include "core/localized.h"
#include "core/scheduling/executor.h"
#include "settings/app_settings.h"
#include "settings/window/island_settings_page.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

// The grey of the island's own tiles: white level 0.3.
constexpr const char* kIslandTint = "#4d4d4d";

std::string subtitle(IslandPosition position) {
    switch (position) {
        case IslandPosition::top:
            return localized("IslandSettingsView", "Everyday tools at the top of your screen");
        case IslandPosition::bottom:
            return localized("IslandSettingsView", "Everyday tools at the bottom of your screen");
        case IslandPosition::free:
            return localized("IslandSettingsView", "Everyday tools, wherever you put them");
    }
    return {};
}

std::string appearanceFooter(IslandPosition position, const Shortcut& shortcut) {
    switch (position) {
        case IslandPosition::top:
            return localized("IslandSettingsView",
                             "Island grows out of the top edge of the screen. Pill floats just "
                             "below the top of the screen.");
        case IslandPosition::bottom:
            return localized(
                "IslandSettingsView",
                "Island grows out of the bottom edge of the screen, or out of the top of the "
                "panel when a panel runs along the bottom. Pill floats a little higher. To open "
                "it, rest the pointer on the middle of the bottom edge.");
        case IslandPosition::free:
            return fmt::format(
                fmt::runtime(localized("IslandSettingsView",
                                       "Drag the Island by its top to anywhere on the screen, and "
                                       "it stays where you leave it. It opens only when you ask — "
                                       "with its shortcut, {}.")),
                shortcut.text());
    }
    return {};
}

// The three groups of page rows, fixed by the page's place in the catalogue: Home to
// Notifications are "Pages", Screenshots to Keep Awake "Tools", Live Activities and Alerts a group
// without a heading.
enum class PageGroup { pages, tools, untitled };

PageGroup groupOf(IslandSettingsPage page) {
    if (page <= IslandSettingsPage::notifications)
        return PageGroup::pages;
    if (page <= IslandSettingsPage::keepAwake)
        return PageGroup::tools;
    return PageGroup::untitled;
}

}  // namespace

IslandSettingsRootPage::IslandSettingsRootPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.islandHoverToOpen);
    follow(settings.islandAutoCollapse);
    follow(settings.islandShowOverFullScreen);
    follow(settings.islandPosition);
    follow(settings.islandShape);
    follow(settings.islandShortcut);
    follow(services.features);
    // What the page values read.
    follow(services.shortcutReady);
    follow(settings.islandHomeWidgets);
    follow(settings.islandNowPlayingEnabled);
    follow(settings.islandWeatherEnabled);
    follow(settings.islandWeatherPlace);
    follow(settings.wallpaperShuffle);
    follow(settings.clipboardHistoryEnabled);
    follow(settings.islandDownloadsEnabled);
    follow(settings.islandAppNotificationsEnabled);
    follow(settings.keepAwakeStaysActive);
    follow(settings.islandMediaKeysEnabled);
    if (services.weather)
        follow(services.weather->authorization);
    if (services.launcher)
        follow(services.launcher->apps);
    if (services.downloads)
        follow(services.downloads->access);
    if (services.reminders)
        follow(services.reminders->standing);
    readPermissions();
}

void IslandSettingsRootPage::readPermissions() {
    cameraDenied_ = services_.cameraDenied();
    screenCaptureAllowed_ = services_.screenCaptureAllowed();
}

void IslandSettingsRootPage::appeared() {
    readPermissions();
    changed();
}

void IslandSettingsRootPage::becameActive() {
    appeared();
}

void IslandSettingsRootPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    const IslandPosition position = settings.islandPosition.get();
    const bool free = position == IslandPosition::free;

    form.section();
    form.hero("open", localized("IslandSettingsView", "Island"), subtitle(position), "capsule.fill",
              kIslandTint, localized("IslandSettingsView", "Open Island"),
              [open = services_.openIsland] {
                  if (open)
                      open();
              });

    form.section(localized("IslandSettingsView", "Behavior"));
    form.toggle(
        "hoverToOpen", localized("IslandSettingsView", "Hover to Open"),
        localized("IslandSettingsView", "When this is off, click the Island to open it."),
        settings.islandHoverToOpen.get(),
        [&settings](bool on) { settings.islandHoverToOpen.set(on); }, !free);
    form.toggle("autoCollapse", localized("IslandSettingsView", "Auto-Collapse"),
                localized("IslandSettingsView",
                          "Closes the Island as soon as the pointer leaves it. When this is off, "
                          "click anywhere else to close it."),
                settings.islandAutoCollapse.get(),
                [&settings](bool on) { settings.islandAutoCollapse.set(on); });
    form.toggle("showOverFullScreen", localized("IslandSettingsView", "Show Over Full-Screen Apps"),
                localized("IslandSettingsView",
                          "When this is off, the Island stays out of the way of full-screen "
                          "videos, games and presentations."),
                settings.islandShowOverFullScreen.get(),
                [&settings](bool on) { settings.islandShowOverFullScreen.set(on); });

    form.section(localized("IslandSettingsView", "Appearance"),
                 appearanceFooter(position, settings.islandShortcut.get()));
    std::vector<std::string> positions;
    for (IslandPosition each : allCasesIn(kIslandPositionRawValues))
        positions.push_back(islandPositionTitle(each));
    Executor& queue = services_.mainQueue;
    // Written on the next turn, not inside the view's report of the choice.
    form.segmented("position", localized("IslandSettingsView", "Position"), positions,
                   static_cast<int>(position), [&settings, &queue](int index) {
                       const auto chosen = allCasesIn(kIslandPositionRawValues)[index];
                       queue.post([&settings, chosen] { settings.islandPosition.set(chosen); });
                   });
    if (!free) {
        std::vector<std::string> shapes;
        for (IslandShapeStyle each : allIslandShapeStyles)
            shapes.push_back(islandShapeStyleTitle(each));
        form.segmented("shape", localized("IslandSettingsView", "Shape"), shapes,
                       static_cast<int>(settings.islandShape.get()),
                       [&settings, &queue](int index) {
                           const auto chosen = allIslandShapeStyles[index];
                           queue.post([&settings, chosen] { settings.islandShape.set(chosen); });
                       });
    }
    buildPages(form, services_.features.get());
}

void IslandSettingsRootPage::buildPages(SettingsForm& form, const IslandFeatures& features) {
    const IslandSettingsValueSources sources{
        .settings = services_.settings,
        .shortcutsLive = services_.shortcutReady.get(),
        .weather = services_.weather,
        .launcher = services_.launcher,
        .downloads = services_.downloads,
        .reminders = services_.reminders,
        .cameraDenied = cameraDenied_,
        .screenCaptureAllowed = screenCaptureAllowed_,
        .locale = services_.locale,
    };
    const struct {
        PageGroup group;
        const char* header;
    } groups[] = {
        {PageGroup::pages, localizable("IslandSettingsView", "Pages")},
        {PageGroup::tools, localizable("IslandSettingsView", "Tools")},
        {PageGroup::untitled, ""},
    };
    for (const auto& group : groups) {
        form.section(*group.header ? localized("IslandSettingsView", group.header) : std::string());
        for (IslandSettingsPage page : availableIslandSettingsPages(features.weather)) {
            if (groupOf(page) != group.group)
                continue;
            const IslandSettingsPageValue value = islandSettingsPageValue(page, features, sources);
            form.pageLink(std::string(rawValue(page)),
                          localized("SettingsWindow", islandSettingsPageTitle(page)),
                          islandSettingsPageSymbol(page), kIslandTint, value.text, value.attention,
                          [open = services_.openPage, page] {
                              if (open)
                                  open(page);
                          });
        }
    }
}

}  // namespace korvane
