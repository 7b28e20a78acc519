#include "assistant/views/history/session_retention_section_model.h"

#include <utility>

#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

SessionRetentionSectionModel::SessionRetentionSectionModel(
    AppSettings& settings, const AssistantSessionStore& store,
    std::function<std::set<Uuid>()> sessionIDsInUse, const Clock& clock, QObject* parent)
    : QObject(parent),
      settings_(settings),
      choice_(settings, store, std::move(sessionIDsInUse), clock) {
    subscriptions_.push_back(
        settings_.assistantSessionHistoryEnabled.subscribe([this](bool) { emit changed(); }));
    subscriptions_.push_back(settings_.assistantSessionRetention.subscribe(
        [this](AssistantSessionRetention) { emit changed(); }));
}

SessionRetentionSectionModel::~SessionRetentionSectionModel() = default;

bool SessionRetentionSectionModel::historyEnabled() const {
    return settings_.assistantSessionHistoryEnabled.get();
}

void SessionRetentionSectionModel::setHistoryEnabled(bool enabled) {
    if (enabled != historyEnabled())
        settings_.assistantSessionHistoryEnabled.set(enabled);
}

QStringList SessionRetentionSectionModel::choices() const {
    QStringList titles;
    for (AssistantSessionRetention retention : allAssistantSessionRetentions)
        titles.append(ui::qtString(title(retention)));
    return titles;
}

int SessionRetentionSectionModel::currentIndex() const {
    return static_cast<int>(choice_.current());
}

void SessionRetentionSectionModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(allAssistantSessionRetentions.size()))
        return;
    const bool wasAsking = asking();
    choice_.choose(allAssistantSessionRetentions[static_cast<std::size_t>(index)]);
    // A choice that only waits changes no setting, so nothing else announces it; the picker
    // also has to fall back to the stored value.
    if (asking() || wasAsking)
        emit changed();
}

void SessionRetentionSectionModel::applyPending() {
    choice_.applyPending();
    emit changed();
}

void SessionRetentionSectionModel::dismiss() {
    if (!asking())
        return;
    choice_.dismiss();
    emit changed();
}

}  // namespace korvane

#include "moc_session_retention_section_model.cpp"
