#include "settings/meetings/attendee_chips_edits.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Names = std::vector<std::string>;

TEST(AttendeeChipsEditsTest, TypedSeparatorsTurnTheTextBeforeThemIntoChips) {
    const struct {
        Names names;
        std::string typed;
        AttendeeChipsEdit expected;
    } cases[] = {
        // A comma and a space: the name is a chip, the space stays in the input.
        {{}, "Maya, ", {Names{"Maya"}, " "}},
        // Pasted lines: the first two become chips, the third stays.
        {{"Tom"}, "Maya\nPriya\nLee", {Names{"Tom", "Maya", "Priya"}, "Lee"}},
        // CR LF counts once, a semicolon like a comma.
        {{}, "Maya\r\nPriya;Lee", {Names{"Maya", "Priya"}, "Lee"}},
        // No separator: nothing changes and the list is not written.
        {{"Tom"}, "Ma", {std::nullopt, "Ma"}},
        // Only a separator: the input empties, the list is not written.
        {{"Tom"}, ",", {std::nullopt, ""}},
        // A name already there in another case or with other accents is not added.
        {{"José"}, "jose,", {std::nullopt, ""}},
    };
    for (const auto& [names, typed, expected] : cases)
        EXPECT_EQ(attendeeDraftChanged(names, typed), expected) << typed;
    // Setting the draft to the remainder runs the step once more; it finds no separator.
    EXPECT_EQ(attendeeDraftChanged({"Maya"}, " "), (AttendeeChipsEdit{std::nullopt, " "}));
}

TEST(AttendeeChipsEditsTest, ReturnAddsEveryPendingNameTrimmedAndEmptiesTheInput) {
    EXPECT_EQ(attendeeDraftCommitted({"Maya"}, " Tom"),
              (AttendeeChipsEdit{Names{"Maya", "Tom"}, ""}));
    EXPECT_EQ(attendeeDraftCommitted({"Maya"}, "MAYA"), (AttendeeChipsEdit{std::nullopt, ""}))
        << "the existing entry stays as written, and the input still empties";
    EXPECT_EQ(attendeeDraftCommitted({}, "  "), (AttendeeChipsEdit{std::nullopt, ""}));
}

TEST(AttendeeChipsEditsTest, DeleteInAnEmptyInputPullsTheLastChipBack) {
    EXPECT_EQ(attendeeDeleteBackward({"Maya", "Tom"}, ""),
              (AttendeeChipsEdit{Names{"Maya"}, "Tom"}));
    EXPECT_EQ(attendeeDeleteBackward({"Maya"}, "Tom"), std::nullopt)
        << "with a draft the input edits its text";
    EXPECT_EQ(attendeeDeleteBackward({}, ""), std::nullopt);
}

TEST(AttendeeChipsEditsTest, ClickingAChipsNameCommitsThePendingDraftThenEditsTheChip) {
    EXPECT_EQ(attendeeChipEdited({"Maya", "Tom"}, "Priya", 0),
              (AttendeeChipsEdit{Names{"Tom", "Priya"}, "Maya", true}));
    EXPECT_EQ(attendeeChipEdited({"Maya", "Tom"}, "", 1),
              (AttendeeChipsEdit{Names{"Maya"}, "Tom", true}));
    // The list may have changed since the chip was drawn.
    EXPECT_EQ(attendeeChipEdited({"Maya"}, "x", 3), (AttendeeChipsEdit{std::nullopt, "x"}));
}

TEST(AttendeeChipsEditsTest, ARemoveButtonTakesItsChipOutAndAStaleIndexNothing) {
    EXPECT_EQ(attendeeChipRemoved({"Maya", "Tom", "Lee"}, "dr", 1),
              (AttendeeChipsEdit{Names{"Maya", "Lee"}, "dr"}));
    EXPECT_EQ(attendeeChipRemoved({"Maya"}, "", 1), (AttendeeChipsEdit{std::nullopt, ""}));
}

}  // namespace
}  // namespace korvane
