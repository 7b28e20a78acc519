#include "dictation/views/vocabulary/vocabulary_rules_model.h"

#include <algorithm>

#include "dictation/vocabulary/vocabulary_store.h"

namespace korvane {
namespace {

bool sameIds(const std::vector<VocabularyRule>& a, const std::vector<VocabularyRule>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.id == y.id; });
}

// The index at which `longer` holds one rule more than `shorter`, or -1 when it differs otherwise.
int insertedAt(const std::vector<VocabularyRule>& shorter,
               const std::vector<VocabularyRule>& longer) {
    if (longer.size() != shorter.size() + 1)
        return -1;
    std::size_t at = 0;
    while (at < shorter.size() && shorter[at].id == longer[at].id)
        ++at;
    for (std::size_t i = at; i < shorter.size(); ++i) {
        if (shorter[i].id != longer[i + 1].id)
            return -1;
    }
    return static_cast<int>(at);
}

}  // namespace

VocabularyRulesModel::VocabularyRulesModel(VocabularyStore& store, QObject* parent)
    : QAbstractListModel(parent), rows_(store.rules.get()) {
    changes_ =
        store.rules.subscribe([this](const std::vector<VocabularyRule>& rules) { follow(rules); });
}

int VocabularyRulesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant VocabularyRulesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const VocabularyRule& rule = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case RuleIdRole:
            return QString::fromStdString(rule.id.toString());
        case PhraseRole:
            return QString::fromStdString(rule.phrase);
        case ReplacementRole:
            return QString::fromStdString(rule.replacement);
        default:
            return {};
    }
}

QHash<int, QByteArray> VocabularyRulesModel::roleNames() const {
    return {{RuleIdRole, "ruleId"}, {PhraseRole, "phrase"}, {ReplacementRole, "replacement"}};
}

void VocabularyRulesModel::follow(const std::vector<VocabularyRule>& rules) {
    if (sameIds(rows_, rules)) {
        for (std::size_t row = 0; row < rules.size(); ++row) {
            if (rows_[row] == rules[row])
                continue;
            rows_[row] = rules[row];
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {PhraseRole, ReplacementRole});
        }
        return;
    }
    if (const int added = insertedAt(rows_, rules); added >= 0) {
        beginInsertRows({}, added, added);
        rows_ = rules;
        endInsertRows();
        return;
    }
    if (const int removed = insertedAt(rules, rows_); removed >= 0) {
        beginRemoveRows({}, removed, removed);
        rows_ = rules;
        endRemoveRows();
        return;
    }
    beginResetModel();
    rows_ = rules;
    endResetModel();
}

}  // namespace korvane

#include "moc_vocabulary_rules_model.cpp"
