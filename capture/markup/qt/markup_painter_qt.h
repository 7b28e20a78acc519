#pragma once

// MarkupRendererQt: markup's drawing port over QPainter on premultiplied ARGB32 pixels,
// antialiased. Shadows are drawn as the shape's alpha mask, blurred and tinted, under the shape;
// text is set in the application's font (bold), a step's digits in JetBrains Mono. Fonts need a
// QGuiApplication; painting and measuring are safe from any thread that Qt's font engine allows
// (the main thread in the program).

#include "capture/markup/markup_painter.h"

namespace korvane {

class MarkupRendererQt final : public MarkupRenderer {
public:
    Size measure(std::string_view text, const MarkupFont& font) const override;
    std::unique_ptr<MarkupPainter> painterOn(platform::PremultipliedPixels& target,
                                             Point origin) const override;
};

}  // namespace korvane
