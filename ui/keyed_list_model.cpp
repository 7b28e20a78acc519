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
        if (rows_[i].key == key)
            return i;
    }
    return -1;
}

void KeyedListModel::setRows(const QVariantList& rows, const QVariantMap& leavingFields) {
    makeRow_ = nullptr;
    std::vector<Row> wanted;
    wanted.reserve(static_cast<std::size_t>(rows.size()));
    QSet<QString> seen;
    for (const QVariant& row : rows) {
        QVariantMap map = row.toMap();
        QString key = keyOf(map);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        wanted.push_back({std::move(key), std::move(map)});
    }
    change(std::move(wanted), leavingFields);
}

void KeyedListModel::setKeyedRows(const QStringList& keys, RowMaker makeRow,
                                  const QVariantMap& leavingFields) {
    makeRow_ = std::move(makeRow);
    std::vector<Row> wanted;
    wanted.reserve(static_cast<std::size_t>(keys.size()));
    QSet<QString> seen;
    for (int i = 0; i < keys.size(); ++i) {
        if (seen.contains(keys[i]))
            continue;
        seen.insert(keys[i]);
        wanted.push_back({keys[i], std::nullopt, i});
    }
    change(std::move(wanted), leavingFields);
}

void KeyedListModel::change(std::vector<Row> wanted, const QVariantMap& leavingFields) {
    changing_ = true;
    wantedAt_.clear();
    for (const Row& row : wanted) {
        wantedAt_.insert(row.key, row.source);
        leaving_.remove(row.key);
    }
    // Rows whose key leaves go first, from the back so that the indices stay right; a model that
    // keeps leaving rows marks them instead and lists them after the others, in their order. A
    // row no view has read has no delegate to play out, and goes at once.
    std::vector<Row> leavingRows;
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        const QString key = rows_[i].key;
        if (wantedAt_.contains(key))
            continue;
        if (leavingRows_ == LeavingRows::kept && rows_[i].data) {
            Row row = rows_[i];
            row.source = -1;
            if (!leaving_.contains(key)) {
                leaving_.insert(key);
                row.data->insert(leavingFields);
                row.data->insert(kLeavingField, true);
            }
            leavingRows.insert(leavingRows.begin(), std::move(row));
            continue;
        }
        leaving_.remove(key);
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (Row& row : leavingRows)
        wanted.push_back(std::move(row));
    if (rows_.empty() && !wanted.empty()) {
        // A first list arrives in one insertion.
        beginInsertRows({}, 0, static_cast<int>(wanted.size()) - 1);
        rows_ = std::move(wanted);
        endInsertRows();
        wanted.clear();
    }
    // Then each wanted row in turn: kept in place, moved up from further down, or new.
    for (int i = 0; i < static_cast<int>(wanted.size()); ++i) {
        const int at = rowOf(wanted[i].key, i);
        if (at < 0) {
            beginInsertRows({}, i, i);
            rows_.insert(rows_.begin() + i, wanted[i]);
            endInsertRows();
            continue;
        }
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            Row moved = std::move(rows_[at]);
            rows_.erase(rows_.begin() + at);
            rows_.insert(rows_.begin() + i, std::move(moved));
            endMoveRows();
        }
        Row& row = rows_[i];
        row.source = wanted[i].source;
        std::optional<QVariantMap> data = std::move(wanted[i].data);
        // A made row that stays is made again, and reported only when it changed.
        if (!data && row.data && makeRow_ && row.source >= 0)
            data = makeRow_(row.source);
        if (data && row.data != data) {
            row.data = std::move(data);
            emit dataChanged(index(i), index(i), {kKeyedRowRole});
        }
    }
    changing_ = false;
    wantedAt_.clear();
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
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (!row.data && makeRow_) {
        // Read while the rows change, a row may stand where the change has not brought it yet.
        const int source = changing_ ? wantedAt_.value(row.key, -1) : row.source;
        if (source < 0)
            return {};
        row.data = makeRow_(source);
    }
    return row.data ? QVariant(*row.data) : QVariant();
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    return {{kKeyedRowRole, "row"}};
}

QStringList KeyedListModel::keys() const {
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(rows_.size()));
    for (const Row& row : rows_)
        keys.append(row.key);
    return keys;
}

}  // namespace korvane
