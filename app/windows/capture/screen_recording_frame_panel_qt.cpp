#include "app/windows/capture/screen_recording_frame_panel_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRegion>
#include <QTimer>
#include <cmath>
#include <optional>

#include "capture/recording/frame/overlay_screen_recording_frame.h"
#include "platform/display/screens.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/windows/window_drawn_shape.h"
#include "platform/windows/window_sharing_type.h"

namespace korvane::app {
namespace {

// The system red, as the recording views show it.
const QColor kFrameRed(255, 59, 48);
// The digits' spring: response 0.25 seconds, damping fraction 1 (critically damped).
constexpr double kDigitsResponse = 0.25;

QRectF frameQRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// The border's centre line: the box inset by half the line, stroked 2 points wide, butt ends,
// mitred corners, dashed 8 on and 5 off from the top-left corner.
QPainterPath borderLine(const Rect& area) {
    const double half = kScreenRecordingFrameBorderWidth / 2;
    QPainterPath path;
    path.addRect(
        frameQRect(screenRecordingFrameBorderBox(area)).adjusted(half, half, -half, -half));
    return path;
}

QPen borderPen() {
    QPen pen(QColor(kFrameRed.red(), kFrameRed.green(), kFrameRed.blue(), qRound(0.85 * 255)),
             kScreenRecordingFrameBorderWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // In units of the line's width.
    pen.setDashPattern(
        {8 / kScreenRecordingFrameBorderWidth, 5 / kScreenRecordingFrameBorderWidth});
    return pen;
}

QRectF circleOf(const ScreenRecordingFrameContent& content, QSizeF display) {
    const Point centre =
        screenRecordingCountdownCentre(content.border, {display.width(), display.height()});
    const double half = kScreenRecordingCountdownSide / 2;
    return {centre.x - half, centre.y - half, kScreenRecordingCountdownSide,
            kScreenRecordingCountdownSide};
}

QFont digitsFont() {
    QFont font;
    font.setPixelSize(96);
    font.setWeight(QFont::Bold);
    return font;
}

// How far the digits' change has gone `seconds` after it began: a critically damped spring.
double springProgress(double seconds) {
    const double omega = 2 * M_PI / kDigitsResponse;
    return 1 - (1 + omega * seconds) * std::exp(-omega * seconds);
}

// `previous`: the number the digits leave, `progress` of the change (1: settled).
void paintFrame(QPainter& painter, QSizeF display, const ScreenRecordingFrameContent& content,
                std::optional<int> previous, double progress) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (content.border) {
        painter.setPen(borderPen());
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(borderLine(*content.border));
    }
    if (!content.countdown)
        return;
    const QRectF circle = circleOf(content, display);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, qRound(0.55 * 255)));
    painter.drawEllipse(circle);
    painter.save();
    painter.setClipRegion(QRegion(circle.toRect(), QRegion::Ellipse));
    painter.setFont(digitsFont());
    const double travel = circle.height() / 2;
    const auto digits = [&](int number, double offset, double opacity) {
        painter.setOpacity(opacity);
        painter.setPen(Qt::white);
        painter.drawText(circle.translated(0, offset), Qt::AlignCenter, QString::number(number));
    };
    if (previous && *previous != *content.countdown && progress < 1) {
        // Counting down: the old number drops away, the new one comes in from above.
        digits(*previous, travel * progress, 1 - progress);
        digits(*content.countdown, -travel * (1 - progress), progress);
    } else {
        digits(*content.countdown, 0, 1);
    }
    painter.restore();
}

// The part of the window the frame draws on, in device pixels, for the desktop to clip to.
QRegion drawnRegion(const ScreenRecordingFrameContent& content, QSizeF display, double scale) {
    QRegion region;
    QTransform toPixels;
    toPixels.scale(scale, scale);
    if (content.border) {
        QPainterPathStroker stroker(borderPen());
        const QPainterPath stroke = stroker.createStroke(borderLine(*content.border));
        for (const QPolygonF& piece : toPixels.map(stroke).toFillPolygons())
            region += QRegion(piece.toPolygon(), Qt::WindingFill);
    }
    if (content.countdown) {
        const QRectF circle = toPixels.mapRect(circleOf(content, display));
        region += QRegion(circle.toAlignedRect(), QRegion::Ellipse);
    }
    return region;
}

}  // namespace

