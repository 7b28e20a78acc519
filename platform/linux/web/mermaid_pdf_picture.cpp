#include "platform/linux/web/mermaid_pdf_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <cmath>

namespace korvane::platform {

std::optional<std::string> pngFromPdfWithQtPdf(std::string_view pdf, double scale) {
    if (pdf.empty() || !(scale > 0))
        return std::nullopt;
    QBuffer source;
    source.setData(pdf.data(), static_cast<qsizetype>(pdf.size()));
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    QPdfDocument document;
    document.load(&source);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return std::nullopt;
    const QSizeF points = document.pagePointSize(0);
    const QSize pixels(static_cast<int>(std::ceil(points.width() * scale)),
                       static_cast<int>(std::ceil(points.height() * scale)));
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return std::nullopt;
    const QImage image = document.render(0, pixels);
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer target(&png);
    if (!target.open(QIODevice::WriteOnly) || !image.save(&target, "PNG"))
        return std::nullopt;
    return png.toStdString();
}

}  // namespace korvane::platform
