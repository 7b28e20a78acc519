#include "capture/views/markup_painter_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace korvane {

namespace {

QFont qtFontOf(const MarkupFont& font) {
    QFont qtFont =
        font.monospacedDigits ? QFont(QStringLiteral("JetBrains Mono")) : QGuiApplication::font();
    qtFont.setBold(true);
    qtFont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize))));
    return qtFont;
}

QStringList linesOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .split(QLatin1Char('\n'));
}

QColor qtColorOf(MarkupPaint paint) {
    return QColor::fromRgbF(static_cast<float>(paint.rgb.red), static_cast<float>(paint.rgb.green),
                            static_cast<float>(paint.rgb.blue), static_cast<float>(paint.alpha));
}

QPainterPath qtPathOf(const MarkupPath& path) {
    QPainterPath qtPath;
    for (const MarkupPath::Element& e : path.elements) {
        switch (e.verb) {
            case MarkupPath::Verb::moveTo:
                qtPath.moveTo(e.point.x, e.point.y);
                break;
            case MarkupPath::Verb::lineTo:
                qtPath.lineTo(e.point.x, e.point.y);
                break;
            case MarkupPath::Verb::quadTo:
                qtPath.quadTo(e.control.x, e.control.y, e.point.x, e.point.y);
                break;
            case MarkupPath::Verb::close:
                qtPath.closeSubpath();
                break;
            case MarkupPath::Verb::roundedRect:
                qtPath.addRoundedRect(QRectF(e.rect.x, e.rect.y, e.rect.width, e.rect.height),
                                      e.radius, e.radius);
                break;
            case MarkupPath::Verb::ellipse:
                qtPath.addEllipse(QRectF(e.rect.x, e.rect.y, e.rect.width, e.rect.height));
                break;
        }
    }
    return qtPath;
}

// Qt's stroker draws nothing for a segment of zero length, where a round cap shows a dot: the
// dots of such subpaths (a pen stroke of one point) are added here.
void addDotsOfZeroLengthSubpaths(const MarkupPath& path, double width, QPainterPath& outline) {
    const auto addDot = [&](Point at) {
        outline.addEllipse(QPointF(at.x, at.y), width / 2, width / 2);
    };
    std::optional<Point> start;
    bool moved = false;
    for (const MarkupPath::Element& e : path.elements) {
        switch (e.verb) {
            case MarkupPath::Verb::moveTo:
                if (start && !moved)
                    addDot(*start);
                start = e.point;
                moved = false;
                break;
            case MarkupPath::Verb::lineTo:
            case MarkupPath::Verb::quadTo:
                moved = moved || !start || e.point != *start ||
                        (e.verb == MarkupPath::Verb::quadTo && e.control != *start);
                break;
            case MarkupPath::Verb::close:
                break;
            case MarkupPath::Verb::roundedRect:
            case MarkupPath::Verb::ellipse:
                moved = true;
                break;
        }
    }
    if (start && !moved)
        addDot(*start);
}

// One box blur of radius `r` along the rows, then one down the columns, of a width x height
// alpha plane. The column pass keeps a running sum per column and walks the rows in order, so both
// passes read memory in order.
void boxBlurAlpha(std::vector<float>& alpha, int width, int height, int r) {
    const float window = static_cast<float>(2 * r + 1);
    std::vector<float> line(static_cast<std::size_t>(std::max(width, 1)));
    for (int y = 0; y < height; ++y) {
        float* row = alpha.data() + static_cast<std::size_t>(y) * width;
        float sum = 0;
        for (int i = 0; i <= std::min(r, width - 1); ++i)
            sum += row[i];
        for (int x = 0; x < width; ++x) {
            line[static_cast<std::size_t>(x)] = sum / window;
            if (x - r >= 0)
                sum -= row[x - r];
            if (x + r + 1 < width)
                sum += row[x + r + 1];
        }
        std::copy(line.begin(), line.begin() + width, row);
    }
    std::vector<float> sums(static_cast<std::size_t>(width), 0.0f);
    std::vector<float> blurred(alpha.size());
    for (int y = 0; y <= std::min(r, height - 1); ++y)
        for (int x = 0; x < width; ++x)
            sums[static_cast<std::size_t>(x)] += alpha[static_cast<std::size_t>(y) * width + x];
    for (int y = 0; y < height; ++y) {
        float* out = blurred.data() + static_cast<std::size_t>(y) * width;
        const float* leaving =
            y - r >= 0 ? alpha.data() + static_cast<std::size_t>(y - r) * width : nullptr;
        const float* entering = y + r + 1 < height
                                    ? alpha.data() + static_cast<std::size_t>(y + r + 1) * width
                                    : nullptr;
        for (int x = 0; x < width; ++x) {
            float& sum = sums[static_cast<std::size_t>(x)];
            out[x] = sum / window;
            if (leaving)
                sum -= leaving[x];
            if (entering)
                sum += entering[x];
        }
    }
    alpha.swap(blurred);
}

