// The strip's cards: made only for the rows asked for, redrawn in place while the same clips show,
// and moved, removed and inserted by clip as the list changes, never started anew.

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

TEST(IslandClipCardsModelTest, TheSameClipsRedrawInPlaceAndOthersMoveByClip) {
    IslandClipCardsModel cards([](const Clip&) { return QVariantMap{}; });
    const std::vector<Clip> clips = clipsOf(4);
    cards.show(clips);
    QSignalSpy resets(&cards, &QAbstractItemModel::modelReset);
    QSignalSpy redraws(&cards, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&cards, &IslandClipCardsModel::countChanged);
    QSignalSpy moves(&cards, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&cards, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&cards, &QAbstractItemModel::rowsRemoved);

    cards.show(clips);  // a new minute, a menu opened: the same clips
    EXPECT_EQ(redraws.count(), 1);

    const Clip fresh = clipsOf(1).front();
    const struct {
        const char* what;
        std::vector<Clip> shown;
        int moved;
        int inserted;
        int removed;
    } changes[] = {
        {"the third clip copied again moves to the front", {clips[2], clips[0], clips[1], clips[3]},
         1, 0, 0},
        {"a new clip comes in at the front", {fresh, clips[2], clips[0], clips[1], clips[3]}, 0, 1, 0},
        {"a clip removed leaves its row", {fresh, clips[2], clips[1], clips[3]}, 0, 0, 1},
        {"none left", {}, 0, 0, 4},
    };
    for (const auto& change : changes) {
        moves.clear();
        inserts.clear();
        removals.clear();
        cards.show(change.shown);
        EXPECT_EQ(moves.count(), change.moved) << change.what;
        EXPECT_EQ(inserts.count(), change.inserted) << change.what;
        EXPECT_EQ(removals.count(), change.removed) << change.what;
        ASSERT_EQ(cards.clips().size(), change.shown.size()) << change.what;
        for (std::size_t row = 0; row < change.shown.size(); ++row)
            EXPECT_EQ(cards.clips()[row].id, change.shown[row].id) << change.what << ", row " << row;
    }
    EXPECT_EQ(resets.count(), 0) << "the strip's cards were started anew";
    EXPECT_EQ(counts.count(), 3);
    redraws.clear();
    cards.show({});
    EXPECT_EQ(redraws.count(), 0) << "no rows, nothing to redraw";
}

}  // namespace
}  // namespace korvane
