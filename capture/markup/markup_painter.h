#pragma once

// The drawing port of markup: a 2-D painter over a bitmap whose user space is the screenshot's
// pixels (origin at the top left, y downwards), with the few operations markup drawing needs:
// paths of lines, quadratic curves, rounded rectangles and ovals, stroked with round caps and
// joins or filled by the non-zero rule; a drop shadow; bold text with an outline; a pixelated copy
// of part of the picture; and the picture itself. The program's painter is Qt's
// (capture/views/markup_painter_qt.h). A painter is used on one thread at a time.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "capture/markup/markup_text.h"
#include "core/geometry.h"
#include "platform/media/picture_codec.h"

namespace korvane {

struct MarkupPath {
    enum class Verb { moveTo, lineTo, quadTo, close, roundedRect, ellipse };
    struct Element {
        Verb verb = Verb::moveTo;
        Point point{};    // moveTo, lineTo, quadTo: the end point
        Point control{};  // quadTo
        Rect rect{};      // roundedRect, ellipse
        double radius = 0;

        bool operator==(const Element&) const = default;
    };

    std::vector<Element> elements{};

    void moveTo(Point p) { elements.push_back({.verb = Verb::moveTo, .point = p}); }
    void lineTo(Point p) { elements.push_back({.verb = Verb::lineTo, .point = p}); }
    void quadTo(Point control, Point p) {
        elements.push_back({.verb = Verb::quadTo, .point = p, .control = control});
    }
    void close() { elements.push_back({.verb = Verb::close}); }
    void addRoundedRect(Rect r, double radius) {
        elements.push_back({.verb = Verb::roundedRect, .rect = r, .radius = radius});
    }
    void addEllipse(Rect r) { elements.push_back({.verb = Verb::ellipse, .rect = r}); }

    bool operator==(const MarkupPath&) const = default;
};

struct MarkupPaint {
    MarkupRgb rgb{};
    double alpha = 1;

    bool operator==(const MarkupPaint&) const = default;
};

// A shadow cast by what is stroked, filled or written while it is set: black at `alpha`, offset
// by (dx, dy) pixels of the output (y downwards) and blurred over `blur` pixels.
struct MarkupShadow {
    double dx = 0;
    double dy = 0;
    double blur = 0;
    double alpha = 0;

    bool operator==(const MarkupShadow&) const = default;
};

class MarkupPainter : public MarkupTextMeasurer {
public:
    // Saves and restores the line width, the paints, the shadow and the clip.
    virtual void save() = 0;
    virtual void restore() = 0;

    virtual void setLineWidth(double width) = 0;
    virtual void setStrokePaint(MarkupPaint paint) = 0;
    virtual void setFillPaint(MarkupPaint paint) = 0;
    virtual void setShadow(std::optional<MarkupShadow> shadow) = 0;

    virtual void strokePath(const MarkupPath& path) = 0;
    virtual void fillPath(const MarkupPath& path) = 0;
    // `text` (lines broken at "\n") with its top-left corner at `topLeft`, filled and, for a
    // non-zero outline width, outlined.
    virtual void drawText(std::string_view text, Point topLeft,
                          const MarkupTextAttributes& attributes) = 0;
    // `area` of `source` sampled down (smoothly) to `columns` x `rows` and drawn back over the
    // area without interpolation, so that each sample is one solid block. Nothing when the area
    // cannot be cut out.
    virtual void drawPixelated(const platform::PremultipliedPixels& source,
                               platform::PictureCrop area, int columns, int rows) = 0;
    // The picture at user-space (0, 0), one pixel a unit.
    virtual void drawPicture(const platform::PremultipliedPixels& picture) = 0;
};

// Makes painters and measures text (MarkupTextMeasurer); the program's is Qt's. Any thread.
class MarkupRenderer : public MarkupTextMeasurer {
public:
    // A painter over `target` whose user space has picture pixel `origin` at the target's top-left
    // corner; it draws into the target's bytes until it is destroyed. Null when the target's size
    // and bytes do not add up.
    virtual std::unique_ptr<MarkupPainter> painterOn(platform::PremultipliedPixels& target,
                                                     Point origin) const = 0;
};

}  // namespace korvane
