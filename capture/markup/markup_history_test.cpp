// The markup undo history: commits that change nothing make no step, a new commit drops the redo
// stack, and undo and redo walk both stacks.

#include "capture/markup/markup_history.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

MarkupDocument documentWithCrop(double width) {
    return MarkupDocument{.items = {}, .crop = Rect{0, 0, width, 10}};
}

TEST(MarkupHistoryTest, CommitUndoAndRedoWalkTheStacks) {
    MarkupHistory history(MarkupDocument{});
    const MarkupDocument a = documentWithCrop(1);
    const MarkupDocument b = documentWithCrop(2);
    history.commit(a);
    history.commit(b);
    EXPECT_EQ(history.current, b);
    EXPECT_EQ(history.past, (std::vector<MarkupDocument>{MarkupDocument{}, a}));

    history.undo();
    EXPECT_EQ(history.current, a);
    EXPECT_EQ(history.future, (std::vector<MarkupDocument>{b}));
    history.undo();
    EXPECT_EQ(history.current, MarkupDocument{});
    EXPECT_EQ(history.current, history.original);
    history.undo();  // nothing left to undo
    EXPECT_EQ(history.future, (std::vector<MarkupDocument>{b, a}));

    history.redo();
    history.redo();
    EXPECT_EQ(history.current, b);
    EXPECT_TRUE(history.future.empty());
    const MarkupHistory before = history;
    history.redo();
    EXPECT_EQ(history, before);
    EXPECT_EQ(history.original, MarkupDocument{});
}

TEST(MarkupHistoryTest, AnEqualCommitKeepsBothStacksAndANewOneDropsRedo) {
    MarkupHistory history(MarkupDocument{});
    history.commit(documentWithCrop(1));
    history.commit(documentWithCrop(2));
    history.undo();
    const MarkupHistory before = history;
    history.commit(documentWithCrop(1));
    EXPECT_EQ(history, before) << "an equal commit makes no step and keeps the redo stack";

    history.commit(documentWithCrop(3));
    EXPECT_TRUE(history.future.empty());
    history.redo();
    EXPECT_EQ(history.current, documentWithCrop(3));
    EXPECT_EQ(history.past.size(), 2u);
}

}  // namespace
}  // namespace korvane
