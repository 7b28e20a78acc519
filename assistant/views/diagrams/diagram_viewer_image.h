#pragma once

// DiagramViewerImage: the picture the diagram viewer shows, drawn at whatever size it is shown.
// The PNG form is the renderer's bitmap, scaled; the PDF form is redrawn from the diagram's PDF
// by QtPdf at each size asked for, so it stays sharp at every zoom. QtPdf lives in a module of its
// own (diagram_viewer_pdf_entry.h) that the first fromPdf() loads. Main thread.

#include <QImage>
#include <QSize>
#include <memory>
#include <string>

namespace korvane {

class DiagramViewerImage {
public:
    virtual ~DiagramViewerImage() = default;

    // The picture of a PNG; none when it does not decode.
    static std::shared_ptr<const DiagramViewerImage> fromPng(const std::string& png);
    // The picture of a PDF's first page; none when the data makes no page or the PDF module
    // cannot be loaded (the viewer then keeps the bitmap).
    static std::shared_ptr<const DiagramViewerImage> fromPdf(const std::string& pdf);

    // The picture for `pixels` (the item's size in device pixels). The bitmap form returns its
    // own pixels, which the caller scales; the PDF form renders exactly `pixels`.
    virtual QImage drawn(QSize pixels) const = 0;
    // Whether the picture is redrawn from vectors at each size.
    virtual bool isVector() const = 0;
};

}  // namespace korvane
