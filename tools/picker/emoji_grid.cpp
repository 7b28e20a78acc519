#include "tools/picker/emoji_grid.h"

#include <algorithm>

namespace korvane {

EmojiGrid::EmojiGrid(const std::vector<std::size_t>& counts, long columns) {
    const auto width = static_cast<std::size_t>(std::max(columns, 1L));
    std::size_t next = 0;
    for (const std::size_t count : counts) {
        for (std::size_t start = 0; start < count; start += width) {
            std::vector<std::size_t> row;
            for (std::size_t i = start; i < std::min(count, start + width); ++i)
                row.push_back(next + i);
            rows.push_back(std::move(row));
        }
        next += count;
    }
}

std::optional<std::size_t> EmojiGrid::item(std::optional<std::size_t> current,
                                           PickerDirection direction) const {
    if (rows.empty())
        return std::nullopt;
    std::size_t row = 0;
    std::size_t column = 0;
    bool found = false;
    for (std::size_t r = 0; r < rows.size() && !found; ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (current && rows[r][c] == *current) {
                row = r;
                column = c;
                found = true;
                break;
            }
    }
    if (!found)
        return 0;
    const std::size_t last = rows.back().back();
    switch (direction) {
        case PickerDirection::left:
            return *current == 0 ? 0 : *current - 1;
        case PickerDirection::right:
            return std::min(*current + 1, last);
        case PickerDirection::up:
        case PickerDirection::down: {
            const bool up = direction == PickerDirection::up;
            if ((up && row == 0) || (!up && row + 1 == rows.size()))
                return current;
            const auto& target = rows[up ? row - 1 : row + 1];
            return target[std::min(column, target.size() - 1)];
        }
    }
    return current;
}

}  // namespace korvane
