#pragma once

// EmojiGlyph (QML): an emoji, drawn in `font` from its picture (ui/text/emoji_pictures.h), at the
// middle of the item; its implicit size is the size the text takes, as a Text's would be. Draws
// nothing for an empty text. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QQuickItem>
#include <QString>

#include "ui/text/emoji_pictures.h"

namespace korvane {

class EmojiGlyphItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmojiGlyph)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)

public:
    explicit EmojiGlyphItem(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);

Q_SIGNALS:
    void textChanged();
    void fontChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void takePicture();

    QString text_;
    QFont font_;
    ui::EmojiPicture picture_;
    // The picture changed since the scene graph last took it.
    bool pictureChanged_ = false;
};

}  // namespace korvane
