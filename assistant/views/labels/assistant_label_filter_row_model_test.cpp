#include "assistant/views/labels/assistant_label_filter_row_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/text/text_measurer.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// Every byte 5.5 points wide.
class FixedWidthMeasurer final : public TextMeasurer {
public:
    double width(std::string_view text) const override {
        return 5.5 * static_cast<double>(text.size());
    }
};

class AssistantLabelFilterRowModelTest : public ::testing::Test {
protected:
    AssistantLabelFilterRowModelTest() {
        ui::testing::testApplication();
        std::vector<AssistantLabelUsage> vocabulary;
        // Ten series of one letter and no count: chips 27 points wide.
        for (char letter = 'a'; letter < 'k'; ++letter)
            vocabulary.push_back({std::string(1, letter), 0});
        row.setVocabulary(std::move(vocabulary));
        row.setSeedWidth(300);
    }

    testing::SettingsHarness harness;
    AssistantLabelFilterRowModel row{harness.load(), std::make_unique<FixedWidthMeasurer>(),
                                     "en_US"};
};

TEST_F(AssistantLabelFilterRowModelTest, ExpandsAndCollapsesAgainOnceEverythingFits) {
    EXPECT_FALSE(row.overflowing());
    EXPECT_EQ(row.rowHeight(), 44);

    row.setMeasuredWidth(90);
    EXPECT_TRUE(row.overflowing());
    EXPECT_EQ(row.expandText(), "+6");
    EXPECT_EQ(row.expandHelp(), "Show the other series");

    row.toggleExpanded();
    EXPECT_TRUE(row.expanded());
    EXPECT_EQ(row.rows().size(), 4);
    EXPECT_EQ(row.expandText(), "");
    EXPECT_EQ(row.expandHelp(), "Show fewer series");
    EXPECT_FALSE(row.scrolls());

    row.setMeasuredWidth(300);
    EXPECT_FALSE(row.overflowing());
    EXPECT_FALSE(row.expanded()) << "fitting in two rows ends the expansion";
    row.setMeasuredWidth(90);
    EXPECT_FALSE(row.expanded()) << "narrowing again stays collapsed";
    EXPECT_EQ(row.rows().size(), 2);

    row.setMeasuredWidth(30);  // one chip a row
    row.toggleExpanded();
    EXPECT_EQ(row.rows().size(), 10);
    EXPECT_EQ(row.rowHeight(), 140);
    EXPECT_TRUE(row.scrolls());
}

TEST_F(AssistantLabelFilterRowModelTest, ClicksChangeOnlyTheFilter) {
    QSignalSpy changes(&row, &AssistantLabelFilterRowModel::filterChanged);
    const auto chipAt = [&](int rowIndex, int chipIndex) {
        return row.rows()[rowIndex].chips[chipIndex];
    };
    row.click(chipAt(0, 1).id);
    EXPECT_EQ(row.filter(), AssistantLabelFilter::named("b"));
    EXPECT_EQ(chipAt(0, 0).kind, static_cast<int>(AssistantLabelFilterRowModel::ChipKind::Clear));
    EXPECT_TRUE(chipAt(0, 2).selected) << "b, after the clear chip";
    EXPECT_FALSE(chipAt(0, 1).selected);

    row.click(chipAt(0, 2).id);
    EXPECT_EQ(row.filter(), AssistantLabelFilter::all());
    EXPECT_EQ(chipAt(0, 0).name, "a") << "the clear chip is gone";
    row.click(QStringLiteral("no such chip"));
    EXPECT_EQ(changes.count(), 2);
}

}  // namespace
}  // namespace korvane
