#include "assistant/views/diagrams/diagram_viewer_model.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "assistant/views/diagrams/diagram_viewer_image.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

std::string pngOf(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A one-page PDF of `points`, its left half blue and its right half white.
std::string pdfOf(QSizeF points) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(points, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRectF(0, 0, points.width(), points.height()), Qt::white);
        painter.fillRect(QRectF(0, 0, points.width() / 2, points.height()), Qt::blue);
    }
    return bytes.toStdString();
}

const MermaidRequest kRequest{"flowchart LR\n  A --> B", MermaidAppearance::light, 13, 0};

class DiagramViewerModelTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::testApplication(); }
};

TEST_F(DiagramViewerModelTest, ShowsThePngUntilAPdfThatMakesAnImageArrives) {
    const MermaidPicture picture{pngOf({40, 20}), {20, 10}};
    DiagramViewerModel model(kRequest, picture);
    ASSERT_NE(model.image.get(), nullptr);
    EXPECT_FALSE(model.image.get()->isVector());
    EXPECT_EQ(model.image.get()->drawn({400, 200}).size(), QSize(40, 20))
        << "the bitmap keeps its pixels";
    EXPECT_EQ(model.pdf(), std::nullopt);

    const std::string truncated = pdfOf({20, 10}).substr(0, 60);
    for (const std::string& bad : {std::string(), std::string("not a pdf"), truncated}) {
        int changes = 0;
        const Subscription watch = model.image.subscribe([&](const auto&) { ++changes; });
        EXPECT_FALSE(model.upgrade(bad)) << bad.size();
        EXPECT_EQ(changes, 0) << bad.size();
        EXPECT_EQ(model.pdf(), std::nullopt) << bad.size();
        EXPECT_FALSE(model.image.get()->isVector()) << "the PNG stays";
    }

    const std::string pdf = pdfOf({20, 10});
    int changes = 0;
    const Subscription watch = model.image.subscribe([&](const auto&) { ++changes; });
    EXPECT_TRUE(model.upgrade(pdf));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.pdf(), pdf);
    ASSERT_NE(model.image.get(), nullptr);
    EXPECT_TRUE(model.image.get()->isVector());
    EXPECT_EQ(model.picture().png, picture.png) << "the picture itself is kept for copying";
}

TEST_F(DiagramViewerModelTest, ThePdfIsRedrawnAtEverySizeSoItsEdgesStaySharp) {
    const std::shared_ptr<const DiagramViewerImage> image =
        DiagramViewerImage::fromPdf(pdfOf({20, 10}));
    ASSERT_NE(image, nullptr);
    for (const QSize pixels : {QSize(20, 10), QSize(200, 100), QSize(1600, 800)}) {
        const QImage drawn = image->drawn(pixels);
        ASSERT_EQ(drawn.size(), pixels);
        const int y = pixels.height() / 2;
        const int edge = pixels.width() / 2;
        // A bitmap of 20 points scaled up would blur its edge over many pixels; the redrawn
        // page changes colour within two.
        EXPECT_EQ(drawn.pixelColor(edge - 2, y), QColor(Qt::blue)) << pixels.width();
        EXPECT_EQ(drawn.pixelColor(edge + 1, y), QColor(Qt::white)) << pixels.width();
        EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::blue)) << pixels.width();
        EXPECT_EQ(drawn.pixelColor(pixels.width() - 1, pixels.height() - 1), QColor(Qt::white))
            << pixels.width();
    }
    EXPECT_TRUE(image->drawn({0, 0}).isNull());
}

}  // namespace
}  // namespace korvane
