#pragma once

// VocabularyRulesModel: the store's replacement rules as a list for the vocabulary page, one row
// per rule in list order with the roles `ruleId`, `phrase` and `replacement`. It follows the
// store: an edit of one field changes that row in place (so the field being typed in keeps its
// focus), an added or removed rule inserts or removes its row, anything else resets the list.
// Main thread.

#include <QAbstractListModel>
#include <vector>

#include "core/observable.h"
#include "dictation/vocabulary/vocabulary_rule.h"

namespace korvane {

class VocabularyStore;

class VocabularyRulesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { RuleIdRole = Qt::UserRole + 1, PhraseRole, ReplacementRole };

    // `store` outlives the model.
    explicit VocabularyRulesModel(VocabularyStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void follow(const std::vector<VocabularyRule>& rules);

    std::vector<VocabularyRule> rows_;
    Subscription changes_;
};

}  // namespace korvane
