#include "assistant/labels/assistant_label_filter_row.h"

#include <cmath>

#include "assistant/sessions/assistant_session_record.h"
#include "core/format/number_text.h"
#include "core/text/text_measurer.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

std::string AssistantFilterChip::id() const {
    switch (kind) {
        case Kind::unlabeled:
            return "\x01unlabeled";
        case Kind::clear:
            return "\x01" "clear";
        case Kind::series:
            break;
    }
    return "\x01s" + assistantLabelKey(name);
}

namespace AssistantLabelFilterRow {
namespace {

constexpr double kRowHeight = 20;
constexpr double kRowSpacing = 4;
constexpr double kChipSpacing = 4;
constexpr std::size_t kMostRowsShown = 6;
constexpr std::size_t kCollapsedRows = 2;
// Padding 6 + 6, and a 6-point dot or ring with 3 points after it.
constexpr double kClearChipWidth = 20;
constexpr double kUnlabeledChipWidth = 18;
constexpr double kSeriesChipExtra = 21;
constexpr double kItemSpacing = 3;
constexpr double kChipPadding = 12;

}  // namespace

double height(std::size_t rowCount) {
    if (rowCount == 0)
        return 0;
    if (rowCount > kMostRowsShown)
        return 140;
    const auto n = static_cast<double>(rowCount);
    return kRowHeight * n + kRowSpacing * (n - 1);
}

std::vector<AssistantFilterChip> chips(const AssistantLabelFilter& filter,
                                       std::span<const AssistantLabelUsage> vocabulary,
                                       std::int64_t unlabeledCount) {
    std::vector<AssistantFilterChip> result;
    result.reserve(vocabulary.size() + 2);
    if (filter.kind != AssistantLabelFilter::Kind::all)
        result.push_back(AssistantFilterChip::clear());
    for (const AssistantLabelUsage& usage : vocabulary)
        result.push_back(AssistantFilterChip::series(usage.name, usage.count));
    if (unlabeledCount >= 1 || filter.kind == AssistantLabelFilter::Kind::unlabeled)
        result.push_back(AssistantFilterChip::unlabeled(unlabeledCount));
    return result;
}

bool isSelected(const AssistantFilterChip& chip, const AssistantLabelFilter& filter) {
    switch (chip.kind) {
        case AssistantFilterChip::Kind::series:
            return filter.kind == AssistantLabelFilter::Kind::named && filter.label == chip.name;
        case AssistantFilterChip::Kind::unlabeled:
            return filter.kind == AssistantLabelFilter::Kind::unlabeled;
        case AssistantFilterChip::Kind::clear:
            return true;
    }
    return false;
}

AssistantLabelFilter clicked(const AssistantFilterChip& chip, const AssistantLabelFilter& filter) {
    if (chip.kind == AssistantFilterChip::Kind::clear || isSelected(chip, filter))
        return AssistantLabelFilter::all();
    if (chip.kind == AssistantFilterChip::Kind::unlabeled)
        return AssistantLabelFilter::unlabeled();
    return AssistantLabelFilter::named(chip.name);
}

double textWidth(const TextMeasurer& measurer, std::string_view text) {
    return std::ceil(measurer.width(text));
}

double chipWidth(const AssistantFilterChip& chip, const TextMeasurer& measurer,
                 std::string_view locale) {
    const auto countWidth = [&] {
        return chip.count >= 1
                   ? kItemSpacing + textWidth(measurer, formatInteger(chip.count, locale))
                   : 0.0;
    };
    switch (chip.kind) {
        case AssistantFilterChip::Kind::clear:
            return kClearChipWidth;
        case AssistantFilterChip::Kind::unlabeled:
            return std::ceil(kUnlabeledChipWidth + countWidth());
        case AssistantFilterChip::Kind::series:
            break;
    }
    return std::ceil(std::ceil(measurer.width(chip.name)) + kSeriesChipExtra + countWidth());
}

ChipRows pack(std::span<const AssistantFilterChip> chips, std::span<const double> widths,
              std::optional<std::size_t> maxRows, double width, double reserve) {
    ChipRows packed;
    std::vector<AssistantFilterChip> current;
    double used = 0;
    const auto onLastAllowedRow = [&] { return maxRows && packed.rows.size() + 1 == *maxRows; };
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const double w = widths[i];
        if (current.empty()) {
            current.push_back(chips[i]);
            used = w;
            continue;
        }
        const double candidate = used + kChipSpacing + w;
        const double limit = onLastAllowedRow() ? width - reserve : width;
        if (candidate <= limit) {
            current.push_back(chips[i]);
            used = candidate;
        } else if (onLastAllowedRow()) {
            packed.hidden = chips.size() - i;
            break;
        } else {
            packed.rows.push_back(std::move(current));
            current = {chips[i]};
            used = w;
        }
    }
    if (!current.empty())
        packed.rows.push_back(std::move(current));
    return packed;
}

ChipRows layout(std::span<const AssistantFilterChip> chips, bool expanded, double width,
                const TextMeasurer& measurer, std::string_view locale) {
    if (chips.empty() || width <= 0)
        return {};
    std::vector<double> widths;
    widths.reserve(chips.size());
    for (const AssistantFilterChip& chip : chips)
        widths.push_back(chipWidth(chip, measurer, locale));

    ChipRows twoRows = pack(chips, widths, kCollapsedRows, width, 0);
    if (twoRows.hidden == 0)
        return twoRows;
    if (expanded) {
        ChipRows all = pack(chips, widths, std::nullopt, width, 0);
        all.overflowing = true;
        return all;
    }
    // Room for an expand chip showing the total, which is at least as wide as the hidden count.
    const std::string total = "+" + formatInteger(static_cast<std::int64_t>(chips.size()), locale);
    const double reserve = std::ceil(textWidth(measurer, total) + kChipPadding) + kChipSpacing;
    ChipRows collapsed = pack(chips, widths, kCollapsedRows, width, reserve);
    collapsed.overflowing = true;
    return collapsed;
}

}  // namespace AssistantLabelFilterRow
}  // namespace korvane
