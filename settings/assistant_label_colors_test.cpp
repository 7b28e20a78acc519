#include "settings/assistant_label_colors.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/assistant_label.h"

namespace korvane {
namespace {

using enum AssistantMode;

TEST(AssistantLabel, NormalizesSpacingControlsAndLength) {
    struct Case {
        const char* label;
        const char* normalized;
    };
    const Case cases[] = {
        {"Daily  Standup", "Daily Standup"},
        {" Standup\n", "Standup"},
        // Tab is a control character: removed, not a separator.
        {"a\u200Bb\tc d", "abc d"},
        {"\u00A0 x \u2028 y ", "x y"},
        {"  \n\t ", ""},
        {"...", ""},
        {"+", "+"},
        {"", ""},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012345"},
        {"e\u0301\u0301", "e\u0301\u0301"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizedAssistantLabel(c.label), c.normalized) << c.label;
    // 32 user-perceived characters, a combining mark counting with its base.
    std::string accented;
    for (int i = 0; i < 40; ++i)
        accented += "e\u0301";
    std::string expected;
    for (int i = 0; i < 32; ++i)
        expected += "e\u0301";
    EXPECT_EQ(normalizedAssistantLabel(accented), expected);
}

TEST(AssistantLabel, KeysFoldCaseAndSpacingPerMode) {
    EXPECT_EQ(assistantLabelKey("Daily  Standup", meetingNotes), "meetingNotes|daily standup");
    EXPECT_EQ(assistantLabelKey("daily standup", meetingNotes), "meetingNotes|daily standup");
    EXPECT_EQ(assistantLabelKey("daily standup", chat), "chat|daily standup");
    // Composition counts, accents stay.
    EXPECT_EQ(assistantLabelKey("Cafe\u0301", chat), "chat|caf\u00E9");
    EXPECT_NE(assistantLabelKey("Café", chat), assistantLabelKey("Cafe", chat));
}

TEST(AssistantLabel, NormalizedLabelsDropEmptiesAndFoldedDuplicatesAndKeepThree) {
    EXPECT_EQ(normalizedAssistantLabels({"  ", "Work", "work ", "Ops", "Sales", "Extra"}),
              (std::vector<std::string>{"Work", "Ops", "Sales"}));
}

TEST(AssistantLabel, Fnv1aMatchesKnownValues) {
    EXPECT_EQ(fnv1aHash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1aHash("a"), 0xaf63dc4c8601ec8cULL);
}

TEST(AssistantLabelColors, DerivedIndexIsStableAndModeIndependent) {
    struct Case {
        const char* label;
        std::int64_t index;
    };
    const Case cases[] = {{"", 5}, {"   ", 5}, {"abc", 3}, {"ABC", 3}, {"work", 0}};
    for (const auto& c : cases) {
        for (auto mode : allAssistantModes) {
            EXPECT_EQ(labelColorIndex({}, c.label, mode), c.index) << c.label;
        }
    }
}

TEST(AssistantLabelColors, UserChoiceWinsInItsModeOnly) {
    const AssistantLabelColors colors{{"meetingNotes|standup", 3}, {"chat|odd", 12}};
    EXPECT_EQ(labelColorIndex(colors, " Standup\n", meetingNotes), 3);
    EXPECT_EQ(labelColorIndex(colors, "Standup", chat), labelColorIndex({}, "Standup", chat));
    EXPECT_EQ(labelColorIndex(colors, "odd", chat), 12);
    EXPECT_EQ(assistantLabelColor(12), AssistantLabelColor::orange);
    EXPECT_EQ(assistantLabelColor(9), AssistantLabelColor::indigo);
    EXPECT_EQ(assistantLabelColor(-1), AssistantLabelColor::cyan);
}

TEST(AssistantLabelColors, MoveFollowsRenamesAndDeletions) {
    struct Case {
        const char* name;
        AssistantLabelColors before;
        const char* from;
        std::optional<const char*> to;
        std::vector<AssistantLabelColors> writes;
    };
    const Case cases[] = {
        {"rename moves the colour", {{"chat|a", 2}}, "A", "B", {{}, {{"chat|b", 2}}}},
        {"target keeps its own colour",
         {{"chat|a", 2}, {"chat|c", 6}},
         "A",
         "C",
         {{{"chat|c", 6}}}},
        {"rename without a colour writes nothing", {{"chat|x", 1}}, "A", "B", {}},
        {"case change removes then stores again",
         {{"chat|a b", 4}},
         "A  B",
         "a b",
         {{}, {{"chat|a b", 4}}}},
        {"deletion removes", {{"chat|a", 2}}, "a", std::nullopt, {{}}},
        {"deletion without a colour still writes",
         {{"chat|x", 1}},
         "a",
         std::nullopt,
         {{{"chat|x", 1}}}},
        {"other mode is untouched", {{"meetingNotes|a", 2}}, "a", "b", {}},
    };
    for (const auto& c : cases) {
        std::vector<AssistantLabelColors> writes;
        std::optional<std::string_view> to;
        if (c.to)
            to = *c.to;
        moveLabelColor(c.before, c.from, to, chat,
                       [&](const AssistantLabelColors& map) { writes.push_back(map); });
        EXPECT_EQ(writes, c.writes) << c.name;
    }
}

}  // namespace
}  // namespace korvane
