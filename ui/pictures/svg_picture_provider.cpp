#include "ui/pictures/svg_picture_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "core/logger.h"

namespace korvane::ui {

namespace {

// A name of the folder's own: one file name, no folder parts, an SVG by its suffix.
bool isPictureName(const QString& name) {
    return name.endsWith(QStringLiteral(".svg")) && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

SvgPictureProvider::SvgPictureProvider(QString folder)
    : QQuickImageProvider(QQuickImageProvider::Image), folder_(std::move(folder)) {}

QImage SvgPictureProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    QSvgRenderer renderer;
    bool drawable = false;
    if (!isPictureName(id)) {
        warnOnce(id, "is not the name of one of the program's SVG pictures");
    } else {
        QFile file(folder_ + QLatin1Char('/') + id);
        if (!file.open(QIODevice::ReadOnly))
            warnOnce(id, "is not among the program's pictures");
        else if (!(drawable = renderer.load(file.readAll())))
            warnOnce(id, "does not parse as SVG");
    }
    const QSize own =
        drawable && !renderer.defaultSize().isEmpty() ? renderer.defaultSize() : QSize(24, 24);
    const QSize pixels(requestedSize.width() > 0 ? requestedSize.width() : own.width(),
                       requestedSize.height() > 0 ? requestedSize.height() : own.height());
    if (size)
        *size = pixels;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (drawable) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

void SvgPictureProvider::warnOnce(const QString& name, const char* why) {
    {
        const std::lock_guard lock(warnedMutex_);
        if (warned_.contains(name))
            return;
        warned_.insert(name);
    }
    Logger("app", "pictures").warning("The picture \"{}\" {}", name.toStdString(), why);
}

}  // namespace korvane::ui
