#include "ui/pictures/soft_shadow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace korvane {
namespace {

TEST(SoftShadowTest, TheShadowIsStrongestUnderTheShapeAndFadesToNothingAtTheMargin) {
    const QColor colour = QColor::fromRgbF(0, 0, 0, 0.4f);
    const QImage image = softShadowImage({100, 28}, -1, colour, 8);
    const int margin = softShadowMargin(8);
    EXPECT_EQ(margin, 12);
    ASSERT_EQ(image.size(), QSize(100 + 2 * margin, 28 + 2 * margin));
    const auto alphaAt = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
    const int centreY = image.height() / 2;
    EXPECT_NEAR(alphaAt(image.width() / 2, centreY), 102, 3);
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_LE(alphaAt(0, centreY), 2);
    // Falling off steadily from the shape's edge outwards, the same on both sides.
    for (int x = margin; x > 0; --x)
        EXPECT_GE(alphaAt(x, centreY), alphaAt(x - 1, centreY));
    EXPECT_EQ(alphaAt(margin / 2, centreY), alphaAt(image.width() - 1 - margin / 2, centreY));
    EXPECT_TRUE(softShadowImage({0, 28}, -1, colour, 8).isNull());
}

TEST(SoftShadowTest, APictureInPiecesDrawsTheShadowOfEveryLongerShapeAsItsOwnBlurWould) {
    const QColor colour = QColor::fromRgbF(0, 0, 0, 0.4f);
    const int margin = softShadowMargin(16);
    // Sides long enough for their corners and blur are cut into pieces; a short one is kept whole
    // (a capsule's corner follows its short side, and the opening island's side starts short).
    struct Case {
        QSizeF shape;
        double corner;
        bool across;
        bool down;
    };
    const Case cases[] = {
        {{60, 60}, 20, false, false},    {{300, 40}, -1, true, false},
        {{400, 50.4}, 12, true, false},  {{50, 260}, 12, false, true},
        {{180, 130}, 20, true, true},    {{640, 420.5}, 20, true, true},
        {{901.25, 300}, 20, true, true},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(std::to_string(shape.shape.width()) + " x " +
                     std::to_string(shape.shape.height()) + ", corner " +
                     std::to_string(shape.corner));
        const SoftShadowPicture picture = softShadowPicture(shape.shape, shape.corner, colour, 16);
        EXPECT_EQ(picture.cutAcross > 0, shape.across);
        EXPECT_EQ(picture.cutDown > 0, shape.down);
        if (shape.across) {
            EXPECT_LT(picture.image.width(), 2 * picture.cutAcross + 2) << "the shortest side";
        }
        const QImage whole = softShadowImage(shape.shape, shape.corner, colour, 16);
        QImage drawn(whole.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            drawSoftShadow(
                painter,
                QRectF(0, 0, shape.shape.width() + 2 * margin, shape.shape.height() + 2 * margin),
                picture);
        }
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                worst = std::max(worst,
                                 std::abs(qAlpha(whole.pixel(x, y)) - qAlpha(drawn.pixel(x, y))));
        }
        // A fraction of a pixel's shift at the far edges of a shape of fractional size.
        EXPECT_LE(worst, 12);
    }
}

TEST(SoftShadowTest, AHollowShadowLeavesOutOnlyTheCentrePieceThatItsShapeCovers) {
    const QColor colour = QColor::fromRgbF(0, 0, 0, 0.45f);
    const int margin = softShadowMargin(14);
    struct Case {
        QSizeF shape;
        double corner;
        std::size_t hollowPieces;  // a side kept whole has no centre piece to leave out
    };
    const Case cases[] = {{{848, 358}, 24, 8}, {{300, 40}, -1, 3}, {{60, 60}, 20, 1}};
    for (const Case& shape : cases) {
        SCOPED_TRACE(std::to_string(shape.shape.width()) + " x " +
                     std::to_string(shape.shape.height()));
        const SoftShadowPicture picture = softShadowPicture(shape.shape, shape.corner, colour, 14);
        const QRectF target(0, 0, shape.shape.width() + 2 * margin,
                            shape.shape.height() + 2 * margin);
        const auto whole = softShadowPieces(target, picture);
        const auto hollow = softShadowPieces(target, picture, false);
        ASSERT_EQ(hollow.size(), shape.hollowPieces);
        std::vector<std::pair<QRectF, QRectF>> leftOut;
        for (const auto& piece : whole) {
            if (std::find(hollow.begin(), hollow.end(), piece) == hollow.end())
                leftOut.push_back(piece);
        }
        ASSERT_EQ(leftOut.size(), whole.size() - hollow.size());
        // The shape, inside its corners, covers the left-out piece wherever the shadow is moved
        // by less than the margin.
        const double corner = shape.corner < 0
                                  ? std::min(shape.shape.width(), shape.shape.height()) / 2
                                  : shape.corner;
        const QRectF insideCorners =
            QRectF(QPointF(margin, margin), shape.shape).adjusted(corner, corner, -corner, -corner);
        for (const auto& [to, from] : leftOut) {
            EXPECT_TRUE(insideCorners.contains(to.adjusted(-margin, -margin, margin, margin)));
        }
    }
}

TEST(SoftShadowTest, ShapesAndCornersThatAnAnimationPassesThroughAgainBlurNothingAnew) {
    const QColor colour = QColor::fromRgbF(0, 0, 0, 0.4f);
    const auto pictureOf = [&](QSizeF shape, double corner) {
        return softShadowPicture(shape, corner, colour, 14).image.cacheKey();
    };
    // Longer sides in pieces, and a fraction of a pixel of corner, share one picture.
    EXPECT_EQ(pictureOf({640, 420.5}, 20), pictureOf({700, 300}, 20));
    EXPECT_EQ(pictureOf({640, 420}, 19.8), pictureOf({640, 420}, 20.2));
    // A short side kept whole: the same whole pixels give the same picture again.
    EXPECT_EQ(pictureOf({500, 40.2}, 12), pictureOf({520, 39.9}, 12));
    EXPECT_NE(pictureOf({500, 40}, 12), pictureOf({500, 44}, 12));
    EXPECT_NE(pictureOf({640, 420}, 20), pictureOf({640, 420}, 24));
}

}  // namespace
}  // namespace korvane
