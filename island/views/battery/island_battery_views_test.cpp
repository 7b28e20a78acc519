// The Battery page's devices card keeps its rows inside it: with more devices than fit, the rows
// below the card's end, and those scrolled past either edge, are drawn nowhere outside the card;
// made before it has its size, as the page makes it, it lights no scroll bar.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

constexpr int kCardWidth = 320;
constexpr int kCardHeight = 150;
constexpr int kBelow = 240;

QVariantMap device(int number) {
    return {{"name", QStringLiteral("Keyboard %1").arg(number)},
            {"heard", QStringLiteral("Keyboard, 60 percent")},
            {"ringShown", true},
            {"ringFraction", 0.6},
            {"ringColor", QColor(Qt::green)},
            {"symbol", QStringLiteral("keyboard")},
            {"levels", QVariantList{}}};
}

// The pixels of `image` from row `top` to row `bottom` that are not the window's colour, black.
int drawnOnRows(const QImage& image, int top, int bottom) {
    int drawn = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
    }
    return drawn;
}

TEST(IslandBatteryDevicesCardTest, RowsOutsideTheCardAreDrawnNowhereAtRestOrScrolled) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    QVariantList devices;
    for (int number = 1; number <= 10; ++number)
        devices.push_back(device(number));
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandBatteryDevicesCard.qml",
                       {kCardWidth, kCardHeight + kBelow},
                       {{"devices", devices}, {"width", kCardWidth}, {"height", kCardHeight}}),
        "");
    scene.window.setColor(Qt::black);
    scene.window.show();
    ASSERT_TRUE(scene.root->property("scrolls").toBool()) << "the rows outgrow the card";

    const QImage atRest = scene.window.grabWindow();
    EXPECT_GT(drawnOnRows(atRest, 0, kCardHeight), 0) << "the title and the first rows";
    EXPECT_EQ(drawnOnRows(atRest, kCardHeight, atRest.height()), 0) << "at rest";

    QQuickItem* flick = testing::shownItem(scene.root.get(), "QQuickFlickable");
    ASSERT_NE(flick, nullptr);
    const double end = flick->property("contentHeight").toDouble() - flick->height();
    ASSERT_GT(end, 0);
    for (const double contentY : {end / 2, end}) {
        flick->setProperty("contentY", contentY);
        const QImage scrolled = scene.window.grabWindow();
        EXPECT_EQ(drawnOnRows(scrolled, kCardHeight, scrolled.height()), 0)
            << "scrolled to " << contentY;
    }
}

// The first scroll bar under `item`, shown or not, that runs up and down.
QQuickItem* verticalScrollBar(QQuickItem* item) {
    if (QString::fromLatin1(item->metaObject()->className())
            .startsWith(QLatin1String("ScrollBar")) &&
        item->property("orientation").toInt() == Qt::Vertical)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = verticalScrollBar(child))
            return found;
    return nullptr;
}

// The page lays the card out only once it has made it. Made without a height, the card took its
// rows for more than it could hold and lit its scroll bar, which then faded out half a second
// later, unseen (the card shows no scroll view without devices), a frame at every step of the
// fade: the island drew frames of nothing after its page had opened.
TEST(IslandBatteryDevicesCardTest, ACardMadeBeforeItsSizeLightsNoScrollBar) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(
        scene.load("import QtQuick\nimport Korvane.Island\n"
                   "Item { IslandBatteryDevicesCard { anchors.fill: parent; devices: [] } }\n",
                   {kCardWidth, kCardHeight}, {{"width", kCardWidth}, {"height", kCardHeight}}),
        "");
    scene.window.show();
    (void)scene.window.grabWindow();
    QQuickItem* bar = verticalScrollBar(scene.root.get());
    ASSERT_NE(bar, nullptr);
    auto* handle = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->opacity(), 0) << "the bar is lit, and fades out unseen";
}

}  // namespace
}  // namespace korvane
