#include "settings/island/island_home_widgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

constexpr std::array<IslandWidgetSize, 1> kSmallOnly{IslandWidgetSize::small};
constexpr std::array<IslandWidgetSize, 2> kBothSizes{IslandWidgetSize::small,
                                                     IslandWidgetSize::medium};

bool offersMedium(IslandWidget widget) {
    using enum IslandWidget;
    switch (widget) {
        case nowPlaying:
        case weather:
        case upNext:
        case timer:
        case clipboard:
        case apps:
        case downloads:
        case systemMonitor:
        case displays:
        case battery:
        case reminders:
            return true;
        default:
            return false;
    }
}

bool offers(IslandWidget widget, IslandWidgetSize size) {
    return size == IslandWidgetSize::small || offersMedium(widget);
}

std::vector<IslandHomeWidgets::Item>::iterator entryOf(std::vector<IslandHomeWidgets::Item>& items,
                                                       IslandWidget widget) {
    return std::find_if(items.begin(), items.end(), [widget](const IslandHomeWidgets::Item& entry) {
        return entry.widget == widget;
    });
}

IslandHomeWidgets makeStandard() {
    using enum IslandWidget;
    const std::array<IslandWidget, 8> visible{nowPlaying, weather,   upNext,    dictate,
                                              timer,      stopwatch, keepAwake, clipboard};
    IslandHomeWidgets widgets;
    for (auto widget : visible)
        widgets.items.push_back({widget, defaultSize(widget), true});
    return widgets.normalized();
}

// The entries of a stored array that read, in order and not yet mended; what it had to drop or
// mend is added to `problems`.
IslandHomeWidgets entriesOf(const nlohmann::json& array, std::vector<std::string>& problems) {
    IslandHomeWidgets widgets;
    std::set<IslandWidget> seen;
    for (const auto& element : array) {
        const auto widgetText = jsonGet<std::string>(element, "widget");
        const auto sizeText = jsonGet<std::string>(element, "size");
        const auto visible = jsonGet<bool>(element, "visible");
        if (!widgetText || !sizeText || !visible) {
            problems.push_back("an entry without a widget, a size and a visibility");
            continue;
        }
        const auto widget = islandWidgetFromRawValue(*widgetText);
        if (!widget) {
            problems.push_back("an entry of an unknown widget");
            continue;
        }
        if (!seen.insert(*widget).second)
            problems.push_back(fmt::format("a second entry of {}", *widgetText));
        const auto size = islandWidgetSizeFromRawValue(*sizeText);
        if (!size || !offers(*widget, *size))
            problems.push_back(fmt::format("a size {} does not offer", *widgetText));
        widgets.items.push_back({*widget, size.value_or(defaultSize(*widget)), *visible});
    }
    return widgets;
}

}  // namespace

std::span<const IslandWidgetSize> sizes(IslandWidget widget) {
    if (offersMedium(widget))
        return kBothSizes;
    return kSmallOnly;
}

IslandWidgetSize defaultSize(IslandWidget widget) {
    using enum IslandWidget;
    const bool medium = widget == nowPlaying || widget == weather || widget == upNext;
    return medium ? IslandWidgetSize::medium : IslandWidgetSize::small;
}

const IslandHomeWidgets& IslandHomeWidgets::standard() {
    static const IslandHomeWidgets widgets = makeStandard();
    return widgets;
}

IslandHomeWidgets::Reading IslandHomeWidgets::read(const std::optional<platform::PlistData>& stored,
                                                   std::optional<bool> upNextEnabled) {
    const auto fallback = [&](std::string why) {
        IslandHomeWidgets widgets = standard();
        if (upNextEnabled == false)
            widgets.setVisible(false, IslandWidget::upNext);
        return Reading{std::move(widgets), std::move(why)};
    };
    if (!stored)
        return fallback("");
    const std::string_view text(reinterpret_cast<const char*>(stored->data()), stored->size());
    auto json = parseJson(text);
    if (!json)
        return fallback(json.error().message);
    if (!json->is_array())
        return fallback("it is not a JSON array");
    std::vector<std::string> problems;
    IslandHomeWidgets widgets = entriesOf(*json, problems);
    if (widgets.items.empty() && !json->empty())
        return fallback("none of its entries reads");
    std::string unreadable;
    for (const auto& problem : problems)
        unreadable += (unreadable.empty() ? "" : "; ") + problem;
    return {widgets.normalized(), std::move(unreadable)};
}

IslandHomeWidgets IslandHomeWidgets::restored(const std::optional<platform::PlistData>& stored,
                                              std::optional<bool> upNextEnabled) {
    return read(stored, upNextEnabled).widgets;
}

std::vector<IslandHomeWidgets::Item> IslandHomeWidgets::visibleItems() const {
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [](const Item& item) { return item.isVisible; });
    return found;
}

