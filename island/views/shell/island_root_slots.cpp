#include "island/views/shell/island_root_slots.h"

#include <utility>

namespace korvane {

IslandRootSlots::IslandRootSlots(std::vector<Entry> entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {}

int IslandRootSlots::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant IslandRootSlots::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Entry& entry = entries_[static_cast<size_t>(index.row())];
    switch (role) {
        case KindRole:
            return entry.kind;
        case SourceRole:
            return entry.source;
        case SymbolRole:
            return entry.symbol;
        default:
            return {};
    }
}

QHash<int, QByteArray> IslandRootSlots::roleNames() const {
    return {{KindRole, "kind"}, {SourceRole, "source"}, {SymbolRole, "symbol"}};
}

}  // namespace korvane

#include "moc_island_root_slots.cpp"
