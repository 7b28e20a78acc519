#pragma once

// A tray glyph with a translucent edge of the other tone around what it draws: a light glyph gets
// a dark edge, a dark one a light edge. The glyph is chosen for the panel the desktop's hints
// point to (app/tray/tray_glyph.h), and the edge keeps it legible where they point wrong or say
// nothing (trayer's XEmbed tray tells nothing of its light panel). Main thread or any thread that
// may paint on a QImage.

class QImage;

namespace korvane::app {

enum class TrayGlyph;

// `glyph` (any format; its alpha is the shape) with the edge of `tone`'s other tone, about one
// pixel wide at tray sizes (16 to 24 pixels) and wider in proportion above.
QImage withContrastEdge(const QImage& glyph, TrayGlyph tone);

}  // namespace korvane::app
