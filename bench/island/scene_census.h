#pragma once

// SceneCensus: what a Qt Quick window's item tree puts in its scene, counted from the item tree
// (public API only). The software renderer walks every node of the scene that is not hidden, on
// every frame that moves it, and works out a region for each node that draws: an item at an
// opacity of 0 costs as much as one in sight (it is walked and its region worked out), one hidden
// by `visible: false` costs nothing, and an item that draws nothing costs little. So the census
// counts the items in sight that draw, those at opacity 0 (what `visible: false` would take out
// of the walk) and the clips, by the type of item and of its parent. Bench code only.

#include <QByteArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvane::bench {

struct SceneCensus {
    int items = 0;            // items in the window
    int shown = 0;            // of them, effectively visible
    int drawing = 0;          // shown items that draw content of their own
    int clipping = 0;         // shown items that clip their children
    int translucent = 0;      // shown items with an opacity under 1 (a node each)
    int transparent = 0;      // of them, those at an opacity of 0: walked, drawing nothing
    int hiddenByOpacity = 0;  // items kept visible at an opacity of 0, and what they hold
    int hidden = 0;           // items not visible, and all below them
    // By "parent type/type": shown drawing items; shown items at opacity 0, with what they hold.
    std::map<std::string, int> drawingByType;
    std::map<std::string, int> transparentByType;
    // Hidden subtrees by the type of their root, with their sizes.
    std::map<std::string, int> hiddenByType;

    static SceneCensus of(const QQuickWindow& window) {
        SceneCensus census;
        census.walk(window.contentItem(), true, false);
        return census;
    }

    // Prints the counts and the types that hold the most drawing items.
    void print(const char* name) const {
        std::printf(
            "%s scene: %d items, %d shown (%d draw, %d clip, %d translucent, %d of them at opacity "
            "0), "
            "%d hidden, %d in shown items at opacity 0\n",
            name, items, shown, drawing, clipping, translucent, transparent, hidden,
            hiddenByOpacity);
        const auto top = [](const std::map<std::string, int>& counts) {
            std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
            std::sort(sorted.begin(), sorted.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
            sorted.resize(std::min<std::size_t>(sorted.size(), 12));
            return sorted;
        };
        std::printf("%s scene, drawing items by type:", name);
        for (const auto& [type, count] : top(drawingByType))
            std::printf(" %s %d,", type.c_str(), count);
        std::printf("\n%s scene, hidden items by the type that hides them:", name);
        for (const auto& [type, count] : top(hiddenByType))
            std::printf(" %s %d,", type.c_str(), count);
        std::printf("\n%s scene, shown items at opacity 0 by type, with what they hold:", name);
        for (const auto& [type, count] : top(transparentByType))
            std::printf(" %s %d,", type.c_str(), count);
        std::printf("\n");
    }

private:
    // A QML type's name without the engine's suffix.
    static std::string typeOf(const QQuickItem* item) {
        QByteArray name = item->metaObject()->className();
        const int suffix = name.indexOf("_QML");
        if (suffix > 0)
            name.truncate(suffix);
        return name.toStdString();
    }
    static std::string placeOf(const QQuickItem* item) {
        return (item->parentItem() ? typeOf(item->parentItem()) + "/" : "") + typeOf(item);
    }

    // Counts `item` and what it holds; its count of items.
    int walk(QQuickItem* item, bool parentShown, bool underZeroOpacity) {
        ++items;
        const bool isShown = parentShown && item->isVisible();
        int size = 1;
        if (isShown && !underZeroOpacity) {
            ++shown;
            if (item->flags() & QQuickItem::ItemHasContents) {
                ++drawing;
                ++drawingByType[placeOf(item)];
            }
            clipping += item->clip() ? 1 : 0;
            translucent += item->opacity() < 1 ? 1 : 0;
            transparent += item->opacity() == 0 ? 1 : 0;
        } else if (isShown) {
            ++hiddenByOpacity;
        } else {
            ++hidden;
        }
        const bool zero = underZeroOpacity || (isShown && item->opacity() == 0);
        for (QQuickItem* child : item->childItems())
            size += walk(child, isShown, zero);
        if (parentShown && !item->isVisible())
            hiddenByType[typeOf(item)] += size;
        else if (isShown && !underZeroOpacity && item->opacity() == 0)
            transparentByType[placeOf(item)] += size;
        return size;
    }
};

}  // namespace korvane::bench
