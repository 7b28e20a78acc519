// The strip's cards: made only for the rows asked for, redrawn in place while the same clips show,
// started anew when the list changes.

#include "island/views/clipboard/island_clip_cards_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvane {
namespace {

std::vector<Clip> clipsOf(int count) {
    std::vector<Clip> clips(static_cast<std::size_t>(count));
    for (Clip& clip : clips)
        clip.id = Uuid::random();
    return clips;
}

TEST(IslandClipCardsModelTest, CardsAreMadeForTheRowsAskedForOnly) {
    int made = 0;
    IslandClipCardsModel cards([&](const Clip& clip) {
        ++made;
        return QVariantMap{{"id", QString::fromStdString(clip.id.toString())}};
    });
    const std::vector<Clip> clips = clipsOf(1000);
    cards.show(clips);
    EXPECT_EQ(cards.rowCount(), 1000);
    EXPECT_EQ(made, 0) << "no card before the strip asks";
    const QString id =
        cards.data(cards.index(5), cards.roleNames().keys().front()).toMap()["id"].toString();
    EXPECT_EQ(id, QString::fromStdString(clips[5].id.toString()));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cards.indexOf(id), 5);
    EXPECT_EQ(cards.indexOf("gone"), -1);
    EXPECT_TRUE(cards.card(1000).isEmpty());
}

TEST(IslandClipCardsModelTest, TheSameClipsRedrawInPlaceAndOthersStartAnew) {
    IslandClipCardsModel cards([](const Clip&) { return QVariantMap{}; });
    const std::vector<Clip> clips = clipsOf(3);
    cards.show(clips);
    QSignalSpy resets(&cards, &QAbstractItemModel::modelReset);
    QSignalSpy redraws(&cards, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&cards, &IslandClipCardsModel::countChanged);

    cards.show(clips);  // a new minute, a menu opened: the same clips
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(redraws.count(), 1);

    std::vector<Clip> reordered{clips[1], clips[0], clips[2]};
    cards.show(reordered);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(counts.count(), 0) << "as many clips as before";
    cards.show({});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(counts.count(), 1);
    cards.show({});
    EXPECT_EQ(redraws.count(), 1) << "no rows, nothing to redraw";
}

}  // namespace
}  // namespace korvane
