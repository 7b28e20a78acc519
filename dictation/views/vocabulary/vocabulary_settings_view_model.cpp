#include "dictation/views/vocabulary/vocabulary_settings_view_model.h"

#include "dictation/vocabulary/vocabulary_store.h"
#include "dictation/vocabulary/voice_commands.h"
#include "settings/dictation/dictation_settings.h"

namespace korvane {
namespace {

QString quoted(const std::string& text) {
    return QStringLiteral("\u201C") + QString::fromStdString(text) + QStringLiteral("\u201D");
}

}  // namespace

VocabularySettingsViewModel::VocabularySettingsViewModel(DictationSettings& settings,
                                                         VocabularyStore& store, QObject* parent)
    : QObject(parent),
      settings_(settings),
      store_(store),
      rules_(store),
      showedEmptyState_(showsEmptyState()) {
    voiceCommandsChanges_ = settings_.voiceCommandsEnabled.subscribe(
        [this](const bool&) { emit voiceCommandsEnabledChanged(); });
    rulesChanges_ = store_.rules.subscribe([this](const std::vector<VocabularyRule>&) {
        if (showsEmptyState() != showedEmptyState_) {
            showedEmptyState_ = showsEmptyState();
            emit showsEmptyStateChanged();
        }
    });
}

bool VocabularySettingsViewModel::voiceCommandsEnabled() const {
    return settings_.voiceCommandsEnabled.get();
}

void VocabularySettingsViewModel::setVoiceCommandsEnabled(bool enabled) {
    if (enabled != voiceCommandsEnabled())
        settings_.voiceCommandsEnabled.set(enabled);
}

QList<VocabularyCommandRow> VocabularySettingsViewModel::commands() const {
    QList<VocabularyCommandRow> list;
    for (const auto& command : VoiceCommands::all())
        list.append({quoted(command.phrase), QString::fromStdString(command.result)});
    return list;
}

bool VocabularySettingsViewModel::showsEmptyState() const {
    return store_.rules.get().empty();
}

QList<VocabularyExampleRow> VocabularySettingsViewModel::examples() const {
    static const std::pair<const char*, const char*> kExamples[] = {
        {"i phone", "iPhone"},
        {"git hub", "GitHub"},
        {"doctor smith", "Dr. Smith"},
        {"a s a p", "ASAP"},
    };
    QList<VocabularyExampleRow> list;
    for (const auto& [spoken, written] : kExamples)
        list.append({quoted(spoken), QString::fromUtf8(written)});
    return list;
}

void VocabularySettingsViewModel::addRule() {
    store_.add();
}

void VocabularySettingsViewModel::removeRule(int row) {
    const auto& rules = store_.rules.get();
    if (row < 0 || static_cast<std::size_t>(row) >= rules.size())
        return;
    const VocabularyRule rule = rules[static_cast<std::size_t>(row)];
    store_.remove(rule);
}

void VocabularySettingsViewModel::setPhrase(int row, const QString& phrase) {
    const auto& rules = store_.rules.get();
    if (row < 0 || static_cast<std::size_t>(row) >= rules.size())
        return;
    store_.setPhrase(rules[static_cast<std::size_t>(row)].id, phrase.toStdString());
}

void VocabularySettingsViewModel::setReplacement(int row, const QString& replacement) {
    const auto& rules = store_.rules.get();
    if (row < 0 || static_cast<std::size_t>(row) >= rules.size())
        return;
    store_.setReplacement(rules[static_cast<std::size_t>(row)].id, replacement.toStdString());
}

}  // namespace korvane

#include "moc_vocabulary_settings_view_model.cpp"
