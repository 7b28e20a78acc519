#pragma once

// pngFromPdfWithQtPdf: the first page of a PDF drawn by QtPdf at `scale` pixels a point, as PNG;
// none when the bytes are no readable PDF, it has no page or its page has no area. Linux adapter
// code of the diagram drawer module; main thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

std::optional<std::string> pngFromPdfWithQtPdf(std::string_view pdf, double scale);

}  // namespace korvane::platform
