#include "assistant/views/labels/assistant_label_filter_row_model.h"


#include "assistant/views/labels/assistant_label_palette.h"
#include "core/format/format_locale.h"
#include "core/localized.h"
#include "core/format/number_text.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "ui/text/font_text_measurer.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

namespace Row = AssistantLabelFilterRow;

AssistantLabelFilterRowModel::ChipKind chipKind(AssistantFilterChip::Kind kind) {
    using ChipKind = AssistantLabelFilterRowModel::ChipKind;
    switch (kind) {
        case AssistantFilterChip::Kind::series:
            return ChipKind::Series;
        case AssistantFilterChip::Kind::unlabeled:
            return ChipKind::Unlabeled;
        case AssistantFilterChip::Kind::clear:
            break;
    }
    return ChipKind::Clear;
}

}  // namespace

AssistantLabelFilterRowModel::AssistantLabelFilterRowModel(AppSettings& settings,
                                                           std::unique_ptr<TextMeasurer> measurer,
                                                           std::string locale, QObject* parent)
    : QObject(parent),
      settings_(settings),
      measurer_(measurer
                    ? std::move(measurer)
                    : std::make_unique<FontTextMeasurer>(FontTextMeasurer::systemFont(10, 600))),
      locale_(locale.empty() ? userFormatLocale() : std::move(locale)) {
    colors_ = settings_.assistantLabelColors.subscribe([this](const auto&) { relayout(); });
}

AssistantLabelFilterRowModel::~AssistantLabelFilterRowModel() = default;

void AssistantLabelFilterRowModel::setVocabulary(std::vector<AssistantLabelUsage> vocabulary) {
    vocabulary_ = std::move(vocabulary);
    relayout();
}

void AssistantLabelFilterRowModel::setUnlabeledCount(std::int64_t count) {
    unlabeledCount_ = count;
    relayout();
}

void AssistantLabelFilterRowModel::setMode(AssistantMode mode) {
    mode_ = mode;
    relayout();
}

void AssistantLabelFilterRowModel::setSeedWidth(double width) {
    seedWidth_ = width;
    relayout();
}

void AssistantLabelFilterRowModel::setFilter(AssistantLabelFilter filter) {
    if (filter == filter_)
        return;
    filter_ = std::move(filter);
    relayout();
    emit filterChanged();
}

void AssistantLabelFilterRowModel::setMeasuredWidth(double width) {
    if (measured_ == width)
        return;
    measured_ = width;
    relayout();
}

QString AssistantLabelFilterRowModel::expandText() const {
    if (!layout_.overflowing || expanded_)
        return {};
    return QStringLiteral("+") + QString::fromStdString(formatInteger(
                                     static_cast<std::int64_t>(layout_.hidden), locale_));
}

QString AssistantLabelFilterRowModel::expandHelp() const {
    return QString::fromStdString(
        expanded_ ? localized("AssistantLabelFilterRow", "Show fewer series")
                  : localized("AssistantLabelFilterRow", "Show the other series"));
}

void AssistantLabelFilterRowModel::click(const QString& chipID) {
    const std::string id = chipID.toStdString();
    for (const auto& row : layout_.rows)
        for (const AssistantFilterChip& chip : row)
            if (chip.id() == id)
                return setFilter(Row::clicked(chip, filter_));
}

void AssistantLabelFilterRowModel::toggleExpanded() {
    expanded_ = !expanded_;
    relayout();
}

void AssistantLabelFilterRowModel::relayout() {
    const bool wasOverflowing = layout_.overflowing;
    const std::vector<AssistantFilterChip> chips =
        Row::chips(filter_, vocabulary_, unlabeledCount_);
    layout_ = Row::layout(chips, expanded_, measured_.value_or(seedWidth_), *measurer_, locale_);
    if (wasOverflowing && !layout_.overflowing)
        expanded_ = false;

    rows_.clear();
    for (const auto& row : layout_.rows) {
        AssistantFilterChipLine shown;
        for (const AssistantFilterChip& chip : row) {
            AssistantFilterChipView entry;
            entry.id = QString::fromStdString(chip.id());
            entry.kind = static_cast<int>(chipKind(chip.kind));
            entry.name = ui::outsideQtString(chip.name);
            entry.countText = chip.count >= 1
                                  ? QString::fromStdString(formatInteger(chip.count, locale_))
                                  : QString();
            entry.selected = Row::isSelected(chip, filter_);
            entry.width = Row::chipWidth(chip, *measurer_, locale_);
            if (chip.kind == AssistantFilterChip::Kind::series)
                entry.color = AssistantLabelPalette::colorAt(
                    labelColorIndex(settings_, chip.name, mode_), true);
            shown.chips.append(entry);
        }
        rows_.append(shown);
    }
    emit layoutChanged();
}

}  // namespace korvane

#include "moc_assistant_label_filter_row_model.cpp"
