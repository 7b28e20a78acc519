#pragma once

// IslandHomeWidgets: which widgets the island's Home page shows, in which order and at which
// size. One entry per widget kind (all 29), each entry's size one that its kind offers; every way
// of making a list keeps that true.
//
// Stored form: a JSON array with one object per entry, in list order, each with exactly "widget"
// (the kind's identifier), "size" ("small" or "medium") and "visible" (a boolean). Reading takes
// each entry on its own: an entry that is no object with the three keys of those types, or whose
// widget identifier names no kind, is dropped alone; an unknown size gives the kind's default
// size, duplicates keep the first entry and missing kinds are appended hidden. Data that is no
// JSON array at all (or an array none of whose entries reads) gives the default list. A plain
// value, used on the main thread.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/files/plist_value.h"
#include "settings/storage/json_data.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class IslandWidget {
    nowPlaying,
    weather,
    upNext,
    chat,
    assistant,
    dictate,
    microphone,
    recognizeSong,
    stopwatch,
    timer,
    keepAwake,
    keyboardLock,
    focus,
    screenshot,
    screenRecording,
    colorPicker,
    cameraMirror,
    clipboard,
    calculator,
    emoji,
    apps,
    downloads,
    systemMonitor,
    displays,
    battery,
    notifications,
    lockScreen,
    wallpaper,
    reminders,
};

inline constexpr RawValueTable<IslandWidget, 29> kIslandWidgetRawValues{{
    {IslandWidget::nowPlaying, "nowPlaying"},
    {IslandWidget::weather, "weather"},
    {IslandWidget::upNext, "upNext"},
    {IslandWidget::chat, "chat"},
    {IslandWidget::assistant, "assistant"},
    {IslandWidget::dictate, "dictate"},
    {IslandWidget::microphone, "microphone"},
    {IslandWidget::recognizeSong, "recognizeSong"},
    {IslandWidget::stopwatch, "stopwatch"},
    {IslandWidget::timer, "timer"},
    {IslandWidget::keepAwake, "keepAwake"},
    {IslandWidget::keyboardLock, "keyboardLock"},
    {IslandWidget::focus, "focus"},
    {IslandWidget::screenshot, "screenshot"},
    {IslandWidget::screenRecording, "screenRecording"},
    {IslandWidget::colorPicker, "colorPicker"},
    {IslandWidget::cameraMirror, "cameraMirror"},
    {IslandWidget::clipboard, "clipboard"},
    {IslandWidget::calculator, "calculator"},
    {IslandWidget::emoji, "emoji"},
    {IslandWidget::apps, "apps"},
    {IslandWidget::downloads, "downloads"},
    {IslandWidget::systemMonitor, "systemMonitor"},
    {IslandWidget::displays, "displays"},
    {IslandWidget::battery, "battery"},
    {IslandWidget::notifications, "notifications"},
    {IslandWidget::lockScreen, "lockScreen"},
    {IslandWidget::wallpaper, "wallpaper"},
    {IslandWidget::reminders, "reminders"},
}};

inline constexpr auto allIslandWidgets = allCasesIn(kIslandWidgetRawValues);

constexpr std::string_view rawValue(IslandWidget widget) {
    return rawValueIn(kIslandWidgetRawValues, widget);
}

constexpr std::optional<IslandWidget> islandWidgetFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandWidgetRawValues, text);
}

enum class IslandWidgetSize { small, medium };

inline constexpr RawValueTable<IslandWidgetSize, 2> kIslandWidgetSizeRawValues{{
    {IslandWidgetSize::small, "small"},
    {IslandWidgetSize::medium, "medium"},
}};

constexpr std::string_view rawValue(IslandWidgetSize size) {
    return rawValueIn(kIslandWidgetSizeRawValues, size);
}

constexpr std::optional<IslandWidgetSize> islandWidgetSizeFromRawValue(std::string_view text) {
    return caseForRawValue(kIslandWidgetSizeRawValues, text);
}

// The sizes a kind offers, small before medium.
std::span<const IslandWidgetSize> sizes(IslandWidget widget);
// Medium for nowPlaying, weather and upNext; small for every other kind.
IslandWidgetSize defaultSize(IslandWidget widget);

// Whether this build offers a kind (weather and song recognition are optional features); the
// island makes it from its features (island/home/island_widget_catalogue.h).
using IslandWidgetOffered = std::function<bool(IslandWidget)>;

struct IslandHomeWidgets {
    struct Item {
        IslandWidget widget;
        IslandWidgetSize size;
        bool isVisible;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items;

    bool operator==(const IslandHomeWidgets&) const = default;

    // The default arrangement: now playing, weather and up next (medium), dictate, timer,
    // stopwatch, keep awake and clipboard visible, then every other kind hidden in catalogue
    // order. Built once and shared.
    static const IslandHomeWidgets& standard();

    // What reading a stored arrangement gave: the list, and why it was not read whole (empty
    // when it was); a list not read whole is kept aside by the settings before their next write.
    struct Reading;

    // The stored arrangement as far as it reads (entries that do not read dropped alone); the
    // default, with up next hidden when the older up-next flag is stored as false, when nothing
    // is stored or nothing of it reads. Never fails and never throws.
    static Reading read(const std::optional<platform::PlistData>& stored,
                        std::optional<bool> upNextEnabled);
    // The list of read(), without the account of what was dropped.
    static IslandHomeWidgets restored(const std::optional<platform::PlistData>& stored,
                                      std::optional<bool> upNextEnabled);

    // Views of the list, in list order, as copies. Visible and hidden go by visibility alone;
    // the others also leave out the kinds `offered` says no to.
    std::vector<Item> visibleItems() const;
    std::vector<Item> hiddenItems() const;
    std::vector<Item> offeredItems(const IslandWidgetOffered& offered) const;
    std::vector<Item> pageItems(const IslandWidgetOffered& offered) const;
    std::vector<Item> shelfItems(const IslandWidgetOffered& offered) const;

    // Changes. A kind without an entry changes nothing.
    // Sets the visibility of the kind's entry in place.
    void setVisible(bool visible, IslandWidget widget);
    // Sets the size when the kind offers it.
    void setSize(IslandWidgetSize size, IslandWidget widget);
    // Makes the kind visible and moves it right after the last visible entry (first when none).
    void add(IslandWidget widget);
    // Moves the kind to page position `to` (clamped) among the page items; the hidden and the
    // unoffered entries keep their places. A kind not on the page changes nothing.
    void move(IslandWidget widget, int to, const IslandWidgetOffered& offered);
    // Moves the kind's entry to the other kind's former index.
    void move(IslandWidget widget, IslandWidget toPlaceOf);
    // Moves the kind `by` places among the offered entries (clamped).
    void moveBy(IslandWidget widget, int by, const IslandWidgetOffered& offered);

    // The list mended: duplicates dropped (first wins), sizes a kind does not offer replaced by its
    // default, missing kinds appended hidden in catalogue order.
    IslandHomeWidgets normalized() const;
};

struct IslandHomeWidgets::Reading {
    IslandHomeWidgets widgets;
    // Empty when the stored list read whole (or nothing was stored).
    std::string unreadable;
};

nlohmann::json toJson(const IslandHomeWidgets& widgets);
Result<IslandHomeWidgets> islandHomeWidgetsFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<IslandHomeWidgets> {
    static nlohmann::json encode(const IslandHomeWidgets& value);
    static Result<IslandHomeWidgets> decode(const nlohmann::json& json);
};

}  // namespace korvane
