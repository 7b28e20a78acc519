#include "tools/emoji/emoji_grid.h"

#include <algorithm>

namespace korvane {

EmojiGrid::EmojiGrid(const std::vector<std::size_t>& counts, std::size_t columns) {
    const std::size_t width = std::max<std::size_t>(columns, 1);
    std::size_t start = 0;
    for (const std::size_t count : counts) {
        for (std::size_t first = start; first < start + count; first += width) {
            std::vector<std::size_t> row;
            for (std::size_t item = first; item < std::min(first + width, start + count); ++item)
                row.push_back(item);
            rows.push_back(std::move(row));
        }
        start += count;
    }
}

std::optional<std::size_t> EmojiGrid::item(std::optional<std::size_t> current,
                                           PickerDirection direction) const {
    if (rows.empty())
        return std::nullopt;
    const auto holds = [&](const std::vector<std::size_t>& row) {
        return current && !row.empty() && *current >= row.front() && *current <= row.back();
    };
    const auto row = std::find_if(rows.begin(), rows.end(), holds);
    if (row == rows.end())
        return 0;
    const std::size_t x = *current;
    switch (direction) {
        case PickerDirection::left:
            return x == 0 ? 0 : x - 1;
        case PickerDirection::right:
            return std::min(x + 1, rows.back().back());
        case PickerDirection::up:
        case PickerDirection::down: {
            const bool up = direction == PickerDirection::up;
            if ((up && row == rows.begin()) || (!up && std::next(row) == rows.end()))
                return x;
            const std::vector<std::size_t>& target = up ? *std::prev(row) : *std::next(row);
            const std::size_t column = x - row->front();
            return column < target.size() ? target[column] : target.back();
        }
    }
    return x;
}

}  // namespace korvane
