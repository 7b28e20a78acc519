#include "ui/font_text_measurer.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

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
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Text {
            property real size
            property int weightValue
            font.family: "Noto Sans"
            font.pixelSize: size
            font.weight: weightValue
        }
    )",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    struct Case {
        double size;
        int weight;
    };
    const Case cases[] = {{10, 400}, {10.5, 400}, {11.5, 600}, {12.5, 400}, {12.5, 600}, {13, 600}};
    const char* text = "Deutsch \u00B7 Standup 0123";
    for (const Case& c : cases) {
        std::unique_ptr<QObject> drawn(component.create());
        ASSERT_NE(drawn, nullptr);
        drawn->setProperty("size", c.size);
        drawn->setProperty("weightValue", c.weight);
        drawn->setProperty("text", QString::fromUtf8(text));
        const FontTextMeasurer measurer = FontTextMeasurer::systemFont(c.size, c.weight);
        EXPECT_DOUBLE_EQ(measurer.width(text),
                         qobject_cast<QQuickItem*>(drawn.get())->implicitWidth())
            << c.size << " " << c.weight;
    }
}

}  // namespace
}  // namespace korvane
