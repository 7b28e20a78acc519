#include "app/journeys/testing/png_file.h"

#include <QImage>

#include "app/journeys/testing/desktop_view.h"

namespace korvane::journeys {

bool writePng(const ScreenImage& image, const std::filesystem::path& path) {
    if (image.empty())
        return false;
    const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                         image.height, image.width * 4, QImage::Format_RGB32);
    return picture.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace korvane::journeys
