#include "ui/keyed_list_model.h"

#include <QSet>
#include <utility>

namespace korvane {
namespace {

constexpr int kKeyedRowRole = Qt::UserRole + 1;

}  // namespace

KeyedListModel::KeyedListModel(QString keyField, QObject* parent)
    : QAbstractListModel(parent), keyField_(std::move(keyField)) {}

QString KeyedListModel::keyOf(const QVariantMap& row) const {
    return row.value(keyField_).toString();
}

int KeyedListModel::rowOf(const QString& key, int from) const {
    for (int i = from; i < static_cast<int>(rows_.size()); ++i) {
        if (keyOf(rows_[i]) == key)
            return i;
    }
    return -1;
}

void KeyedListModel::setRows(const QVariantList& rows) {
    std::vector<QVariantMap> wanted;
    QSet<QString> wantedKeys;
    for (const QVariant& row : rows) {
        QVariantMap map = row.toMap();
        const QString key = keyOf(map);
        if (wantedKeys.contains(key))
            continue;
        wantedKeys.insert(key);
        wanted.push_back(std::move(map));
    }
    // Rows whose key leaves go first, from the back so that the indices stay right.
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        if (!wantedKeys.contains(keyOf(rows_[i]))) {
            beginRemoveRows({}, i, i);
            rows_.erase(rows_.begin() + i);
            endRemoveRows();
        }
    }
    // Then each wanted row in turn: kept in place, moved up from further down, or new.
    for (int i = 0; i < static_cast<int>(wanted.size()); ++i) {
        const QString key = keyOf(wanted[i]);
        const int at = rowOf(key, i);
        if (at < 0) {
            beginInsertRows({}, i, i);
            rows_.insert(rows_.begin() + i, wanted[i]);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            QVariantMap moved = std::move(rows_[at]);
            rows_.erase(rows_.begin() + at);
            rows_.insert(rows_.begin() + i, std::move(moved));
            endMoveRows();
        }
        if (rows_[i] != wanted[i]) {
            rows_[i] = wanted[i];
            emit dataChanged(index(i), index(i), {kKeyedRowRole});
        }
    }
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    if (role != kKeyedRowRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return rows_[index.row()];
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    return {{kKeyedRowRole, "row"}};
}

QStringList KeyedListModel::keys() const {
    QStringList keys;
    for (const QVariantMap& row : rows_)
        keys.append(keyOf(row));
    return keys;
}

}  // namespace korvane
