#include "settings/assistant/assistant_session_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane {
namespace {

// Rows 1 to 8 of a list, row n at index n - 1.
struct SessionSelectionTest : ::testing::Test {
    SessionSelectionTest() {
        for (int i = 0; i < 8; ++i) rows.push_back(Uuid::random());
    }
    Uuid row(int n) const { return rows[static_cast<std::size_t>(n - 1)]; }
    std::set<Uuid> rowsFrom(int first, int last) const {
        return std::set<Uuid>(rows.begin() + first - 1, rows.begin() + last);
    }

    std::vector<Uuid> rows;
    AssistantSessionSelection selection;
};

TEST_F(SessionSelectionTest, CtrlClickSelectsAndDeselectsAndAnchorsEitherWay) {
    selection.toggle(row(2));
    EXPECT_EQ(selection, (AssistantSessionSelection{.ids = {row(2)},
                                                    .anchor = row(2),
                                                    .extended = {},
                                                    .isActive = true}));
    EXPECT_EQ(selection, AssistantSessionSelection::startingWith(row(2)));
    selection.toggle(row(2));
    EXPECT_EQ(selection, (AssistantSessionSelection{.ids = {},
                                                    .anchor = row(2),
                                                    .extended = {},
                                                    .isActive = true}))
        << "an emptied selection stays active, anchored on the row";
    EXPECT_NE(selection, AssistantSessionSelection{});
}

TEST_F(SessionSelectionTest, ShiftClicksMoveTheRangeAroundTheAnchor) {
    selection.toggle(row(3));
    selection.extend(row(6), rows);
    EXPECT_EQ(selection.ids, rowsFrom(3, 6));
    selection.extend(row(1), rows);
    EXPECT_EQ(selection.ids, rowsFrom(1, 3)) << "4 to 6 are taken back";
    EXPECT_EQ(selection.anchor, row(3));
    EXPECT_EQ(selection.extended, rowsFrom(1, 3));

    selection.extend(row(3), rows);
    EXPECT_EQ(selection.ids, std::set{row(3)}) << "a shift-click on the anchor is a one-row range";
}

TEST_F(SessionSelectionTest, ACtrlClickedRowInsideARangeIsTakenBackUnlessACtrlClickCameBetween) {
    selection.toggle(row(5));  // selected by Ctrl-click first
    selection.toggle(row(2));
    selection.extend(row(6), rows);
    EXPECT_EQ(selection.ids, rowsFrom(2, 6));
    selection.extend(row(1), rows);
    EXPECT_EQ(selection.ids, rowsFrom(1, 2)) << "row 5 went with the range it lay in";

    AssistantSessionSelection between;
    between.toggle(row(2));
    between.extend(row(4), rows);
    between.toggle(row(7));  // empties `extended`
    between.extend(row(8), rows);
    EXPECT_EQ(between.ids, (std::set{row(2), row(3), row(4), row(7), row(8)}));
    EXPECT_EQ(between.anchor, row(7));
}

TEST_F(SessionSelectionTest, ShiftClickWithoutAShownAnchorOrRowIsACtrlClick) {
    AssistantSessionSelection noAnchor;
    noAnchor.extend(row(4), rows);
    EXPECT_EQ(noAnchor, AssistantSessionSelection::startingWith(row(4)));

    // The anchor's session is hidden by a search.
    selection.toggle(row(2));
    std::vector<Uuid> searched(rows.begin() + 2, rows.end());
    selection.extend(row(5), searched);
    EXPECT_EQ(selection.ids, (std::set{row(2), row(5)}));
    EXPECT_EQ(selection.anchor, row(5));
    EXPECT_TRUE(selection.extended.empty());

    // The clicked session is not in the list.
    const Uuid elsewhere = Uuid::random();
    selection.extend(elsewhere, rows);
    EXPECT_EQ(selection.ids, (std::set{row(2), row(5), elsewhere}));
    EXPECT_EQ(selection.anchor, elsewhere);
}

TEST_F(SessionSelectionTest, HiddenSelectedSessionsAreDeletedAfterTheShownOnesAndLiveOnesAreKept) {
    const Uuid hidden = row(1), recording = row(6), shown = row(4);
    selection.toggle(recording);
    selection.toggle(hidden);
    selection.toggle(shown);
    const std::vector<Uuid> visible(rows.begin() + 2, rows.end());  // row 1 hidden by the search
    EXPECT_EQ(selection.partitionForDeletion(visible, {recording, row(8)}),
              (AssistantSessionSelection::Partition{{shown, hidden}, {recording}}));

    // Two hidden ones come in the order of their id texts, whichever was selected first.
    const Uuid low = *Uuid::parse("0A000000-0000-4000-8000-000000000000");
    const Uuid high = *Uuid::parse("B0000000-0000-4000-8000-000000000000");
    for (const bool lowFirst : {true, false}) {
        AssistantSessionSelection two;
        two.toggle(lowFirst ? low : high);
        two.toggle(lowFirst ? high : low);
        EXPECT_EQ(two.partitionForDeletion(rows, {}).toDelete, (std::vector{low, high}));
    }

    EXPECT_EQ(AssistantSessionSelection{}.partitionForDeletion(rows, {row(1)}),
              AssistantSessionSelection::Partition{});
}

}  // namespace
}  // namespace korvane
