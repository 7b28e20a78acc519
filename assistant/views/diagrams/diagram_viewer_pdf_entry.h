#pragma once

// The diagram PDF module's one entry point. QtPdf (with the PDF engine and the JPEG 2000 decoder
// it brings) is used only when a diagram is opened in the viewer, so it lives in a shared module
// of its own beside the program (diagram_viewer_pdf.cpp), which DiagramViewerImage::fromPdf loads
// at its first call and looks this entry up in by name.

#include <cstddef>

namespace korvane {
class DiagramViewerImage;
}

namespace korvane {

inline constexpr char kOpenDiagramPdfEntry[] = "korvaneOpenDiagramPdf";
using OpenDiagramPdf = DiagramViewerImage* (*)(const char* data, std::size_t size);

}  // namespace korvane

// The picture of the first page of the `size` bytes at `data`, owned by the caller; null when the
// data makes no page. The bytes are copied.
extern "C" korvane::DiagramViewerImage* korvaneOpenDiagramPdf(const char* data, std::size_t size);
