#include "assistant/views/history/label_series_list_model.h"

#include <fmt/core.h>

#include <QVariantList>
#include <QVariantMap>
#include <utility>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "core/format/clock_time_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "ui/gadget_map.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {

LabelSeriesListModel::LabelSeriesListModel(AssistantSessionStore& store, AppSettings& settings,
                                           SessionTextPlace place, QObject* parent)
    : QObject(parent),
      store_(store),
      list_(store, settings),
      place_(std::move(place)),
      modeModel_(new KeyedListModel(QStringLiteral("mode"), this)) {
    subscriptions_.push_back(store_.labelsByMode.subscribe([this](const auto&) { rebuild(); }));
    subscriptions_.push_back(store_.sessions.subscribe([this](const auto&) { rebuild(); }));
    subscriptions_.push_back(
        settings.assistantLabelColors.subscribe([this](const auto&) { rebuild(); }));
    rebuild();
}

LabelSeriesListModel::~LabelSeriesListModel() = default;

QString LabelSeriesListModel::renameText() const {
    return ui::qtString(list_.renameText());
}

void LabelSeriesListModel::setRenameText(const QString& text) {
    if (text == renameText())
        return;
    list_.setRenameText(text.toStdString());
    emit changed();
}

QString LabelSeriesListModel::renameError() const {
    return ui::qtString(list_.renameError());
}

template <class Action>
void LabelSeriesListModel::onSeries(const QString& mode, const QString& name, Action action) {
    const std::optional<AssistantMode> parsed = assistantModeFromRawValue(mode.toStdString());
    if (!parsed)
        return;
    action(LabelSeriesList::Series{*parsed, name.toStdString()});
    rebuild();
}

void LabelSeriesListModel::toggleRecolor(const QString& mode, const QString& name) {
    onSeries(mode, name, [this](const auto& series) { list_.toggleRecolor(series); });
}

void LabelSeriesListModel::toggleDigest(const QString& mode, const QString& name) {
    onSeries(mode, name, [this](const auto& series) { list_.toggleDigest(series); });
}

void LabelSeriesListModel::beginRename(const QString& mode, const QString& name) {
    onSeries(mode, name, [this](const auto& series) { list_.beginRename(series); });
}

void LabelSeriesListModel::commitRename() {
    list_.commitRename();
    rebuild();
}

void LabelSeriesListModel::cancelRename() {
    list_.cancelRename();
    rebuild();
}

void LabelSeriesListModel::askDelete(const QString& mode, const QString& name) {
    onSeries(mode, name, [this](const auto& series) { list_.askDelete(series); });
}

void LabelSeriesListModel::confirmDelete() {
    list_.confirmDelete();
    rebuild();
}

void LabelSeriesListModel::dismissDelete() {
    if (!confirmingDelete())
        return;
    list_.dismissDelete();
    rebuild();
}

void LabelSeriesListModel::chooseColor(const QString& mode, const QString& name, int index) {
    onSeries(mode, name, [this, index](const auto& series) { list_.chooseColor(series, index); });
}

LabelDigestRow LabelSeriesListModel::digestItem(const LabelSeriesList::Series& series) const {
    const AssistantSeriesDigest::Result digest = list_.digest(series);
    LabelDigestRow row;
    for (const AssistantSeriesDigest::Entry& entry : digest.entries) {
        QStringList items;
        for (const std::string& item : entry.items)
            items.append(ui::qtString("\u2022 " + item));
        row.entries.append({.id = ui::qtString(entry.sessionID.toString()),
                            .heading = ui::qtString(
                                abbreviatedDateText(entry.date, place_.locale, place_.timeZone) +
                                " \u00b7 " + entry.title),
                            .items = items});
    }
    if (digest.readSessionCount < digest.givenSessionCount)
        row.readText = ui::qtString(
            messageText(localized("AssistantLabelListSection",
                                  "Read {read, number} of {count, plural, one {# meeting} other "
                                  "{# meetings}} \u2014 the rest had no action-items heading this "
                                  "could recognize."),
                        {{"read", static_cast<std::int64_t>(digest.readSessionCount)},
                         {"count", static_cast<std::int64_t>(digest.givenSessionCount)}}));
    if (row.entries.isEmpty())
        row.emptyText = ui::qtString(
            localized("AssistantLabelListSection", "No open action items in this series."));
    return row;
}

LabelSeriesRow LabelSeriesListModel::seriesItem(const LabelSeriesList::Series& series,
                                                std::int64_t count) const {
    const std::int64_t colorIndex = list_.colorIndex(series);
    const bool expanded = series.mode == AssistantMode::meetingNotes && list_.expanded() == series;
    return {
        .mode = ui::qtString(std::string(rawValue(series.mode))),
        .name = ui::outsideQtString(series.name),
        .countText = ui::qtString(
            pluralText(localized("AssistantLabelListSection",
                                 "{count, plural, one {# session} other {# sessions}}"),
                       count)),
        .colorIndex = static_cast<int>(assistantLabelPaletteIndex(colorIndex)),
        .color = AssistantLabelPalette::colorAt(colorIndex, false),
        .recoloring = list_.recoloring() == series,
        .renaming = list_.renaming() == series,
        .showsDigestButton = series.mode == AssistantMode::meetingNotes,
        .digestSymbol = expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
        .expanded = expanded,
        .digest = expanded ? digestItem(series) : LabelDigestRow(),
    };
}

void LabelSeriesListModel::rebuild() {
    modes_.clear();
    QVariantList modeRows;
    for (AssistantMode mode : allAssistantModes) {
        const std::vector<AssistantLabelUsage> usages = store_.labels(mode);
        if (usages.empty())
            continue;
        LabelModeRow row{.title = ui::qtString(title(mode))};
        for (const AssistantLabelUsage& usage : usages)
            row.series.append(seriesItem({mode, usage.name}, usage.count));
        KeyedListModel*& series = seriesModels_[mode];
        if (!series)
            series = new KeyedListModel(QStringLiteral("name"), this);
        series->setRows(ui::gadgetMaps(row.series));
        modeRows.push_back(
            QVariantMap{{QStringLiteral("mode"), ui::qtString(std::string(rawValue(mode)))},
                        {QStringLiteral("title"), row.title},
                        {QStringLiteral("series"), QVariant::fromValue(series)}});
        modes_.append(row);
    }
    modeModel_->setRows(modeRows);
    emit changed();
}

}  // namespace korvane

#include "moc_label_series_list_model.cpp"
