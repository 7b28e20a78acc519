#include "island/home/island_widget_catalogue.h"

#include <array>

#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

struct Entry {
    const char* title;
    const char* summary;
    std::string_view symbol;
    std::optional<IslandTab> tab;
    std::optional<IslandTool> tool;
    platform::RgbColor tint;
};

// In catalogue order, one entry per kind.
const std::array<Entry, 29>& catalogue() {
    using T = IslandTab;
    using O = IslandTool;
    static const std::array<Entry, 29> entries{{
        {localizable("IslandWidget", "Now Playing"),
         localizable("IslandWidget", "The song playing in your music player, with its controls."),
         "music.note",
         T::music,
         std::nullopt,
         {1.0, 0.27, 0.4}},
        {localizable("IslandWidget", "Weather"),
         localizable("IslandWidget", "The weather where you are."),
         "cloud.sun.fill",
         T::weather,
         std::nullopt,
         {0.35, 0.75, 1.0}},
        {localizable("IslandWidget", "Up Next"),
         localizable("IslandWidget", "The meeting you're in, or the next one."),
         "calendar",
         T::meetings,
         std::nullopt,
         {1.0, 0.3, 0.27}},
        {localizable("IslandWidget", "Chat"),
         localizable("IslandWidget", "Ask Korvane a question."),
         "text.bubble.fill",
         T::chat,
         std::nullopt,
         {0.68, 0.55, 1.0}},
        {localizable("IslandWidget", "AI Assistant"),
         localizable("IslandWidget", "Start or stop the AI Assistant."),
         "bubble.left.and.text.bubble.right",
         std::nullopt,
         O::assistant,
         {0.3, 0.82, 0.96}},
        {localizable("IslandWidget", "Dictate"),
         localizable("IslandWidget", "Start dictating with a click."),
         "waveform",
         T::quickControls,
         O::dictate,
         {1.0, 0.42, 0.62}},
        {localizable("IslandWidget", "Microphone"),
         localizable("IslandWidget", "Mute every microphone at once."),
         "mic",
         T::microphone,
         O::microphone,
         {0.45, 0.85, 0.5}},
        {localizable("IslandWidget", "Recognize Song"),
         localizable("IslandWidget", "Find out what's playing around you."),
         "shazam.logo.fill",
         std::nullopt,
         O::recognizeSong,
         {0.03, 0.52, 1.0}},
        {localizable("IslandWidget", "Stopwatch"),
         localizable("IslandWidget", "Start, pause and reset a stopwatch."),
         "stopwatch",
         std::nullopt,
         O::stopwatch,
         {0.36, 0.85, 0.78}},
        {localizable("IslandWidget", "Timer"),
         localizable("IslandWidget", "Start a timer and watch it count down."),
         "timer",
         T::timer,
         O::timer,
         {1.0, 0.6, 0.2}},
        {localizable("IslandWidget", "Keep Awake"),
         localizable("IslandWidget", "Keep this computer from going to sleep."),
         "cup.and.saucer",
         std::nullopt,
         O::keepAwake,
         {1.0, 0.83, 0.25}},
        {localizable("IslandWidget", "Lock Keyboard"),
         localizable("IslandWidget", "Lock the keyboard while you clean it."),
         "keyboard",
         std::nullopt,
         O::keyboardLock,
         {0.45, 0.78, 1.0}},
        {localizable("IslandWidget", "Focus"),
         localizable("IslandWidget", "Switch a Focus on or off."),
         "moon.fill",
         std::nullopt,
         O::focus,
         {0.62, 0.6, 1.0}},
        {localizable("IslandWidget", "Screenshot"),
         localizable("IslandWidget", "Take a screenshot of part of the screen."),
         "camera.viewfinder",
         T::screenshots,
         O::screenshot,
         {0.72, 0.56, 1.0}},
        {localizable("IslandWidget", "Screen Recording"),
         localizable("IslandWidget", "Record the screen."),
         "record.circle",
         std::nullopt,
         O::screenRecording,
         {1.0, 0.27, 0.23}},
        {localizable("IslandWidget", "Color Picker"),
         localizable("IslandWidget", "Pick a color from anywhere on the screen."),
         "eyedropper",
         T::colors,
         O::colorPicker,
         {1.0, 0.55, 0.85}},
        {localizable("IslandWidget", "Camera Mirror"),
         localizable("IslandWidget", "See yourself in a floating mirror before a call."),
         "web.camera",
         std::nullopt,
         O::cameraMirror,
         {0.2, 0.82, 0.42}},
        {localizable("IslandWidget", "Clipboard"),
         localizable("IslandWidget", "What you copied last."),
         "list.clipboard",
         T::clipboard,
         std::nullopt,
         {0.55, 0.8, 1.0}},
        {localizable("IslandWidget", "Calculator"),
         localizable("IslandWidget", "The last result, a click from the calculator."),
         "plus.forwardslash.minus",
         T::calculator,
         std::nullopt,
         {1.0, 0.62, 0.04}},
        {localizable("IslandWidget", "Emoji"),
         localizable("IslandWidget", "The emoji you use most."),
         "face.smiling",
         T::emoji,
         std::nullopt,
         {1.0, 0.8, 0.2}},
        {localizable("IslandWidget", "Apps"),
         localizable("IslandWidget", "The apps you keep at the top of the screen."),
         "square.grid.3x3.fill",
         T::apps,
         std::nullopt,
         {0.38, 0.66, 1.0}},
        {localizable("IslandWidget", "Downloads"),
         localizable("IslandWidget", "Your newest downloads, to open or drag into any app."),
         "arrow.down.circle",
         T::downloads,
         std::nullopt,
         {0.25, 0.62, 1.0}},
        {localizable("IslandWidget", "System Monitor"),
         localizable("IslandWidget", "How busy the processor and memory are."),
         "gauge.with.dots.needle.67percent",
         T::system,
         std::nullopt,
         {0.36, 0.85, 0.55}},
        {localizable("IslandWidget", "Displays"),
         localizable("IslandWidget", "Your displays' brightness, a drag away."),
         "display",
         T::displays,
         std::nullopt,
         {1.0, 0.8, 0.3}},
        {localizable("IslandWidget", "Battery"),
         localizable("IslandWidget", "This computer's charge."),
         "battery.100percent",
         T::battery,
         std::nullopt,
         {0.3, 0.85, 0.4}},
        {localizable("IslandWidget", "Notifications"),
         localizable("IslandWidget", "How many you haven't read, and from which apps."),
         "bell.fill",
         T::notifications,
         std::nullopt,
         {1.0, 0.27, 0.23}},
        {localizable("IslandWidget", "Lock Screen"),
         localizable("IslandWidget", "Lock this computer with a click."),
         "lock",
         std::nullopt,
         O::lockScreen,
         {0.66, 0.72, 0.86}},
        {localizable("IslandWidget", "Wallpaper"),
         localizable("IslandWidget", "Your wallpaper, and a new one with a click."),
         "photo.tv",
         T::wallpaper,
         std::nullopt,
         {0.36, 0.82, 0.78}},
        {localizable("IslandWidget", "Reminders"),
         localizable("IslandWidget", "What's due today, a click away."),
         "checklist",
         T::reminders,
         std::nullopt,
         {0.3, 0.6, 1.0}},
    }};
    return entries;
}

