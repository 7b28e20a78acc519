#pragma once

// EmojiPictures: emoji drawn once and kept. Qt (6.4) draws a colour emoji from the font's PNG
// picture of it, and reads that picture again at every layout of the text (twice: its advance and
// its bounds) and at every drawing of it: a page of emoji, made anew each time it opens and drawn
// again at each frame of its fade, decoded some 300 PNG pictures a frame. A picture here is the
// emoji laid out and drawn in its font once, at the window's pixel density, with the size its
// text takes (its advance by the font's line height), and kept (the last kCapacity of them: a
// picture is a few kilobytes). Any thread; one cache, shared(), serves the program.

#include <QCache>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <mutex>

namespace korvane::ui {

struct EmojiPicture {
    // Drawn at the density asked for; a null image for an empty text.
    QImage image;
    // The text's size in points.
    QSizeF size;
};

class EmojiPictures final {
public:
    static constexpr int kCapacity = 2048;

    EmojiPictures();

    // `text` drawn in `font` (a pixel size) at `devicePixelRatio`, kept from an earlier call or
    // drawn now.
    EmojiPicture picture(const QString& text, const QFont& font, qreal devicePixelRatio);

    // How many pictures were drawn, not found kept.
    int drawn() const;

    static EmojiPictures& shared();

private:
    mutable std::mutex mutex_;
    QCache<QString, EmojiPicture> pictures_;
    int drawn_ = 0;
};

}  // namespace korvane::ui
