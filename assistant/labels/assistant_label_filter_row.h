#pragma once

// The label filter row's rules: which chips it shows for a filter and a mode's label vocabulary,
// what a click on each does, and how the chips are packed into rows of a given width: at most two
// rows, the second ending in an expand chip when they do not fit, or every row once the reader
// expands them. Chip widths are arithmetic over measured text widths, never a wrapping layout, so
// one layout costs one measurement per chip. Pure apart from the measurer; main thread, where the
// text is measured.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/labels/assistant_filter_chip.h"
#include "settings/assistant/assistant_label_filter.h"

namespace korvane {

struct AssistantLabelUsage;
class TextMeasurer;

namespace AssistantLabelFilterRow {

// Chips packed into rows, in display order.
struct ChipRows {
    std::vector<std::vector<AssistantFilterChip>> rows;
    std::size_t hidden = 0;    // chips left out of a collapsed layout
    bool overflowing = false;  // the chips do not all fit in two rows

    bool operator==(const ChipRows&) const = default;
};

// The row's height in points for a number of chip rows: none, rows of 20 points 4 apart, or 140
// (where an expanded row scrolls) from seven rows on.
double height(std::size_t rowCount);

// The clear chip while a filter is active, one series chip per vocabulary entry in its order, and
// the unlabeled chip when some session has no label or that filter is active.
std::vector<AssistantFilterChip> chips(const AssistantLabelFilter& filter,
                                       std::span<const AssistantLabelUsage> vocabulary,
                                       std::int64_t unlabeledCount);

// Whether the chip shows in the selected look: its filter is the active one (named by exactly the
// same text for a series); the clear chip always.
bool isSelected(const AssistantFilterChip& chip, const AssistantLabelFilter& filter);

// The filter after a click on the chip: back to all from a selected chip or the clear chip, else
// the chip's own filter.
AssistantLabelFilter clicked(const AssistantFilterChip& chip, const AssistantLabelFilter& filter);

// Text widths: measured in the row's font (10 points, semibold), rounded up to whole points.
double textWidth(const TextMeasurer& measurer, std::string_view text);

// A chip's width: its content plus 6 points of padding on each side and 3 between its items.
// `locale` formats the counts.
double chipWidth(const AssistantFilterChip& chip, const TextMeasurer& measurer,
                 std::string_view locale);

// Packs chips of the given widths in order: a chip joins the current row when it fits within
// `width` (less `reserve` on the last allowed row), else opens the next row; on the last allowed
// row a chip that does not fit is hidden with every chip after it. A row's first chip is always
// placed. No row limit when `maxRows` is none.
ChipRows pack(std::span<const AssistantFilterChip> chips, std::span<const double> widths,
              std::optional<std::size_t> maxRows, double width, double reserve);

// The chips laid out in `width`: two rows; when they do not fit, every row while `expanded`, else
// two rows keeping room for the expand chip. Nothing for no chips or no width.
ChipRows layout(std::span<const AssistantFilterChip> chips, bool expanded, double width,
                const TextMeasurer& measurer, std::string_view locale);

}  // namespace AssistantLabelFilterRow
}  // namespace korvane
