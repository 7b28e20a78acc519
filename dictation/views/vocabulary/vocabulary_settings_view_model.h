#pragma once

// VocabularySettingsViewModel: the "Vocabulary" page of the dictation settings. It switches the
// spoken commands on or off and lists them while they are on, lists and edits the replacement
// rules (every keystroke goes straight into the store, which saves after a pause), and shows four
// examples. The page keeps nothing of its own. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "core/observable.h"
#include "dictation/views/vocabulary/vocabulary_rules_model.h"

namespace korvane {

struct DictationSettings;
class VocabularyStore;

// One voice command as the page lists it: its phrase in typographic quotes and what it does.
struct VocabularyCommandRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString phrase MEMBER phrase)
    Q_PROPERTY(QString result MEMBER result)

public:
    QString phrase;
    QString result;

    bool operator==(const VocabularyCommandRow&) const = default;
};

// One example of a rule: the spoken form in typographic quotes and what is written for it.
struct VocabularyExampleRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString spoken MEMBER spoken)
    Q_PROPERTY(QString written MEMBER written)

public:
    QString spoken;
    QString written;

    bool operator==(const VocabularyExampleRow&) const = default;
};

class VocabularySettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(bool voiceCommandsEnabled READ voiceCommandsEnabled WRITE setVoiceCommandsEnabled
                   NOTIFY voiceCommandsEnabledChanged)
    // The commands in display order.
    Q_PROPERTY(QList<korvane::VocabularyCommandRow> commands READ commands CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rules READ rules CONSTANT)
    // No rule at all (blank rules count as rules): the page shows its empty state.
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY showsEmptyStateChanged)
    Q_PROPERTY(QList<korvane::VocabularyExampleRow> examples READ examples CONSTANT)

public:
    // `settings` and `store` outlive the view model.
    VocabularySettingsViewModel(DictationSettings& settings, VocabularyStore& store,
                                QObject* parent = nullptr);

    bool voiceCommandsEnabled() const;
    void setVoiceCommandsEnabled(bool enabled);
    QList<VocabularyCommandRow> commands() const;
    QAbstractItemModel* rules() { return &rules_; }
    bool showsEmptyState() const;
    QList<VocabularyExampleRow> examples() const;

    // A blank rule at the end of the list.
    Q_INVOKABLE void addRule();
    // Removes the rule of this row; the others keep their order.
    Q_INVOKABLE void removeRule(int row);
    Q_INVOKABLE void setPhrase(int row, const QString& phrase);
    Q_INVOKABLE void setReplacement(int row, const QString& replacement);

signals:
    void voiceCommandsEnabledChanged();
    void showsEmptyStateChanged();

private:
    DictationSettings& settings_;
    VocabularyStore& store_;
    VocabularyRulesModel rules_;
    bool showedEmptyState_;
    Subscription voiceCommandsChanges_;
    Subscription rulesChanges_;
};

}  // namespace korvane
