#pragma once

// IslandRootSlots: the island root view's slots of one area, one a kind (each peek kind, each
// notice layout), each with the view that stands for it (empty where it is not built) and its
// stand-in's symbol. The root view gives every kind a slot of its own, so that a change of kind
// replaces one by the other. QML's delegates read the roles `kind` (the area's enum), `source`
// and `symbol`. A fixed list, main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <vector>

namespace korvane {

class IslandRootSlots : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")

public:
    struct Entry {
        int kind = 0;
        QUrl source;
        QString symbol;
    };
    enum Role { KindRole = Qt::UserRole + 1, SourceRole, SymbolRole };

    explicit IslandRootSlots(std::vector<Entry> entries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace korvane
