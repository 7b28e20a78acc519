#include "ui/text/emoji_pictures.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace korvane::ui {
namespace {

EmojiPicture draw(const QString& text, const QFont& font, qreal devicePixelRatio) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    EmojiPicture picture;
    if (!line.isValid() || text.isEmpty())
        return picture;
    picture.size = QSizeF(line.horizontalAdvance(), line.height());
    picture.image = QImage(static_cast<int>(std::ceil(picture.size.width() * devicePixelRatio)),
                           static_cast<int>(std::ceil(picture.size.height() * devicePixelRatio)),
                           QImage::Format_ARGB32_Premultiplied);
    picture.image.setDevicePixelRatio(devicePixelRatio);
    picture.image.fill(Qt::transparent);
    QPainter painter(&picture.image);
    layout.draw(&painter, QPointF(0, 0));
    return picture;
}

}  // namespace

EmojiPictures::EmojiPictures() : pictures_(kCapacity) {}

EmojiPicture EmojiPictures::picture(const QString& text, const QFont& font,
                                    qreal devicePixelRatio) {
    const QString key =
        font.key() + QLatin1Char('|') + QString::number(devicePixelRatio) + QLatin1Char('|') + text;
    {
        const std::lock_guard lock(mutex_);
        // QCache::object also marks the picture as the most recently used one.
        if (const EmojiPicture* kept = pictures_.object(key))
            return *kept;
    }
    EmojiPicture drawn = draw(text, font, devicePixelRatio);
    const std::lock_guard lock(mutex_);
    ++drawn_;
    pictures_.insert(key, new EmojiPicture(drawn));
    return drawn;
}

int EmojiPictures::drawn() const {
    const std::lock_guard lock(mutex_);
    return drawn_;
}

EmojiPictures& EmojiPictures::shared() {
    static EmojiPictures pictures;
    return pictures;
}

}  // namespace korvane::ui
