#pragma once

// croppedToFit: the part of a picture of size `picture` that has the proportions of `frame`, cut
// from the picture's middle: what fills the frame with the picture, its aspect kept and what
// sticks out cut off. The whole picture for an empty frame. Any thread.

#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace korvane {

inline QRectF croppedToFit(QSizeF picture, QSizeF frame) {
    if (frame.isEmpty() || picture.isEmpty())
        return {QPointF(0, 0), picture};
    const double scale =
        std::max(frame.width() / picture.width(), frame.height() / picture.height());
    const QSizeF part(frame.width() / scale, frame.height() / scale);
    return {QPointF((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2),
            part};
}

}  // namespace korvane
