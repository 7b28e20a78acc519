#include "settings/assistant/assistant_label_colors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

using enum AssistantMode;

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

TEST(AssistantLabelColors, ColourKeysFoldCaseSpacingAndCompositionPerMode) {
    EXPECT_EQ(assistantLabelColorKey("Daily  Standup", meetingNotes), "meetingNotes|daily standup");
    EXPECT_EQ(assistantLabelColorKey("daily standup", chat), "chat|daily standup");
    EXPECT_EQ(assistantLabelColorKey("Cafe\u0301", chat), "chat|caf\u00E9");
    EXPECT_NE(assistantLabelColorKey("Caf\u00E9", chat), assistantLabelColorKey("Cafe", chat));
    EXPECT_EQ(labelColorIndex({}, "Cafe\u0301", chat), labelColorIndex({}, "CAF\u00C9", chat));
}

TEST(AssistantLabelColors, UserChoiceWinsInItsModeOnly) {
    const AssistantLabelColors colors{{"meetingNotes|standup", 3}, {"chat|odd", 12}};
    EXPECT_EQ(labelColorIndex(colors, " Standup\n", meetingNotes), 3);
    EXPECT_EQ(labelColorIndex(colors, "Standup", chat), labelColorIndex({}, "Standup", chat));
    EXPECT_EQ(labelColorIndex(colors, "odd", chat), 12) << "stored as chosen, wrapped when drawn";
}

TEST(AssistantLabelColors, AnyIndexWrapsIntoThePalette) {
    struct Case {
        std::int64_t index;
        int wrapped;
        AssistantLabelColor color;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, AssistantLabelColor::blue, "Blue"},    {7, 7, AssistantLabelColor::cyan, "Cyan"},
        {11, 3, AssistantLabelColor::pink, "Pink"},   {12, 4, AssistantLabelColor::orange, "Orange"},
        {-1, 7, AssistantLabelColor::cyan, "Cyan"},   {-8, 0, AssistantLabelColor::blue, "Blue"},
        {-14, 2, AssistantLabelColor::purple, "Purple"},
        {INT64_MIN, 0, AssistantLabelColor::blue, "Blue"},
        {INT64_MAX, 7, AssistantLabelColor::cyan, "Cyan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assistantLabelPaletteIndex(c.index), c.wrapped) << c.index;
        EXPECT_EQ(assistantLabelColor(c.index), c.color) << c.index;
        EXPECT_EQ(assistantLabelColorName(c.index), c.name) << c.index;
    }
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
