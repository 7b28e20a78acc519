#include "app/previews/island/home/picture_home_tools.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/root/program_emoji_catalogue.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_widget_context.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminders_service.h"

namespace korvane::app {
namespace {

// Lisbon, where the pictures' morning is: 10:30 at the pictures' 09:30 UTC.
ReminderCalendar homeToolsCalendar() {
    return ReminderCalendar("Europe/Lisbon", "en_US");
}

SystemSnapshot homeToolsSnapshot() {
    SystemSnapshot snapshot;
    CPULoad load;
    load.total = 0.34;
    snapshot.cpu = load;
    snapshot.memory = MemoryUsage{.physical = 16ull << 30,
                                  .app = 6ull << 30,
                                  .wired = 2ull << 30,
                                  .compressed = 1ull << 29,
                                  .pressure = platform::MemoryPressure::warning};
    const auto app = [](const char* name, double cpu, AppUsage::Kind kind) {
        AppUsage row;
        row.id = name;
        row.name = name;
        row.kind = kind;
        row.cpu = cpu;
        return row;
    };
    snapshot.apps = {app("Firefox ESR", 23.4, AppUsage::Kind::app),
                     app("cc1plus", 8.7, AppUsage::Kind::process)};
    // The browser's desktop entry, whose icon its row shows.
    snapshot.apps[0].bundleURL = "firefox.desktop";
    snapshot.systemProcessesCPU = 11.2;
    return snapshot;
}

Clip homeToolsClip(ClipKind kind, WallTime at) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.digest = std::string(32, '0');
    return clip;
}

WallpaperItem homeToolsPicture(const char* name) {
    return {.url = std::string("file:///usr/share/backgrounds/gnome/") + name + ".jpg",
            .name = name};
}

}  // namespace

PictureHomeTools::PictureHomeTools(const platform::PlatformPorts& ports, ManualScheduler& clock,
                                   AppSettings& settings, bool resting)
    : defaults_(),
      calculatorStore_(defaults_.standard()),
      emojiStore_(defaults_.standard()),
      reminderAccess_(
          reminderStore_, [&clock] { return clock.now(); }, homeToolsCalendar),
      reminderMemory_(defaults_.standard()),
      clipboard(
          clock, platform::appSupportDirectory(ports.paths) / "HomePictureClips",
          ClipboardHistorySettings{settings.clipboardHistoryEnabled, settings.clipboardRetention}),
      calculator(CalculatorEnvironment{
          .keyboard = &keyboard_,
          .store = &calculatorStore_,
          .keyboardIsTaken = [] { return false; },
          .canPostKeys = [] { return false; },
          .type = [](const std::string&) {},
          .readClipboard = [] { return std::optional<std::string>(); },
          .writeClipboard = [&ports](const std::string& text) { ports.pasteboard.writeText(text); },
          .frontApp = [] { return std::optional<CalculatorTarget>(); },
          .locale = [] { return std::string("en_US"); },
          .now = [&clock] { return clock.now(); },
      }),
      emoji(EmojiEnvironment{
          .keyboard = &keyboard_,
          .store = &emojiStore_,
          .keyboardIsTaken = [] { return false; },
          .canPostKeys = [] { return false; },
          .type = [](const std::string&, std::function<void()>) {},
          .writeClipboard = [&ports](const std::string& text) { ports.pasteboard.writeText(text); },
          .frontApp = [] { return std::optional<CalculatorTarget>(); },
          .loadCatalog =
              [resting](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                  // At rest the catalogue is still being read.
                  if (!resting)
                      loaded(loadProgramEmojiCatalogue());
              },
          .now = [&clock] { return clock.now(); },
      }) {
    const WallTime now = clock.now();
    settings.clipboardHistoryEnabled.set(!resting);
    if (!resting) {
        monitor.snapshot.set(homeToolsSnapshot());
        Clip text = homeToolsClip(ClipKind::text, now - std::chrono::seconds(20));
        text.preview = "<img src=\"https://example.com/x.png\"> Meet at the north entrance.";
        Clip link = homeToolsClip(ClipKind::link, now - std::chrono::minutes(5));
        link.link = "https://www.debian.org/releases/bookworm/";
        Clip colour = homeToolsClip(ClipKind::color, now - std::chrono::hours(2));
        colour.colorHex = "#FF8000";
        clipboard.service.history.set(ClipHistory{{text, link, colour}});

        CalculatorEntry line;
        line.tokens = {CalculatorNumber{"12"}, CalculatorOperator::add, CalculatorNumber{"3"}};
        calculator.entry.set(line);
    }

    // Two files finished in the Downloads folder, the newest a picture.
    settings.islandDownloadsEnabled.set(true);
    downloads.folders.set({kPreviewDownloads, kPreviewDesktop});
    downloads.hasLooked.set(true);
    downloads.items.set(previewDownloadItems(DownloadsPreviewState::finished, now));
    downloads.pictures[previewPictureFileId()] = previewDownloadPicture();

    // The desktop's pictures, one of them on each display.
    wallpaper.pictures.set(
        {homeToolsPicture("Blobs"), homeToolsPicture("Fold"), homeToolsPicture("Sunset")});
    wallpaper.displays.set({{.id = 1,
                             .name = "Built-in Display",
                             .width = 2560,
                             .height = 1600,
                             .current = homeToolsPicture("Sunset").url},
                            {.id = 2,
                             .name = "DELL U2720Q",
                             .width = 3840,
                             .height = 2160,
                             .current = homeToolsPicture("Fold").url}});
    wallpaper.hasLoaded.set(true);

    // Reminders connected, two due today and one tomorrow.
    reminderStore_.setAuthorization(platform::ReminderStoreAuthorization::fullAccess);
    reminderStore_.listEntries = {
        {"home", "Home", platform::ReminderStoreColor{0.3, 0.6, 1.0}, std::nullopt, true}};
    settings.remindersHiddenListIDs.set({});
    reminders = std::make_unique<RemindersService>(
        RemindersServiceEnvironment{.mainQueue = clock,
                                    .store = reminderAccess_,
                                    .memory = reminderMemory_,
                                    .settings = settings,
                                    .calendar = homeToolsCalendar});
    reminders->load();
    clock.runPending();
    const ReminderCalendar calendar = homeToolsCalendar();
    const WallTime today = calendar.startOfDay(now);
    const auto at = [&](WallTime day, int hour) {
        return ReminderDue{calendar.atTime(day, hour, 0).value_or(day), true};
    };
    const WallTime tomorrow = calendar.addingDays(today, 1).value_or(today);
    (void)reminders->add(ReminderDraft{.title = "Call Ann", .due = at(today, 17)}, "home");
    (void)reminders->add(
        ReminderDraft{.title = "Water the plants", .due = ReminderDue{today, false}}, "home");
    (void)reminders->add(ReminderDraft{.title = "Book the dentist", .due = at(tomorrow, 9)},
                         "home");
    clock.runPending();
}

PictureHomeTools::~PictureHomeTools() = default;

void PictureHomeTools::addTo(IslandWidgetContext& context) {
    context.systemMonitor = &monitor;
    context.clipboard = &clipboard.service;
    context.calculator = &calculator;
    context.emoji = &emoji;
    context.downloads = &downloads;
    context.wallpaper = &wallpaper;
    context.reminders = reminders.get();
}

}  // namespace korvane::app
