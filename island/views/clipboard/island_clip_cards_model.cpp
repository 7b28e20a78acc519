#include "island/views/clipboard/island_clip_cards_model.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr int kCardRole = Qt::UserRole + 1;

bool sameClips(const std::vector<Clip>& a, const std::vector<Clip>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Clip& x, const Clip& y) { return x.id == y.id; });
}

}  // namespace

IslandClipCardsModel::IslandClipCardsModel(std::function<QVariantMap(const Clip&)> cardOf,
                                           QObject* parent)
    : QAbstractListModel(parent), cardOf_(std::move(cardOf)) {}

void IslandClipCardsModel::show(std::vector<Clip> clips) {
    if (sameClips(clips, clips_)) {
        clips_ = std::move(clips);
        if (!clips_.empty())
            Q_EMIT dataChanged(index(0), index(count() - 1), {kCardRole});
        return;
    }
    const int before = count();
    beginResetModel();
    clips_ = std::move(clips);
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

QVariantMap IslandClipCardsModel::card(int row) const {
    if (row < 0 || row >= count())
        return {};
    return cardOf_(clips_[static_cast<std::size_t>(row)]);
}

int IslandClipCardsModel::indexOf(const QString& clipId) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& clip) {
        return QString::fromStdString(clip.id.toString()) == clipId;
    });
    return found == clips_.end() ? -1 : static_cast<int>(found - clips_.begin());
}

int IslandClipCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant IslandClipCardsModel::data(const QModelIndex& index, int role) const {
    if (role != kCardRole || !index.isValid())
        return {};
    return card(index.row());
}

QHash<int, QByteArray> IslandClipCardsModel::roleNames() const {
    return {{kCardRole, "card"}};
}

}  // namespace korvane
