#include "ui/text/font_text_measurer.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "ui/testing/drawn_text.h"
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

// C++ layouts take their widths from the measurer, so it must measure exactly what a view's Text
// draws at the same size, whole or fractional (a fractional size draws at the nearest whole
// pixel size).
TEST(FontTextMeasurer, MeasuresWhatAQmlTextDrawsAtTheSameSize) {
    ui::testing::testApplication();
    struct Case {
        double size;
        int weight;
    };
    const Case cases[] = {{10, 400}, {10.5, 400}, {11.5, 600}, {12.5, 400}, {12.5, 600}, {13, 600}};
    const char* text = "Deutsch \u00B7 Standup 0123";
    for (const Case& c : cases) {
        const auto drawn = ui::testing::drawnText(
            c.size,
            {{"family", "Noto Sans"}, {"weight", c.weight}, {"text", QString::fromUtf8(text)}});
        const FontTextMeasurer measurer = FontTextMeasurer::systemFont(c.size, c.weight);
        EXPECT_DOUBLE_EQ(measurer.width(text), drawn->implicitWidth()) << c.size << " " << c.weight;
    }
}

}  // namespace
}  // namespace korvane