std::vector<IslandHomeWidgets::Item> IslandHomeWidgets::hiddenItems() const {
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [](const Item& item) { return !item.isVisible; });
    return found;
}

std::vector<IslandHomeWidgets::Item> IslandHomeWidgets::offeredItems(
    const IslandWidgetOffered& offered) const {
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [&](const Item& item) { return offered(item.widget); });
    return found;
}

std::vector<IslandHomeWidgets::Item> IslandHomeWidgets::pageItems(
    const IslandWidgetOffered& offered) const {
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [&](const Item& item) { return item.isVisible && offered(item.widget); });
    return found;
}

std::vector<IslandHomeWidgets::Item> IslandHomeWidgets::shelfItems(
    const IslandWidgetOffered& offered) const {
    std::vector<Item> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [&](const Item& item) { return !item.isVisible && offered(item.widget); });
    return found;
}

void IslandHomeWidgets::setVisible(bool visible, IslandWidget widget) {
    const auto item = entryOf(items, widget);
    if (item != items.end())
        item->isVisible = visible;
}

void IslandHomeWidgets::setSize(IslandWidgetSize size, IslandWidget widget) {
    const auto item = entryOf(items, widget);
    if (item != items.end() && offers(widget, size))
        item->size = size;
}

void IslandHomeWidgets::add(IslandWidget widget) {
    const auto found = entryOf(items, widget);
    if (found == items.end())
        return;
    Item item = *found;
    items.erase(found);
    const auto lastVisible = std::find_if(items.rbegin(), items.rend(),
                                          [](const Item& entry) { return entry.isVisible; });
    item.isVisible = true;
    items.insert(lastVisible.base(), item);
}

void IslandHomeWidgets::move(IslandWidget widget, int to, const IslandWidgetOffered& offered) {
    auto page = pageItems(offered);
    const auto source = std::find_if(page.begin(), page.end(),
                                     [widget](const Item& item) { return item.widget == widget; });
    if (source == page.end())
        return;
    const int from = static_cast<int>(source - page.begin());
    const int target = std::clamp(to, 0, static_cast<int>(page.size()) - 1);
    if (target == from)
        return;
    const Item moving = *source;
    page.erase(source);
    page.insert(page.begin() + target, moving);
    auto next = page.begin();
    for (auto& item : items) {
        if (item.isVisible && offered(item.widget))
            item = *next++;
    }
}

void IslandHomeWidgets::move(IslandWidget widget, IslandWidget toPlaceOf) {
    if (widget == toPlaceOf)
        return;
    const auto moving = entryOf(items, widget);
    const auto other = entryOf(items, toPlaceOf);
    if (moving == items.end() || other == items.end())
        return;
    const auto index = other - items.begin();
    const Item item = *moving;
    items.erase(moving);
    items.insert(items.begin() + index, item);
}

void IslandHomeWidgets::moveBy(IslandWidget widget, int by, const IslandWidgetOffered& offered) {
    const auto listed = offeredItems(offered);
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [widget](const Item& item) { return item.widget == widget; });
    if (found == listed.end())
        return;
    const int position = static_cast<int>(found - listed.begin());
    const int target = static_cast<int>(std::clamp<long long>(
        static_cast<long long>(position) + by, 0, static_cast<long long>(listed.size()) - 1));
    if (target != position)
        move(widget, listed[static_cast<std::size_t>(target)].widget);
}

IslandHomeWidgets IslandHomeWidgets::normalized() const {
    IslandHomeWidgets mended;
    std::set<IslandWidget> seen;
    for (const auto& item : items) {
        if (!seen.insert(item.widget).second)
            continue;
        const auto size = offers(item.widget, item.size) ? item.size : defaultSize(item.widget);
        mended.items.push_back({item.widget, size, item.isVisible});
    }
    for (auto widget : allIslandWidgets) {
        if (!seen.count(widget))
            mended.items.push_back({widget, defaultSize(widget), false});
    }
    return mended;
}

nlohmann::json toJson(const IslandHomeWidgets& widgets) {
    auto array = nlohmann::json::array();
    for (const auto& item : widgets.items) {
        array.push_back({{"widget", rawValue(item.widget)},
                         {"size", rawValue(item.size)},
                         {"visible", item.isVisible}});
    }
    return array;
}

Result<IslandHomeWidgets> islandHomeWidgetsFromJson(const nlohmann::json& json) {
    if (!json.is_array())
        return jsonDecodeError("the Home widgets must be a JSON array");
    std::vector<std::string> problems;
    return entriesOf(json, problems).normalized();
}

nlohmann::json JsonCodec<IslandHomeWidgets>::encode(const IslandHomeWidgets& value) {
    return toJson(value);
}

Result<IslandHomeWidgets> JsonCodec<IslandHomeWidgets>::decode(const nlohmann::json& json) {
    return islandHomeWidgetsFromJson(json);
}

}  // namespace korvane
