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
    // The clips that left go first, from the last; then each clip in turn stays, moves up from
    // further down or comes in, so that a card whose clip stays keeps its delegate and slides to
    // its new place.
    for (int row = count() - 1; row >= 0; --row) {
        const Uuid& id = clips_[static_cast<std::size_t>(row)].id;
        if (std::none_of(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.id == id; })) {
            beginRemoveRows({}, row, row);
            clips_.erase(clips_.begin() + row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < static_cast<int>(clips.size()); ++row) {
        Clip& wanted = clips[static_cast<std::size_t>(row)];
        const auto found = std::find_if(clips_.begin() + row, clips_.end(),
                                        [&](const Clip& clip) { return clip.id == wanted.id; });
        if (found == clips_.end()) {
            beginInsertRows({}, row, row);
            clips_.insert(clips_.begin() + row, std::move(wanted));
            endInsertRows();
            continue;
        }
        const int at = static_cast<int>(found - clips_.begin());
        if (at != row) {
            beginMoveRows({}, at, at, {}, row);
            Clip moved = std::move(*found);
            clips_.erase(found);
            clips_.insert(clips_.begin() + row, std::move(moved));
            endMoveRows();
        }
        clips_[static_cast<std::size_t>(row)] = std::move(wanted);
    }
    // The cards that stayed may read otherwise now (their age, a pin).
    if (!clips_.empty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {kCardRole});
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
