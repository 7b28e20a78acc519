#include "assistant/views/answers/assistant_table_model.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Alignment = AssistantMarkdown::Table::Alignment;

class AssistantTableModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    static QFont font(int size) {
        QFont f;
        f.setPixelSize(size);
        return f;
    }
};

TEST_F(AssistantTableModelTest, RowsAreTintedAndRuledByTheirPlace) {
    const AssistantMarkdown::Table table{
        {"A", "B"}, {Alignment::center, Alignment::trailing}, {{"1", "2"}, {"3", "4"}}};
    const AssistantTableModel model(table, {14, "mono", "", ""});
    ASSERT_EQ(model.rows().size(), 3);
    const struct {
        double fill;
        double rule;
        bool header;
    } expected[] = {{0.07, 0.16, true}, {0, 0.09, false}, {0.03, 0, false}};
    for (int r = 0; r < 3; ++r) {
        const AssistantTableRow row = model.rows()[r];
        EXPECT_DOUBLE_EQ(row.fill, expected[r].fill) << r;
        EXPECT_DOUBLE_EQ(row.rule, expected[r].rule) << r;
        EXPECT_EQ(row.header, expected[r].header) << r;
    }
    EXPECT_EQ(model.alignments(), (QList<int>{Qt::AlignHCenter, Qt::AlignRight}));
    EXPECT_EQ(model.fontSize(), 13);

    // A header alone is the last row: tinted, without a rule.
    const AssistantTableModel alone({{"Only"}, {Alignment::leading}, {}}, {11, "mono", "", ""});
    ASSERT_EQ(alone.rows().size(), 1);
    EXPECT_DOUBLE_EQ(alone.rows()[0].rule, 0);
    EXPECT_EQ(alone.fontSize(), 10) << "never below 10 points";
}

TEST_F(AssistantTableModelTest, MinimumWidthsFollowTheLongestShownWord) {
    const QFontMetricsF metrics(font(12));
    // The emphasis marks of "**wide**" are not shown and do not count.
    EXPECT_EQ(AssistantTableModel::longestWordWidth("a **wide** b", font(12)),
              std::ceil(metrics.horizontalAdvance("wide")));
    EXPECT_EQ(AssistantTableModel::longestWordWidth("   ", font(12)), 0);

    const std::string longWord(200, 'm');
    const AssistantTableModel model(
        {{"h", "x"}, {Alignment::leading, Alignment::leading}, {{"a", longWord}}},
        {13, "mono", "", ""});
    ASSERT_EQ(model.minimumWidths().size(), 2);
    EXPECT_EQ(model.minimumWidths()[1], 176) << "the longest word is capped at 160";
    EXPECT_GT(model.minimumWidths()[0], 16);
    EXPECT_LT(model.minimumWidths()[0], 40);
}

TEST_F(AssistantTableModelTest, CellsShowTheirMarkupAndTheSearchTerm) {
    const AssistantTableModel model(
        {{"Name"}, {Alignment::leading}, {{"the **Plan** <img src=x>"}}},
        {13, "mono", "plan", "<span class=\"m\">"});
    const QString cell = model.rows()[1].cells[0];
    EXPECT_EQ(cell, "the <b><span class=\"m\">Plan</span></b> &lt;img src=x&gt;");
    EXPECT_EQ(AssistantTableModel::hairline(2), 0.5);
    EXPECT_EQ(AssistantTableModel::hairline(0.5), 1);
}

}  // namespace
}  // namespace korvane
