// Emoji drawn from their kept pictures: a picture is drawn once for an emoji, font and density and
// given again after; an EmojiGlyph takes the place a Text of the same emoji would, draws the
// emoji in its middle, and makes no new picture when a view of it is made again or drawn again.

#include "ui/text/emoji_glyph_item.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <cmath>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/text/emoji_pictures.h"

namespace korvane {
namespace {

QFont emojiFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(pixels);
    return font;
}

TEST(EmojiPicturesTest, DrawsAnEmojiOnceForEachFontAndDensity) {
    ui::testing::testApplication();
    ui::EmojiPictures pictures;
    const QString grinning = QString::fromUtf8("\U0001F600");
    const ui::EmojiPicture first = pictures.picture(grinning, emojiFont(24), 1);
    ASSERT_FALSE(first.image.isNull());
    EXPECT_GT(first.size.width(), 20);
    EXPECT_EQ(first.image.width(), std::ceil(first.size.width()));
    EXPECT_EQ(first.image.height(), std::ceil(first.size.height()));
    const ui::EmojiPicture again = pictures.picture(grinning, emojiFont(24), 1);
    EXPECT_EQ(pictures.drawn(), 1) << "the kept picture is given again";
    EXPECT_EQ(again.image.cacheKey(), first.image.cacheKey());

    const ui::EmojiPicture dense = pictures.picture(grinning, emojiFont(24), 2);
    EXPECT_EQ(dense.size, first.size) << "the same size in points";
    EXPECT_EQ(dense.image.width(), std::ceil(2 * first.size.width()));
    const ui::EmojiPicture larger = pictures.picture(grinning, emojiFont(32), 1);
    EXPECT_GT(larger.size.width(), first.size.width());
    EXPECT_EQ(pictures.drawn(), 3);

    const ui::EmojiPicture none = pictures.picture(QString(), emojiFont(24), 1);
    EXPECT_TRUE(none.image.isNull());
    EXPECT_EQ(none.size, QSizeF());
}

// A cell of 40 x 40 points with the emoji at its middle, as a glyph or as a Text.
constexpr const char* kCell = R"(
import QtQuick
import Korvane.Ui
Rectangle {
    property alias glyph: glyph
    property alias label: label
    width: 40; height: 40; color: "black"
    EmojiGlyph { id: glyph; anchors.centerIn: parent; text: "\u{1F600}"
                 font.family: "Noto Color Emoji"; font.pixelSize: 24 }
    Text { id: label; visible: false; text: "\u{1F600}"; font.family: "Noto Color Emoji"
           font.pixelSize: 24 }
})";

TEST(EmojiGlyphItemTest, TakesATextsPlaceAndDrawsTheEmojiInItsMiddle) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(kCell, QSize(40, 40)), "");
    auto* glyph = scene.item<QQuickItem>("glyph");
    auto* label = scene.item<QQuickItem>("label");
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(glyph->implicitWidth(), label->implicitWidth());
    EXPECT_DOUBLE_EQ(glyph->implicitHeight(), label->implicitHeight());

    scene.window.show();
    const QImage drawn = scene.window.grabWindow();
    // The grinning face's yellow at the middle, the cell's black at its corner.
    const QColor middle = drawn.pixelColor(20, 20);
    EXPECT_GT(middle.red(), 150);
    EXPECT_GT(middle.green(), 100);
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::black));
}

TEST(EmojiGlyphItemTest, AViewMadeAgainOrDrawnAgainDrawsNoNewPicture) {
    ui::testing::testApplication();
    const auto show = [] {
        testing::QmlScene scene;
        EXPECT_EQ(scene.load(kCell, QSize(40, 40)), "");
        scene.window.show();
        (void)scene.window.grabWindow();
        scene.root->setOpacity(0.5);
        (void)scene.window.grabWindow();
    };
    show();
    const int drawn = ui::EmojiPictures::shared().drawn();
    show();
    EXPECT_EQ(ui::EmojiPictures::shared().drawn(), drawn);
}

}  // namespace
}  // namespace korvane
