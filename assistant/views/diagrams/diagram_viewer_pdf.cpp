// The diagram viewer's PDF picture: the diagram's PDF redrawn by QtPdf at each size it is shown.
// Built as the module the viewer loads on its first PDF (diagram_viewer_pdf_entry.h).

#include <QBuffer>
#include <QByteArray>
#include <QPdfDocument>
#include <memory>

#include "assistant/views/diagrams/diagram_viewer_image.h"
#include "assistant/views/diagrams/diagram_viewer_pdf_entry.h"

namespace korvane {
namespace {

class DiagramViewerPdf final : public DiagramViewerImage {
public:
    DiagramViewerPdf(const char* data, std::size_t size)
        : data_(data, static_cast<qsizetype>(size)) {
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
}  // namespace korvane

extern "C" korvane::DiagramViewerImage* korvaneOpenDiagramPdf(const char* data, std::size_t size) {
    auto image = std::make_unique<korvane::DiagramViewerPdf>(data, size);
    return image->loaded() ? image.release() : nullptr;
}
