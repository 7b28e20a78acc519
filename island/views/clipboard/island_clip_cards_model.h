#pragma once

// IslandClipCardsModel: the Clipboard page's strip of clip cards as a list model, one row per
// shown clip, newest first. A row's card (the map IslandClipCard reads as its `entry`) is made
// only when the strip asks for it, so opening the page costs the dozen cards the strip shows, not
// one per clip of the history. Main thread.

#include <QAbstractListModel>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "tools/clipboard/clips/clip.h"

namespace korvane {

class IslandClipCardsModel : public QAbstractListModel {
    Q_OBJECT

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `cardOf` makes the card of one clip.
    explicit IslandClipCardsModel(std::function<QVariantMap(const Clip&)> cardOf,
                                  QObject* parent = nullptr);

    // The clips shown now. The same clips in the same order redraw the cards in place; another
    // list removes the cards of the clips that left, moves those that stay to their new rows and
    // inserts the new ones (never a reset), so that the strip's cards slide to their places.
    void show(std::vector<Clip> clips);
    const std::vector<Clip>& clips() const { return clips_; }

    int count() const { return static_cast<int>(clips_.size()); }
    // The card of the row, empty past the end.
    QVariantMap card(int row) const;
    // The row of the clip with that id, -1 if none shows it.
    Q_INVOKABLE int indexOf(const QString& clipId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::function<QVariantMap(const Clip&)> cardOf_;
    std::vector<Clip> clips_;
};

}  // namespace korvane
