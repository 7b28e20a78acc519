#pragma once

// MarkupRendererQt: markup's drawing port over QPainter on premultiplied ARGB32 pixels,
// antialiased. Shadows are drawn as the shape's alpha mask, blurred and tinted, under the shape;
// text is set in the application's font (bold), a step's digits in JetBrains Mono. Fonts need a
// QGuiApplication; painting and measuring are safe from any thread that Qt's font engine allows
// (the main thread in the program).

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "capture/markup/markup_painter.h"

class QPainter;

namespace korvane {

// A markup painter over `painter`, whose transform maps the picture's pixels to its device (the
// canvas's view); it draws through `painter` while it lives and restores what it saves.
std::unique_ptr<MarkupPainter> markupPainterOver(QPainter& painter);

class MarkupRendererQt final : public MarkupRenderer {
public:
    // Remembers the sizes it measured (up to a few hundred texts), since the hit test and the
    // selection measure every text item on each press.
    Size measure(std::string_view text, const MarkupFont& font) const override;
    std::unique_ptr<MarkupPainter> painterOn(platform::PremultipliedPixels& target,
                                             Point origin) const override;

private:
    using MeasureKey = std::tuple<std::string, double, bool>;
    mutable std::mutex measuredLock_;
    mutable std::map<MeasureKey, Size, std::less<>> measured_;
};

}  // namespace korvane
