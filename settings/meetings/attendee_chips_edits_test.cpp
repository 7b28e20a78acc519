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

// A paste the input could not hold is a list: each piece between its separators is a chip, the
// last one too, no name longer than a name holds, and the draft as it was. Cut where the field
// stopped reading it, its last piece is part of a name: left out, unless it reaches the bound.
TEST(AttendeeChipsEditsTest, APasteMakesTheChipsItsSeparatorsGiveEachWithinAName) {
    const std::string hundred(kLongestAttendeeName, 'n');
    const std::string longer = hundred + "ames";
    const struct {
        const char* name;
        Names names;
        std::string text;
        bool cut;
        AttendeePaste expected;
    } cases[] = {
        {.name = "every piece",
         .names = {"Tom"},
         .text = "Maya (PM), Jonas;\nLea (design)",
         .cut = false,
         .expected = {.edit = {Names{"Tom", "Maya (PM)", "Jonas", "Lea (design)"}, "dr"}}},
        {.name = "a long name",
         .names = {},
         .text = "Maya, " + longer + "\n",
         .cut = false,
         .expected = {.edit = {Names{"Maya", hundred}, "dr"}, .nameCut = true}},
        {.name = "cut inside a name",
         .names = {},
         .text = "Maya\nJonas\nLe",
         .cut = true,
         .expected = {.edit = {Names{"Maya", "Jonas"}, "dr"}}},
        {.name = "cut inside a name past the bound",
         .names = {},
         .text = "Maya\n" + longer,
         .cut = true,
         .expected = {.edit = {Names{"Maya", hundred}, "dr"}, .nameCut = true}},
        {.name = "one name over and over",
         .names = {"Maya"},
         .text = "maya\nMaya\nMAYA\nMa",
         .cut = true,
         .expected = {.edit = {std::nullopt, "dr"}}},
        // NUL, ESC and BEL had stayed in the chips, and an override turned the chips after it.
        {.name = "control characters and an open override",
         .names = {},
         .text = std::string("Ann\aLee\x1b[31m\0Bob\u202eRay, Tom", 27),
         .cut = false,
         .expected = {.edit = {Names{"AnnLee[31mBob\u202eRay\u202c", "Tom"}, "dr"}}},
        {.name = "a piece of format characters only",
         .names = {},
         .text = "\u200b\u200d, \u202e\u2066 ;Lea",
         .cut = false,
         .expected = {.edit = {Names{"Lea"}, "dr"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attendeesPasted(c.names, "dr", c.text, c.cut), c.expected) << c.name;
}

TEST(AttendeeChipsEditsTest, NoNameTheFieldMakesIsLongerThanANameHolds) {
    const std::string hundred(kLongestAttendeeName, 'n');
    // A chip's name taken back into the input is as long as it was; made a chip again, it is cut.
    EXPECT_EQ(attendeeDraftCommitted({}, hundred + "ames"),
              (AttendeeChipsEdit{Names{hundred}, ""}));
    const std::string ninetyNine(kLongestAttendeeName - 1, 'n');
    EXPECT_EQ(attendeeDraftChanged({}, ninetyNine + " s, x"),
              (AttendeeChipsEdit{Names{ninetyNine}, " x"}))
        << "a cut that ends in a space is trimmed";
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
