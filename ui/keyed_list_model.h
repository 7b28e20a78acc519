#pragma once

// KeyedListModel: a list of QVariantMaps for a Repeater, each row named by the value of one of
// its fields (the key). setRows() brings the list to the new rows by removing, moving and
// inserting rows and reporting changed data, never by a reset, so that a row whose key stays
// keeps its delegate: the delegate then animates to its new place instead of being rebuilt
// there. The whole map is the role `row`; keys must be unique within one list (a repeated key
// keeps its first row only). Main thread.
//
// A model made with LeavingRows::kept does not drop a row whose key leaves the list at once: the
// row stays, after the rows of the list, with its last data, `leaving` true and the caller's
// leaving fields merged in, until finishLeaving() drops it, so that its delegate can play its way
// out first. A leaving key that comes back is an ordinary row again. The field name `leaving` is
// the model's own in such a model.
//
// A long list can hand its keys alone with a maker of rows (setKeyedRows()): a row's data is then
// made when a view first reads it, and a change makes again only the rows read before, reporting
// those whose data changed; a list of 500 rows whose view shows a dozen costs a dozen rows. Such
// a row that leaves before a view read it has no delegate to play out, and goes at once.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace korvane {

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view models that list keyed rows")

public:
    enum class LeavingRows { dropped, kept };

    explicit KeyedListModel(QString keyField, QObject* parent = nullptr);
    KeyedListModel(QString keyField, LeavingRows leavingRows, QObject* parent = nullptr);

    // Makes the data of the row at `index` of the keys last handed to setKeyedRows().
    using RowMaker = std::function<QVariantMap(int index)>;

    // `leavingFields` are merged into the rows that start to leave with this change.
    void setRows(const QVariantList& rows, const QVariantMap& leavingFields = {});
    // The rows named by `keys` (unique), each made by `makeRow` when a view reads it; `makeRow`
    // answers for these keys until the next change.
    void setKeyedRows(const QStringList& keys, RowMaker makeRow,
                      const QVariantMap& leavingFields = {});
    // Drops the leaving row of `key`; nothing for a key that is not leaving. Called while the
    // rows change (by a delegate that answers at once), it drops the row once they have.
    Q_INVOKABLE void finishLeaving(const QString& key);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The keys in row order, leaving rows included.
    QStringList keys() const;
    bool isLeaving(const QString& key) const { return leaving_.contains(key); }

private:
    // A row: its key and its data, none while a row of a maker has not been read.
    struct Row {
        QString key;
        std::optional<QVariantMap> data;
        // The row's place among the keys its maker answers for; -1 for a row of setRows() or a
        // leaving row.
        int source = -1;
    };

    QString keyOf(const QVariantMap& row) const;
    int rowOf(const QString& key, int from) const;
    void change(std::vector<Row> wanted, const QVariantMap& leavingFields);
    void dropLeaving(const QString& key);

    QString keyField_;
    LeavingRows leavingRows_;
    // Mutable: a row of the maker is made, and kept, as it is first read.
    mutable std::vector<Row> rows_;
    RowMaker makeRow_;
    // While the rows change: the place each wanted key will have, for a row read meanwhile.
    QHash<QString, int> wantedAt_;
    QSet<QString> leaving_;
    bool changing_ = false;
    QStringList finishedWhileChanging_;
};

}  // namespace korvane