// Paints the frame's content over the whole window, animating the digits when they change.
class ScreenRecordingFramePanelQt::FrameItem final : public QQuickPaintedItem {
public:
    explicit FrameItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setAntialiasing(true);
        ticks_.setInterval(16);
        QObject::connect(&ticks_, &QTimer::timeout, this, [this] {
            if (progress() >= 1)
                ticks_.stop();
            update();
        });
    }

    void setContent(const ScreenRecordingFrameContent& content) {
        if (content.countdown && content_.countdown && content.countdown != content_.countdown) {
            previous_ = content_.countdown;
            changed_.start();
            ticks_.start();
        } else if (!content.countdown) {
            previous_.reset();
            ticks_.stop();
        }
        content_ = content;
        update();
    }

    void paint(QPainter* painter) override {
        paintFrame(*painter, size(), content_, previous_, progress());
    }

private:
    double progress() const {
        if (!previous_ || !changed_.isValid())
            return 1;
        const double p = springProgress(static_cast<double>(changed_.elapsed()) / 1000);
        return p > 0.995 ? 1 : p;
    }

    ScreenRecordingFrameContent content_;
    std::optional<int> previous_;
    QElapsedTimer changed_;
    QTimer ticks_;
};

ScreenRecordingFramePanelQt::ScreenRecordingFramePanelQt(platform::Screens& screens)
    : screens_(screens) {
    if (QCoreApplication* application = QCoreApplication::instance())
        quitting_ =
            QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { dropWindow(); });
}

ScreenRecordingFramePanelQt::~ScreenRecordingFramePanelQt() {
    QObject::disconnect(quitting_);
}

void ScreenRecordingFramePanelQt::dropWindow() {
    item_ = nullptr;
    quickWindow_ = nullptr;
    window_.reset();
}

std::vector<Rect> ScreenRecordingFramePanelQt::displays() {
    std::vector<Rect> list;
    for (const platform::Screen& screen : screens_.screens())
        list.push_back({static_cast<double>(screen.frame.x), static_cast<double>(screen.frame.y),
                        static_cast<double>(screen.frame.width),
                        static_cast<double>(screen.frame.height)});
    return list;
}

std::optional<Point> ScreenRecordingFramePanelQt::pointerLocation() {
    const auto pointer = screens_.pointerLocation();
    if (!pointer)
        return std::nullopt;
    return Point{static_cast<double>(pointer->x), static_cast<double>(pointer->y)};
}

void ScreenRecordingFramePanelQt::show(const Rect& display,
                                       const ScreenRecordingFrameContent& content) {
    const std::vector<platform::Screen> screens = screens_.screens();
    const platform::ScreenRect placed{static_cast<int>(std::lround(display.x)),
                                      static_cast<int>(std::lround(display.y)),
                                      static_cast<int>(std::lround(display.width)),
                                      static_cast<int>(std::lround(display.height))};
    // The window's frame is given in the island's coordinates, from the primary display.
    const Rect frame =
        platform::pointRectOf(placed, screens.empty() ? placed : screens.front().frame);
    if (!window_) {
        window_ = std::make_unique<platform::IslandPanelWindowQt>(
            frame,
            [this](QQuickWindow& window) {
                quickWindow_ = &window;
                item_ = new FrameItem(window.contentItem());
                item_->setSize(window.size());
                QObject::connect(&window, &QQuickWindow::widthChanged, item_,
                                 [this, &window] { item_->setSize(window.size()); });
                QObject::connect(&window, &QQuickWindow::heightChanged, item_,
                                 [this, &window] { item_->setSize(window.size()); });
            },
            platform::IslandPanelWindowQt::PointerInput::passesThrough);
        window_->setSharingType(platform::WindowSharingType::none);
    } else {
        window_->setFrame(frame);
    }
    item_->setSize(QSizeF(display.width, display.height));
    draw(content);
    window_->orderFront();
}

void ScreenRecordingFramePanelQt::draw(const ScreenRecordingFrameContent& content) {
    if (!quickWindow_ || !item_)
        return;
    // The clip first: a countdown that ends leaves the screen at once, before the repaint.
    quickWindow_->setProperty(
        platform::kWindowDrawnShapeProperty,
        drawnRegion(content, item_->size(), quickWindow_->devicePixelRatio()));
    item_->setContent(content);
}

void ScreenRecordingFramePanelQt::hide() {
    if (window_)
        window_->orderOut();
}

std::optional<std::uint32_t> ScreenRecordingFramePanelQt::windowNumber() const {
    if (!window_ || window_->windowId() == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(window_->windowId());
}

QImage ScreenRecordingFramePanelQt::picture(QSize size,
                                            const ScreenRecordingFrameContent& content) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintFrame(painter, QSizeF(size), content, std::nullopt, 1);
    return image;
}

}  // namespace korvane::app
