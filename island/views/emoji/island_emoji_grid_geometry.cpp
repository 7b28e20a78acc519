#include "island/views/emoji/island_emoji_grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

std::size_t rowsOf(std::size_t count, long columns) {
    const auto c = static_cast<std::size_t>(std::max(columns, 1L));
    return (count + c - 1) / c;
}

}  // namespace

long IslandEmojiGridGeometry::columnsFor(double width) {
    if (!std::isfinite(width) || width < kCell)
        return 1;
    return static_cast<long>(std::floor(width / kCell));
}

std::vector<double> IslandEmojiGridGeometry::sectionTops() const {
    std::vector<double> tops;
    double top = 0;
    for (const Section& section : sections) {
        tops.push_back(top);
        top += (section.hasHeader ? kHeader : 0) +
               static_cast<double>(rowsOf(section.count, columns)) * kCell;
    }
    tops.push_back(top);
    return tops;
}

std::optional<double> IslandEmojiGridGeometry::rowTop(std::size_t item) const {
    const std::vector<double> tops = sectionTops();
    const auto c = static_cast<std::size_t>(std::max(columns, 1L));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (item < sections[i].count)
            return tops[i] + (sections[i].hasHeader ? kHeader : 0) +
                   static_cast<double>(item / c) * kCell;
        item -= sections[i].count;
    }
    return std::nullopt;
}

std::optional<std::size_t> IslandEmojiGridGeometry::visibleSection(double offset) const {
    std::vector<double> tops = sectionTops();
    tops.pop_back();
    for (std::size_t i = tops.size(); i-- > 0;)
        if (tops[i] <= offset + kCurrentSlack)
            return i;
    return std::nullopt;
}

std::optional<double> IslandEmojiGridGeometry::scrollToItem(std::size_t item, double offset,
                                                            double inset) const {
    const auto top = rowTop(item);
    if (!top)
        return std::nullopt;
    double target = 0;
    if (*top < offset + inset)
        target = *top - inset;
    else if (*top + kCell > offset + kVisibleHeight)
        target = *top + kCell - kVisibleHeight;
    else
        return std::nullopt;
    return std::max(0.0, target);
}

}  // namespace korvane
