#pragma once

// pngBytes: an image as the PNG file bytes that stores, the clipboard and the renderer hand
// around, for tests that make their pictures in code.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

namespace korvane::ui::testing {

inline std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes.toStdString();
}

}  // namespace korvane::ui::testing
