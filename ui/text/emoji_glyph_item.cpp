#include "ui/text/emoji_glyph_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace korvane {

EmojiGlyphItem::EmojiGlyphItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void EmojiGlyphItem::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    takePicture();
    emit textChanged();
}

void EmojiGlyphItem::setFont(const QFont& font) {
    if (font == font_)
        return;
    font_ = font;
    takePicture();
    emit fontChanged();
}

void EmojiGlyphItem::componentComplete() {
    QQuickItem::componentComplete();
    takePicture();
}

void EmojiGlyphItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // An item leaving its window keeps its picture: drawing it again at 1.0 would cost the main
    // thread one picture for every item as the page closes.
    if (change == ItemSceneChange && value.window == nullptr)
        return;
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        takePicture();
}

void EmojiGlyphItem::takePicture() {
    // Made once its text and font are both in, at the density of the window it is drawn in.
    if (!isComponentComplete())
        return;
    const qreal density = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    picture_ = ui::EmojiPictures::shared().picture(text_, font_, density);
    pictureChanged_ = true;
    setImplicitSize(picture_.size.width(), picture_.size.height());
    update();
}

QSGNode* EmojiGlyphItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (picture_.image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        pictureChanged_ = true;
    }
    if (pictureChanged_) {
        node->setTexture(window()->createTextureFromImage(picture_.image));
        pictureChanged_ = false;
    }
    // The picture at its own pixels, its corner on a pixel of the window as a Text's glyphs are
    // placed, in the middle of the item.
    const qreal density = picture_.image.devicePixelRatio();
    const QSizeF pixels = QSizeF(picture_.image.size()) / density;
    const QPointF middle((width() - picture_.size.width()) / 2,
                         (height() - picture_.size.height()) / 2);
    const QPointF onScene = mapToScene(middle) * density;
    const QPointF aligned =
        middle + (QPointF(std::floor(onScene.x()), std::floor(onScene.y())) - onScene) / density;
    node->setRect(QRectF(aligned, pixels));
    return node;
}

}  // namespace korvane

#include "moc_emoji_glyph_item.cpp"
