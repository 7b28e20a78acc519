#pragma once

// KeyedListModel: a list of QVariantMaps for a Repeater, each row named by the value of one of
// its fields (the key). setRows() brings the list to the new rows by removing, moving and
// inserting rows and reporting changed data, never by a reset, so that a row whose key stays
// keeps its delegate: the delegate then animates to its new place instead of being rebuilt
// there. The whole map is the role `row`; keys must be unique within one list (a repeated key
// keeps its first row only). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace korvane {

class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view models that list keyed rows")

public:
    explicit KeyedListModel(QString keyField, QObject* parent = nullptr);

    void setRows(const QVariantList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The keys in row order.
    QStringList keys() const;

private:
    QString keyOf(const QVariantMap& row) const;
    int rowOf(const QString& key, int from) const;

    QString keyField_;
    std::vector<QVariantMap> rows_;
};

}  // namespace korvane
