#include "ui/font_text_measurer.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(FontTextMeasurer, MeasuresWithNotoSansMetrics) {
    ui::testing::testApplication();
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Sans")))
        << "fonts-noto-core is installed by scripts/bootstrap";
    const FontTextMeasurer regular = FontTextMeasurer::systemFont(10, 400);
    const FontTextMeasurer semibold = FontTextMeasurer::systemFont(10, 600);
    const FontTextMeasurer larger = FontTextMeasurer::systemFont(20, 400);

    EXPECT_EQ(regular.width(""), 0);
    // Noto Sans has tabular digits: every digit is as wide as every other.
    EXPECT_DOUBLE_EQ(regular.width("1111"), regular.width("8888"));
    EXPECT_GT(regular.width("WWW"), regular.width("iii"));
    EXPECT_GT(semibold.width("Standup"), regular.width("Standup"));
    EXPECT_NEAR(larger.width("Standup"), 2 * regular.width("Standup"), 1.0);
    EXPECT_GT(regular.width("\u00E9t\u00E9 \U0001F600"), regular.width("\u00E9t\u00E9"));
}

}  // namespace
}  // namespace korvane
