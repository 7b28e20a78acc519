#include "assistant/labels/assistant_label_filter_row.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_record.h"
#include "core/text/text_measurer.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

namespace Row = AssistantLabelFilterRow;
using Chip = AssistantFilterChip;
using Filter = AssistantLabelFilter;

// Every character 5.5 points wide, so widths are easy to follow and need rounding up.
class FixedWidthMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text) const override {
        ++calls;
        return 5.5 * static_cast<double>(graphemeClusters(text).size());
    }
    mutable int calls = 0;
};

std::vector<AssistantLabelUsage> usages(std::initializer_list<const char*> names) {
    std::vector<AssistantLabelUsage> result;
    for (const char* name : names)
        result.push_back({name, 1});
    return result;
}

TEST(AssistantLabelFilterRow, ChipsFollowTheFilterAndCounts) {
    struct Case {
        const char* name;
        Filter filter;
        std::int64_t unlabeled;
        std::vector<Chip> chips;
        std::vector<AssistantLabelUsage> vocabulary = usages({"Acme", "Beta"});
    };
    const Case cases[] = {
        {"nothing at all", Filter::all(), 0, {}, {}},
        {"all shows no clear chip",
         Filter::all(),
         2,
         {Chip::series("Acme", 1), Chip::series("Beta", 1), Chip::unlabeled(2)}},
        {"a named filter puts the clear chip first",
         Filter::named("Acme"),
         0,
         {Chip::clear(), Chip::series("Acme", 1), Chip::series("Beta", 1)}},
        {"the unlabeled filter keeps its chip at zero",
         Filter::unlabeled(),
         0,
         {Chip::clear(), Chip::series("Acme", 1), Chip::series("Beta", 1), Chip::unlabeled(0)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Row::chips(c.filter, c.vocabulary, c.unlabeled), c.chips) << c.name;
}

TEST(AssistantLabelFilterRow, ClicksSelectAndClearByExactName) {
    const Chip acme = Chip::series("Acme", 3);
    EXPECT_TRUE(Row::isSelected(acme, Filter::named("Acme")));
    EXPECT_FALSE(Row::isSelected(acme, Filter::named("acme"))) << "exact text, not the key";
    EXPECT_FALSE(Row::isSelected(acme, Filter::named("Nobody")));
    EXPECT_TRUE(Row::isSelected(Chip::clear(), Filter::named("Nobody")));
    EXPECT_EQ(Row::clicked(acme, Filter::named("Acme")), Filter::all());
    EXPECT_EQ(Row::clicked(acme, Filter::unlabeled()), Filter::named("Acme"));
    EXPECT_EQ(Row::clicked(Chip::unlabeled(0), Filter::unlabeled()), Filter::all());
    EXPECT_EQ(Row::clicked(Chip::unlabeled(4), Filter::all()), Filter::unlabeled());
    EXPECT_EQ(Row::clicked(Chip::clear(), Filter::named("Acme")), Filter::all());
}

TEST(AssistantLabelFilterRow, ChipIdentityFollowsTheLabelKey) {
    EXPECT_EQ(Chip::unlabeled(3).id(), "\x01unlabeled");
    EXPECT_EQ(Chip::clear().id(), "\x01" "clear");
    EXPECT_EQ(Chip::series("Acme", 1).id(), Chip::series(" ACME", 9).id());
    EXPECT_EQ(Chip::series("Cafe\u0301", 1).id(), Chip::series("caf\u00E9", 1).id());
    EXPECT_EQ(Chip::series("\x01" "clear", 1).id(), "\x01s" "clear");
}

TEST(AssistantLabelFilterRow, ChipWidthsAreArithmeticOverMeasuredText) {
    const FixedWidthMeasurer measurer;
    struct Case {
        Chip chip;
        double width;
    };
    const Case cases[] = {
        {Chip::clear(), 20},
        {Chip::unlabeled(0), 18},
        {Chip::unlabeled(-2), 18},
        {Chip::unlabeled(7), 18 + 3 + 6},                // "7" is 5.5, rounded up
        {Chip::series("abc", 0), 17 + 21},               // 16.5 rounded up
        {Chip::series("abc", 1234), 17 + 21 + 3 + 28},   // "1,234" is 27.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(Row::chipWidth(c.chip, measurer, "en_US"), c.width) << c.chip.id();
}

TEST(AssistantLabelFilterRow, HeightFollowsTheRowCount) {
    const std::pair<std::size_t, double> cases[] = {{0, 0},   {1, 20},  {2, 44},  {6, 140},
                                                    {7, 140}, {40, 140}};
    for (const auto& [rows, height] : cases)
        EXPECT_EQ(Row::height(rows), height) << rows;
}

TEST(AssistantLabelFilterRow, PacksTwoRowsOrHidesTheRest) {
    const std::vector<Chip> chips = {Chip::series("a", 0), Chip::series("b", 0),
                                     Chip::series("c", 0), Chip::series("d", 0),
                                     Chip::series("e", 0)};
    struct Case {
        const char* name;
        std::vector<double> widths;
        std::optional<std::size_t> maxRows;
        double width;
        double reserve;
        std::vector<std::size_t> rowSizes;
        std::size_t hidden;
    };
    const Case cases[] = {
        {"all on one row", {30, 30, 30, 30, 30}, 2, 166, 0, {5}, 0},
        {"two rows", {30, 30, 30, 30, 30}, 2, 100, 0, {3, 2}, 0},
        {"third row hidden", {30, 30, 30, 30, 30}, 2, 64, 0, {2, 2}, 1},
        {"reserve only on the last row", {30, 30, 30, 30, 30}, 2, 64, 10, {2, 1}, 2},
        {"no row limit", {30, 30, 30, 30, 30}, std::nullopt, 64, 0, {2, 2, 1}, 0},
        {"a chip wider than the row opens one", {500, 30, 30, 30, 30}, 2, 100, 0, {1, 3}, 1},
        {"a wide chip on a started last row hides the rest",
         {30, 30, 500, 30, 30},
         2,
         40,
         0,
         {1, 1},
         3},
    };
    for (const auto& c : cases) {
        const Row::ChipRows packed = Row::pack(chips, c.widths, c.maxRows, c.width, c.reserve);
        std::vector<std::size_t> sizes;
        for (const auto& row : packed.rows)
            sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rowSizes) << c.name;
        EXPECT_EQ(packed.hidden, c.hidden) << c.name;
    }
}

TEST(AssistantLabelFilterRow, LayoutCollapsesWithRoomForTheExpandChip) {
    const FixedWidthMeasurer measurer;
    // Ten series of one letter and no count: 27 points each.
    std::vector<Chip> chips;
    for (char letter = 'a'; letter < 'k'; ++letter)
        chips.push_back(Chip::series(std::string(1, letter), 0));

    EXPECT_EQ(Row::layout(chips, false, 0, measurer, "en"), Row::ChipRows{});
    EXPECT_EQ(Row::layout({}, false, 300, measurer, "en"), Row::ChipRows{});

    const Row::ChipRows fitting = Row::layout(chips, false, 300, measurer, "en");
    EXPECT_FALSE(fitting.overflowing);
    ASSERT_EQ(fitting.rows.size(), 2u);
    EXPECT_EQ(fitting.rows[0].size(), 9u);  // 9 * 27 + 8 * 4 = 275

    // 90 points hold three chips; the last row keeps "+10" (16.5 -> 17, + 12, + 4 = 33) free.
    const Row::ChipRows collapsed = Row::layout(chips, false, 90, measurer, "en");
    EXPECT_TRUE(collapsed.overflowing);
    ASSERT_EQ(collapsed.rows.size(), 2u);
    EXPECT_EQ(collapsed.rows[0].size(), 3u);
    EXPECT_EQ(collapsed.rows[1].size(), 1u);
    EXPECT_EQ(collapsed.hidden, 6u);

    const Row::ChipRows expanded = Row::layout(chips, true, 90, measurer, "en");
    EXPECT_TRUE(expanded.overflowing);
    EXPECT_EQ(expanded.rows.size(), 4u);
    EXPECT_EQ(expanded.hidden, 0u);
    EXPECT_EQ(measurer.calls, 10 + 10 + 1 + 10) << "each layout measures each chip once";
}

}  // namespace
}  // namespace korvane
