#include "ui/keyed_list_model.h"

#include <QSet>
#include <utility>

namespace korvane {
namespace {

constexpr int kKeyedRowRole = Qt::UserRole + 1;
const QString kLeavingField = QStringLiteral("leaving");

}  // namespace

KeyedListModel::KeyedListModel(QString keyField, QObject* parent)
    : KeyedListModel(std::move(keyField), LeavingRows::dropped, parent) {}

KeyedListModel::KeyedListModel(QString keyField, LeavingRows leavingRows, QObject* parent)
    : QAbstractListModel(parent), keyField_(std::move(keyField)), leavingRows_(leavingRows) {}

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

void KeyedListModel::setRows(const QVariantList& rows, const QVariantMap& leavingFields) {
    changing_ = true;
    std::vector<QVariantMap> wanted;
    QSet<QString> wantedKeys;
    for (const QVariant& row : rows) {
        QVariantMap map = row.toMap();
        const QString key = keyOf(map);
        if (wantedKeys.contains(key))
            continue;
        wantedKeys.insert(key);
        leaving_.remove(key);
        wanted.push_back(std::move(map));
    }
    // Rows whose key leaves go first, from the back so that the indices stay right; a model that
    // keeps leaving rows marks them instead and lists them after the others, in their order.
    std::vector<QVariantMap> leavingRows;
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        const QString key = keyOf(rows_[i]);
        if (wantedKeys.contains(key))
            continue;
        if (leavingRows_ == LeavingRows::kept) {
            QVariantMap row = rows_[i];
            if (!leaving_.contains(key)) {
                leaving_.insert(key);
                row.insert(leavingFields);
                row.insert(kLeavingField, true);
            }
            leavingRows.insert(leavingRows.begin(), std::move(row));
            continue;
        }
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (QVariantMap& row : leavingRows)
        wanted.push_back(std::move(row));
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
    changing_ = false;
    const QStringList finished = std::exchange(finishedWhileChanging_, {});
    for (const QString& key : finished)
        dropLeaving(key);
}

void KeyedListModel::finishLeaving(const QString& key) {
    if (changing_) {
        finishedWhileChanging_.append(key);
        return;
    }
    dropLeaving(key);
}

void KeyedListModel::dropLeaving(const QString& key) {
    if (!leaving_.contains(key))
        return;
    leaving_.remove(key);
    const int at = rowOf(key, 0);
    if (at < 0)
        return;
    beginRemoveRows({}, at, at);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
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