class MarkupPainterQt final : public MarkupPainter {
public:
    // Over the pixels, `origin` of the picture at their top-left corner.
    MarkupPainterQt(platform::PremultipliedPixels& target, Point origin)
        : ownImage_(std::in_place, reinterpret_cast<uchar*>(target.bytes.data()), target.size.width,
                    target.size.height, target.bytesPerRow, QImage::Format_ARGB32_Premultiplied),
          ownPainter_(std::in_place, &*ownImage_),
          painter_(*ownPainter_) {
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                QPainter::SmoothPixmapTransform);
        painter_.translate(-origin.x, -origin.y);
    }

    // Over a painter whose transform already maps picture pixels to its device.
    explicit MarkupPainterQt(QPainter& painter) : painter_(painter) {}

    Size measure(std::string_view text, const MarkupFont& font) const override {
        return measureText(text, font);
    }

    static Size measureText(std::string_view text, const MarkupFont& font) {
        const QFontMetricsF metrics(qtFontOf(font));
        const QStringList lines = linesOf(text);
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return {width, metrics.lineSpacing() * static_cast<double>(lines.size())};
    }

    void save() override {
        painter_.save();
        saved_.push_back(state_);
    }
    void restore() override {
        painter_.restore();
        if (!saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        }
    }
    void setLineWidth(double width) override { state_.lineWidth = width; }
    void setStrokePaint(MarkupPaint paint) override { state_.stroke = paint; }
    void setFillPaint(MarkupPaint paint) override { state_.fill = paint; }
    void setShadow(std::optional<MarkupShadow> shadow) override { state_.shadow = shadow; }

    void strokePath(const MarkupPath& path) override {
        const QPainterPath line = qtPathOf(path);
        QPainterPath dots;
        addDotsOfZeroLengthSubpaths(path, state_.lineWidth, dots);
        const double width = state_.lineWidth;
        const auto paint = [&](QPainter& painter, const QColor& color) {
            painter.strokePath(line,
                               QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (!dots.isEmpty())
                painter.fillPath(dots, color);
        };
        const QRectF bounds = line.boundingRect().united(dots.boundingRect());
        paintWithShadow(bounds.adjusted(-width, -width, width, width), paint,
                        qtColorOf(state_.stroke));
    }

    void fillPath(const MarkupPath& path) override {
        QPainterPath shape = qtPathOf(path);
        shape.setFillRule(Qt::WindingFill);
        const auto paint = [&](QPainter& painter, const QColor& color) {
            painter.fillPath(shape, color);
        };
        paintWithShadow(shape.boundingRect(), paint, qtColorOf(state_.fill));
    }

    void drawText(std::string_view text, Point topLeft,
                  const MarkupTextAttributes& attributes) override {
        const QFont font = qtFontOf(attributes.font);
        const QFontMetricsF metrics(font);
        QPainterPath glyphs;
        double baseline = topLeft.y + metrics.ascent();
        for (const QString& line : linesOf(text)) {
            glyphs.addText(QPointF(topLeft.x, baseline), font, line);
            baseline += metrics.lineSpacing();
        }
        glyphs.setFillRule(Qt::WindingFill);
        const QColor fill = qtColorOf({attributes.fill, 1});
        const QColor outline = qtColorOf({attributes.outline, 1});
        // The outline straddles the glyphs' edges, as wide as the stated percent of the font size.
        const double outlineWidth =
            std::abs(attributes.outlineWidth) / 100 * attributes.font.pixelSize;
        // Into the shadow's mask every part goes in the mask's colour; onto the picture the
        // glyphs in the fill and their outline over them.
        const auto paint = [&](QPainter& painter, const QColor& color) {
            const bool intoMask = &painter != &painter_;
            painter.fillPath(glyphs, intoMask ? color : fill);
            if (outlineWidth > 0)
                painter.strokePath(glyphs, QPen(intoMask ? color : outline, outlineWidth,
                                                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        paintWithShadow(glyphs.boundingRect().adjusted(-outlineWidth, -outlineWidth, outlineWidth,
                                                       outlineWidth),
                        paint, fill);
    }

    void drawPixelated(const platform::PremultipliedPixels& source, platform::PictureCrop area,
                       int columns, int rows) override {
        const QImage whole(reinterpret_cast<const uchar*>(source.bytes.data()), source.size.width,
                           source.size.height, source.bytesPerRow,
                           QImage::Format_ARGB32_Premultiplied);
        const QImage cut = whole.copy(area.x, area.y, area.width, area.height);
        if (cut.isNull() || columns < 1 || rows < 1)
            return;
        const QImage samples =
            cut.scaled(columns, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF areaRect(area.x, area.y, area.width, area.height);
        painter_.setClipRect(areaRect, Qt::IntersectClip);
        painter_.drawImage(areaRect, samples);
        painter_.restore();
    }

    void drawPicture(const platform::PremultipliedPixels& picture) override {
        const QImage image(reinterpret_cast<const uchar*>(picture.bytes.data()), picture.size.width,
                           picture.size.height, picture.bytesPerRow,
                           QImage::Format_ARGB32_Premultiplied);
        painter_.drawImage(QPointF(0, 0), image);
    }

private:
    struct State {
        double lineWidth = 1;
        MarkupPaint stroke{};
        MarkupPaint fill{};
        std::optional<MarkupShadow> shadow{};
    };

    using ShapePaint = std::function<void(QPainter&, const QColor&)>;

    // Paints the shape, its shadow first when one is set.
    void paintWithShadow(const QRectF& userBounds, const ShapePaint& paint, const QColor& color) {
        if (state_.shadow)
            drawShadow(userBounds, paint, *state_.shadow);
        paint(painter_, color);
    }

    // The shape's alpha, blurred in three box passes (close to a Gaussian of half the blur),
    // tinted black and drawn offset under where the shape goes.
    void drawShadow(const QRectF& userBounds, const ShapePaint& paint, const MarkupShadow& shadow) {
        const double sigma = shadow.blur / 2;
        const int radius =
            std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
        const int margin = 3 * radius + 2;
        const QRectF deviceBounds = painter_.transform().mapRect(userBounds);
        const QRect maskRect =
            deviceBounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        // Only the part whose shadow lands on the picture, with room for the blur at its edges.
        const QRect deviceRect(QPoint(0, 0),
                               QSize(painter_.device()->width(), painter_.device()->height()));
        const QRect landing = deviceRect
                                  .translated(-static_cast<int>(std::lround(shadow.dx)),
                                              -static_cast<int>(std::lround(shadow.dy)))
                                  .adjusted(-margin, -margin, margin, margin);
        const QRect visible = maskRect.intersected(landing);
        if (visible.isEmpty())
            return;
        QImage mask(visible.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.translate(-visible.x(), -visible.y());
            maskPainter.setTransform(painter_.transform(), true);
            paint(maskPainter, Qt::black);
        }
        const int width = mask.width();
        const int height = mask.height();
        std::vector<float> alpha(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < width; ++x)
                alpha[static_cast<std::size_t>(y) * width + x] = static_cast<float>(qAlpha(row[x]));
        }
        for (int pass = 0; pass < 3; ++pass)
            boxBlurAlpha(alpha, width, height, radius);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const float a = alpha[static_cast<std::size_t>(y) * width + x] *
                                static_cast<float>(shadow.alpha);
                row[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(a + 0.5f), 0, 255));
            }
        }
        painter_.save();
        painter_.resetTransform();
        painter_.drawImage(QPointF(visible.x() + shadow.dx, visible.y() + shadow.dy), mask);
        painter_.restore();
    }

    std::optional<QImage> ownImage_;
    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    State state_{};
    std::vector<State> saved_{};
};

}  // namespace

Size MarkupRendererQt::measure(std::string_view text, const MarkupFont& font) const {
    constexpr std::size_t kRemembered = 512;
    MeasureKey key{std::string(text), font.pixelSize, font.monospacedDigits};
    {
        const std::lock_guard lock(measuredLock_);
        if (const auto found = measured_.find(key); found != measured_.end())
            return found->second;
    }
    const Size size = MarkupPainterQt::measureText(text, font);
    const std::lock_guard lock(measuredLock_);
    if (measured_.size() >= kRemembered)
        measured_.clear();
    measured_.emplace(std::move(key), size);
    return size;
}

std::unique_ptr<MarkupPainter> markupPainterOver(QPainter& painter) {
    return std::make_unique<MarkupPainterQt>(painter);
}

std::unique_ptr<MarkupPainter> MarkupRendererQt::painterOn(platform::PremultipliedPixels& target,
                                                           Point origin) const {
    const platform::PictureSize size = target.size;
    if (size.width < 1 || size.height < 1 || target.bytesPerRow < size.width * 4 ||
        target.bytes.size() < static_cast<std::size_t>(target.bytesPerRow) * size.height)
        return nullptr;
    return std::make_unique<MarkupPainterQt>(target, origin);
}

}  // namespace korvane
