#include "app/about/about_strip_layout.h"

#include <algorithm>

namespace korvane::app {

namespace {

double rowHeight(const AboutStripLayout::Row& row, const std::vector<StripSize>& sizes) {
    double height = 0;
    for (std::size_t index : row) height = std::max(height, sizes[index].height);
    return height;
}

}  // namespace

std::vector<AboutStripLayout::Row> AboutStripLayout::wrap(const std::vector<double>& widths,
                                                          std::size_t maxPerRow, double spacing,
                                                          double maxWidth) {
    std::vector<Row> rows;
    Row current;
    double lineWidth = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double width = widths[i];
        if (current.empty()) {
            current.push_back(i);
            lineWidth = width;
            continue;
        }
        const double candidate = lineWidth + spacing + width;
        if (current.size() >= maxPerRow || candidate > maxWidth) {
            rows.push_back(std::move(current));
            current = Row{i};
            lineWidth = width;
        } else {
            current.push_back(i);
            lineWidth = candidate;
        }
    }
    if (!current.empty()) rows.push_back(std::move(current));
    return rows;
}

AboutStripLayout::Arrangement AboutStripLayout::arrange(const std::vector<StripSize>& sizes,
                                                        double maxWidth) const {
    std::vector<double> widths;
    widths.reserve(sizes.size());
    for (const auto& size : sizes) widths.push_back(size.width);

    auto rows = wrap(widths, kNoLimit, spacing, maxWidth);
    if (rows.size() >= 2) {
        const std::size_t count = sizes.size();
        const std::size_t limit = (count + rows.size() - 1) / rows.size();
        rows = wrap(widths, limit, spacing, maxWidth);
    }
    return {std::move(rows), sizes};
}

StripSize AboutStripLayout::sizeThatFits(const std::vector<StripSize>& sizes,
                                         std::optional<double> proposedWidth) const {
    const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    const auto arrangement = arrange(sizes, maxWidth);
    if (arrangement.rows.empty()) return {};

    StripSize result;
    for (const auto& row : arrangement.rows) {
        double width = spacing * static_cast<double>(row.size() - 1);
        for (std::size_t index : row) width += sizes[index].width;
        result.width = std::max(result.width, width);
        result.height += rowHeight(row, sizes);
    }
    result.height += lineSpacing * static_cast<double>(arrangement.rows.size() - 1);
    return result;
}

std::vector<StripPoint> AboutStripLayout::place(const std::vector<StripSize>& sizes,
                                                StripPoint origin, double width) const {
    std::vector<StripPoint> positions(sizes.size());
    const auto arrangement = arrange(sizes, width);
    double y = origin.y;
    for (const auto& row : arrangement.rows) {
        const double height = rowHeight(row, sizes);
        double x = origin.x;
        for (std::size_t index : row) {
            positions[index] = {x, y + (height - sizes[index].height) / 2};
            x += sizes[index].width + spacing;
        }
        y += height + lineSpacing;
    }
    return positions;
}

}  // namespace korvane::app
