#include "assistant/views/diagrams/diagram_viewer_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfDocument>

namespace korvane {
namespace {

class DiagramViewerBitmap final : public DiagramViewerImage {
public:
    explicit DiagramViewerBitmap(QImage image) : image_(std::move(image)) {}
    QImage drawn(QSize) const override { return image_; }
    bool isVector() const override { return false; }

private:
    QImage image_;
};

class DiagramViewerPdf final : public DiagramViewerImage {
public:
    explicit DiagramViewerPdf(const std::string& pdf)
        : data_(pdf.data(), static_cast<qsizetype>(pdf.size())) {
        // The document reads from the buffer for as long as it is open.
        buffer_.setData(data_);
        if (buffer_.open(QIODevice::ReadOnly))
            document_.load(&buffer_);
    }

    bool loaded() const {
        return document_.status() == QPdfDocument::Status::Ready && document_.pageCount() >= 1 &&
               !document_.pagePointSize(0).isEmpty();
    }

    QImage drawn(QSize pixels) const override {
        if (pixels.isEmpty())
            return {};
        return document_.render(0, pixels);
    }
    bool isVector() const override { return true; }

private:
    QByteArray data_;
    QBuffer buffer_;
    // render() is not const in QtPdf, though it changes nothing the viewer sees.
    mutable QPdfDocument document_;
};

}  // namespace

std::shared_ptr<const DiagramViewerImage> DiagramViewerImage::fromPng(const std::string& png) {
    QImage image = QImage::fromData(
        QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
    if (image.isNull())
        return nullptr;
    return std::make_shared<DiagramViewerBitmap>(std::move(image));
}

std::shared_ptr<const DiagramViewerImage> DiagramViewerImage::fromPdf(const std::string& pdf) {
    if (pdf.empty())
        return nullptr;
    auto image = std::make_shared<DiagramViewerPdf>(pdf);
    if (!image->loaded())
        return nullptr;
    return image;
}

}  // namespace korvane