const Entry& entryOf(IslandWidget widget) {
    return catalogue()[static_cast<std::size_t>(widget)];
}

}  // namespace

std::string islandWidgetTitle(IslandWidget widget) {
    return localized("IslandWidget", entryOf(widget).title);
}

std::string islandWidgetSummary(IslandWidget widget) {
    return localized("IslandWidget", entryOf(widget).summary);
}

std::string_view islandWidgetSymbol(IslandWidget widget) {
    return entryOf(widget).symbol;
}

std::optional<IslandTab> islandWidgetTab(IslandWidget widget) {
    return entryOf(widget).tab;
}

std::optional<IslandTool> islandWidgetTool(IslandWidget widget) {
    return entryOf(widget).tool;
}

platform::RgbColor islandWidgetTint(IslandWidget widget) {
    return entryOf(widget).tint;
}

std::string islandWidgetSizeTitle(IslandWidgetSize size) {
    return size == IslandWidgetSize::small ? localized("IslandWidgetSize", "Small")
                                           : localized("IslandWidgetSize", "Medium");
}

bool islandWidgetOffered(IslandWidget widget, const IslandFeatures& features) {
    if (widget == IslandWidget::weather)
        return features.weather;
    if (widget == IslandWidget::recognizeSong)
        return features.recognizeSong;
    return true;
}

IslandWidgetOffered islandWidgetsOfferedBy(const IslandFeatures& features) {
    return [features](IslandWidget widget) { return islandWidgetOffered(widget, features); };
}

bool islandWidgetAvailable(IslandWidget widget, const AppSettings& settings) {
    if (widget == IslandWidget::weather)
        return settings.islandWeatherEnabled.get();
    if (widget == IslandWidget::notifications)
        return settings.islandAppNotificationsEnabled.get() &&
               settings.islandAppNotificationsKeepList.get();
    return true;
}

}  // namespace korvane
