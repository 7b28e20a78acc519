#include "assistant/views/pictures/picture_thumbnail_item.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <memory>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A preview reaches the item as a Picture from a view model's typed property, or untyped, as the
// QImage a list model's role or an invokable gives; both must land as that picture, or the
// thumbnail stays blank.
TEST(PictureThumbnailItemImage, TakesAPictureOrAnUntypedQImageFromQml) {
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Korvane.Assistant
        PictureThumbnailItem {
            property var source
            image: source
        }
    )",
                      QUrl());
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    auto* thumbnail = qobject_cast<PictureThumbnailItem*>(item.get());
    ASSERT_NE(thumbnail, nullptr);

    struct Case {
        const char* what;
        QImage image;
        QVariant source;
    };
    const QImage red = filled({30, 20}, Qt::red);
    const QImage blue = filled({12, 40}, Qt::blue);
    const Case cases[] = {
        {"a QImage from a role", red, QVariant::fromValue(red)},
        {"a Picture from a view model", blue, QVariant::fromValue(Picture(blue))},
        {"a QImage after a Picture", red, QVariant::fromValue(red)},
    };
    for (const Case& test : cases) {
        item->setProperty("source", test.source);
        EXPECT_EQ(thumbnail->image().image(), test.image) << test.what;
    }
}

// A diagram's picture is drawn at twice its size and shown at a fraction of it: its edges, two
// pixels thick, vanished between the pixels a smooth transform reads, and left their arrowheads
// alone. Each line here lies at another offset from the pixels of a quarter-size thumbnail.
TEST(PictureThumbnailItemImage, KeepsThinLinesOfAPictureShownAtAQuarterOfItsSize) {
    ui::testing::testApplication();
    QImage picture = filled({400, 160}, Qt::black);
    const int lines[] = {8, 49, 90, 131};
    for (int top : lines)
        for (int y = top; y < top + 2; ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, Qt::white);
    PictureThumbnailItem thumbnail;
    thumbnail.setSize({100, 40});
    thumbnail.setImage(Picture(picture));

    QImage drawn = filled({100, 40}, Qt::black);
    QPainter painter(&drawn);
    thumbnail.paint(&painter);
    painter.end();

    for (int top : lines) {
        // The brightest of the rows the line falls on, in the middle of the thumbnail.
        int brightest = 0;
        for (int y = top / 4 - 1; y <= (top + 1) / 4 + 1; ++y)
            brightest = std::max(brightest, qGray(drawn.pixel(50, y)));
        EXPECT_GT(brightest, 40) << "the line at row " << top << " is gone";
    }
}

}  // namespace
}  // namespace korvane
