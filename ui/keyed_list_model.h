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

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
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

    // `leavingFields` are merged into the rows that start to leave with this change.
    void setRows(const QVariantList& rows, const QVariantMap& leavingFields = {});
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
    QString keyOf(const QVariantMap& row) const;
    int rowOf(const QString& key, int from) const;
    void dropLeaving(const QString& key);

    QString keyField_;
    LeavingRows leavingRows_;
    std::vector<QVariantMap> rows_;
    QSet<QString> leaving_;
    bool changing_ = false;
    QStringList finishedWhileChanging_;
};

}  // namespace korvane
