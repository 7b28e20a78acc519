#include "assistant/history/label_series_list.h"

#include <utility>

#include "assistant/sessions/assistant_session_store.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

void toggle(std::optional<LabelSeriesList::Series>& open, const LabelSeriesList::Series& series) {
    if (open == series)
        open.reset();
    else
        open = series;
}

}  // namespace

LabelSeriesList::LabelSeriesList(AssistantSessionStore& store, AppSettings& settings)
    : store_(store), settings_(settings) {}

bool LabelSeriesList::isEmpty() const {
    for (const auto& [mode, usages] : store_.labelsByMode.get())
        if (!usages.empty())
            return false;
    return true;
}

void LabelSeriesList::toggleRecolor(const Series& series) {
    toggle(recoloring_, series);
}

void LabelSeriesList::toggleDigest(const Series& series) {
    toggle(expanded_, series);
}

void LabelSeriesList::beginRename(const Series& series) {
    renameText_ = series.name;
    renameError_.clear();
    renaming_ = series;
}

void LabelSeriesList::setRenameText(std::string text) {
    renameText_ = std::move(text);
    renameError_.clear();
}

void LabelSeriesList::commitRename() {
    if (!renaming_)
        return;
    if (normalizedAssistantLabel(renameText_).empty()) {
        renameError_ = unusableAssistantLabelNote();
        return;
    }
    const Series series = *std::exchange(renaming_, std::nullopt);
    renameError_.clear();
    store_.renameLabel(series.name, renameText_, series.mode);
}

void LabelSeriesList::cancelRename() {
    renaming_.reset();
    renameError_.clear();
}

void LabelSeriesList::askDelete(const Series& series) {
    confirmingDelete_ = series;
}

void LabelSeriesList::confirmDelete() {
    if (const std::optional<Series> series = std::exchange(confirmingDelete_, std::nullopt))
        store_.deleteLabel(series->name, series->mode);
}

void LabelSeriesList::dismissDelete() {
    confirmingDelete_.reset();
}

std::int64_t LabelSeriesList::colorIndex(const Series& series) const {
    return labelColorIndex(settings_, series.name, series.mode);
}

void LabelSeriesList::chooseColor(const Series& series, std::int64_t index) {
    setLabelColor(settings_, series.name, series.mode, index);
}

AssistantSeriesDigest::Result LabelSeriesList::digest(const Series& series) const {
    const std::vector<AssistantSessionRecord> sessions =
        store_.sessionsIn(series.mode, AssistantLabelFilter::named(series.name));
    return AssistantSeriesDigest::entries(sessions);
}

}  // namespace korvane
