#include "app/windows/capture/screen_recording_selector_panels_qt.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRasterWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/localized.h"
#include "platform/display/screens.h"
#include "platform/linux/display/compositor_watch_x11.h"
#include "platform/windows/desktop_windows.h"
#include "settings/capture/capture_settings.h"
#include "ui/pictures/soft_shadow.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/text/qt_string.h"

namespace korvane::app {
namespace {

// How long the windows that the folding island uncovered take to draw themselves again before
// the still of the display is taken: until they do, X leaves the island's pixels on them.
constexpr std::chrono::milliseconds kUncoveredWindowsRedraw{120};

Rect rectOf(const platform::ScreenRect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

QRectF qrect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QColor white(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}
QColor black(double opacity) {
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}

QFont fontOf(double pixels, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(weight);
    return font;
}

// One item of the floating bar, laid out from its left edge.
struct BarItem {
    double width = 0;
    std::function<void(QPainter&, const QRectF&)> draw;
    std::function<void()> action;  // none: the item takes no clicks
};

class SelectorPanelWindow final : public QRasterWindow {
public:
    SelectorPanelWindow(const SelectorDisplay& display, const ScreenRecordingSelection& selection,
                        ScreenRecordingSelectorInput& input, CaptureSettings* settings,
                        std::array<bool, 3> options = {})
        : display_(display),
          selection_(&selection),
          input_(&input),
          settings_(settings),
          options_(options),
          symbols_(ui::SymbolImageProvider::programSymbolMap(),
                   ui::SymbolImageProvider::kProgramIconFolder) {
        QSurfaceFormat format;
        format.setAlphaBufferSize(8);
        setFormat(format);
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
        setGeometry(static_cast<int>(display.frame.x), static_cast<int>(display.frame.y),
                    static_cast<int>(display.frame.width), static_cast<int>(display.frame.height));
        setCursor(Qt::CrossCursor);
    }

    // Stops all reporting and drawing; the window goes later, as this may run in its own event.
    void shut() {
        selection_ = nullptr;
        input_ = nullptr;
        hide();
        deleteLater();
    }

public:
    // What the display showed as the panel opened, drawn under the dimming where no compositor
    // blends the window with the windows below (X would show its transparent pixels black).
    void setBackdrop(QPixmap still) {
        backdrop_ = std::move(still);
        update();
    }

    // Shows the panel over a still of `screen`, taken once the windows the island uncovered as
    // it folded have drawn again: a still taken at once kept the island's pixels on them, the
    // program's own windows among them, as their redraw waits for this very event loop.
    void showOverStillOf(QScreen* screen) {
        QTimer::singleShot(kUncoveredWindowsRedraw, this, [this, screen = QPointer(screen)] {
            if (selection_ == nullptr)
                return;  // closed meanwhile
            if (screen)
                setBackdrop(screen->grabWindow(0));
            show();
            if (key_)
                requestActivate();
        });
    }

    // Takes the keys, now or as soon as it shows.
    void makeKey() {
        key_ = true;
        if (isVisible())
            requestActivate();
    }

    // The panel as it draws now, on a transparent picture of the display's size.
    QImage picture() {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintOn(painter);
        return image;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintOn(painter);
    }

private:
    void paintOn(QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(0, 0, width(), height()), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!selection_)
            return;
        if (!backdrop_.isNull())
            painter.drawPixmap(QRectF(0, 0, width(), height()), backdrop_, backdrop_.rect());
        painter.setRenderHint(QPainter::Antialiasing);
        const std::optional<Rect> r = selection_->choiceRectOn(display_);
        const QRectF bounds(0, 0, width(), height());
        QPainterPath dim;
        dim.setFillRule(Qt::OddEvenFill);
        dim.addRect(bounds);
        if (r)
            dim.addRect(qrect(*r));
        painter.fillPath(dim, black(0.38));
        if (r)
            painter.fillRect(qrect(*r), black(0.01));
        if (!r && selection_->picksWindows() && selection_->hovered()) {
            const Rect h = selection_->hovered()->rect;
            QRectF local(h.x - display_.frame.x, h.y - display_.frame.y, h.width, h.height);
            QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
            QColor fill = accent;
            fill.setAlphaF(0.28f);
            painter.fillRect(local, fill);
            painter.setPen(QPen(accent, 2));
            painter.drawRect(local.adjusted(1, 1, -1, -1));
        }
        if (r)
            paintChoice(painter, *r);
        paintBar(painter, r);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!input_)
            return;
        const Point point{event->position().x(), event->position().y()};
        if (barPressed_)
            return;
        if (event->buttons() & Qt::LeftButton)
            input_->pointerDragged(display_, point, event->modifiers() & Qt::ShiftModifier);
        else
            input_->pointerMoved(display_, point);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!input_)
            return;
        if (event->button() == Qt::RightButton) {
            input_->secondaryPressed();
            return;
        }
        if (event->button() != Qt::LeftButton)
            return;
        for (const auto& [area, action] : targets_)
            if (area.contains(event->position())) {
                barPressed_ = true;
                requestActivate();
                action();
                return;
            }
        input_->pointerPressed(display_, {event->position().x(), event->position().y()});
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        if (std::exchange(barPressed_, false) || !input_)
            return;
        input_->pointerReleased();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!input_)
            return;
        SelectorKey key = SelectorKey::other;
        switch (event->key()) {
            case Qt::Key_Return:
                key = SelectorKey::returnKey;
                break;
            case Qt::Key_Enter:
                key = SelectorKey::keypadEnter;
                break;
            case Qt::Key_Space:
                key = SelectorKey::space;
                break;
            case Qt::Key_Escape:
                key = SelectorKey::escape;
                break;
            default:
                break;
        }
        if (!input_->keyPressed(key))
            QRasterWindow::keyPressEvent(event);
    }

private:
    void paintChoice(QPainter& painter, const Rect& r) {
        QPen outline(white(0.95), 1.5);
        outline.setDashPattern({6 / 1.5, 4 / 1.5});
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(qrect(r).adjusted(-0.75, -0.75, 0.75, 0.75));
        const auto& choice = *selection_->choice();
        if (choice.kind == ScreenRecordingSelection::Choice::Kind::area) {
            painter.setPen(QPen(black(0.5), 1));
            painter.setBrush(white(1));
            for (const Point& p : selectorHandlePoints(r))
                painter.drawRect(QRectF(p.x - 4, p.y - 4, 8, 8));
        }
        const QFont font = fontOf(12, QFont::DemiBold);
        const QString label = ui::qtString(selectorSizeLabelText(r));
        const QFontMetricsF metrics(font);
        const Rect box =
            selectorSizeLabelBox(r, {metrics.horizontalAdvance(label), metrics.height()});
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.7));
        painter.drawRoundedRect(qrect(box), 5, 5);
        painter.setFont(font);
        painter.setPen(white(1));
        painter.drawText(QRectF(box.x + 6, box.y + 3, box.width - 12, box.height - 6),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    QImage symbol(const char* name, double size, const QColor& colour, int weight) {
        QSize ignored;
        const QString id = QStringLiteral("%1/%2/%3")
                               .arg(QLatin1String(name))
                               .arg(colour.name(QColor::HexRgb).mid(1))
                               .arg(weight);
        const int pixels = static_cast<int>(size);
        return symbols_.requestImage(id, &ignored, QSize(pixels, pixels));
    }

    BarItem textItem(const QString& content, double size, QFont::Weight weight, double opacity) {
        const QFont font = fontOf(size, weight);
        const double width = QFontMetricsF(font).horizontalAdvance(content);
        return {width,
                [content, font, opacity](QPainter& p, const QRectF& area) {
                    p.setFont(font);
                    p.setPen(white(opacity));
                    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, content);
                },
                nullptr};
    }

    BarItem symbolItem(const char* name, double size, const QColor& colour, int weight) {
        QImage image = symbol(name, size, colour, weight);
        return {size,
                [image, size](QPainter& p, const QRectF& area) {
                    p.drawImage(QRectF(area.x(), area.center().y() - size / 2, size, size), image);
                },
                nullptr};
    }

    static BarItem divider() {
        return {1,
                [](QPainter& p, const QRectF& area) {
                    p.fillRect(QRectF(area.x(), area.center().y() - 11, 1, 22), white(0.15));
                },
                nullptr};
    }

    BarItem capsuleButton(const char* icon, double iconSize, bool redDot, const QString& label,
                          double textSize, double gap, double margin, double height, double fill,
                          std::function<void()> action) {
        const QFont font = fontOf(textSize, QFont::DemiBold);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(label);
        const double leading = redDot ? 10 : iconSize;
        QImage image = icon ? symbol(icon, iconSize, Qt::white, 600) : QImage();
        return {margin * 2 + leading + gap + textWidth,
                [=](QPainter& p, const QRectF& area) {
                    const QRectF capsule(area.x(), area.center().y() - height / 2, area.width(),
                                         height);
                    p.setPen(Qt::NoPen);
                    p.setBrush(white(fill));
                    p.drawRoundedRect(capsule, height / 2, height / 2);
                    const double x = capsule.x() + margin;
                    if (redDot) {
                        p.setBrush(QColor(255, 59, 48));
                        p.drawEllipse(QRectF(x, capsule.center().y() - 5, 10, 10));
                    } else {
                        p.drawImage(
                            QRectF(x, capsule.center().y() - iconSize / 2, iconSize, iconSize),
                            image);
                    }
                    p.setFont(font);
                    p.setPen(white(1));
                    p.drawText(QRectF(x + leading + gap, capsule.y(), textWidth + 2, height),
                               Qt::AlignLeft | Qt::AlignVCenter, label);
                },
                std::move(action)};
    }

    // A toggle of `setting`, or showing `fixed` when there are no settings.
    BarItem toggle(Setting<bool>* setting, bool fixed, const char* on, const char* off) {
        const bool value = setting ? setting->get() : fixed;
        QImage image = symbol(value ? on : off, 13, value ? QColor(Qt::black) : white(1), 600);
        return {30,
                [image, value](QPainter& p, const QRectF& area) {
                    const QRectF capsule(area.x(), area.center().y() - 14, 30, 28);
                    p.setPen(Qt::NoPen);
                    p.setBrush(value ? white(1) : white(0.12));
                    p.drawRoundedRect(capsule, 14, 14);
                    p.setOpacity(value ? 1 : 0.85);
                    p.drawImage(
                        QRectF(capsule.center().x() - 6.5, capsule.center().y() - 6.5, 13, 13),
                        image);
                    p.setOpacity(1);
                },
                [this, setting] {
                    if (!setting)
                        return;
                    setting->set(!setting->get());
                    update();
                }};
    }

    std::vector<BarItem> barItems() {
        std::vector<BarItem> items;
        const auto& choice = selection_->choice();
        const bool windows = selection_->picksWindows();
        if (!choice) {
            items.push_back(
                symbolItem(windows ? "macwindow" : "rectangle.dashed", 14, white(1), 600));
            items.push_back(textItem(
                windows ? ui::qtString(
                              localized("ScreenRecordingSelector", "Click the window to record"))
                        : ui::qtString(localized("ScreenRecordingSelector",
                                                 "Drag across the part of the screen to record")),
                13, QFont::Medium, 1));
            items.push_back(textItem(windows
                                         ? ui::qtString(localized("ScreenRecordingSelector",
                                                                  "Press Space to drag an area"))
                                         : ui::qtString(localized("ScreenRecordingSelector",
                                                                  "Press Space to pick a window")),
                                     11, QFont::Medium, 0.5));
            items.push_back(divider());
            items.push_back(capsuleButton(
                "display", 11, false,
                ui::qtString(localized("ScreenRecordingSelector", "Record Entire Screen")), 12, 5,
                10, 28, 0.12, [this] {
                    if (input_)
                        input_->wholeScreenPressed(display_);
                }));
        } else {
            const bool window = choice->kind == ScreenRecordingSelection::Choice::Kind::window;
            items.push_back(capsuleButton(
                nullptr, 0, true,
                window ? ui::qtString(localized("ScreenRecordingSelector", "Record Window"))
                       : ui::qtString(localized("ScreenRecordingSelector", "Record Area")),
                13, 6, 14, 30, 0.16, [this] {
                    if (input_)
                        input_->recordPressed();
                }));
            items.push_back(divider());
            items.push_back(toggle(settings_ ? &settings_->screenRecordingMicrophone : nullptr,
                                   options_[0], "mic.fill", "mic.slash"));
            items.push_back(toggle(settings_ ? &settings_->screenRecordingSystemAudio : nullptr,
                                   options_[1], "speaker.wave.2.fill", "speaker.slash"));
            items.push_back(toggle(settings_ ? &settings_->screenRecordingShowsClicks : nullptr,
                                   options_[2], "cursorarrow.click", "cursorarrow"));
        }
        items.push_back(divider());
        QImage cross = symbol("xmark", 12, white(1), 700);
        items.push_back({28,
                         [cross](QPainter& p, const QRectF& area) {
                             const QRectF circle(area.x(), area.center().y() - 14, 28, 28);
                             p.setPen(Qt::NoPen);
                             p.setBrush(white(0.12));
                             p.drawEllipse(circle);
                             p.setOpacity(0.85);
                             p.drawImage(
                                 QRectF(circle.center().x() - 6, circle.center().y() - 6, 12, 12),
                                 cross);
                             p.setOpacity(1);
                         },
                         [this] {
                             if (input_)
                                 input_->cancelPressed();
                         }});
        return items;
    }

    void paintBar(QPainter& painter, const std::optional<Rect>& r) {
        targets_.clear();
        // An area or window on another display only: this display shows no bar.
        if (selection_->choice() && !r)
            return;
        std::vector<BarItem> items = barItems();
        double width = 20 + 8 * static_cast<double>(items.size() - 1);
        for (const BarItem& item : items)
            width += item.width;
        const Rect frame =
            selectorBarFrame({width, 44}, r, {display_.frame.width, display_.frame.height});
        const QRectF bar = qrect(frame);
        // Its shadow: black at 40 %, blurred by 14, 6 points down.
        const double margin = softShadowMargin(14);
        drawSoftShadow(painter, bar.adjusted(-margin, -margin + 6, margin, margin + 6),
                       softShadowPicture(bar.size(), 14, black(0.4), 14));
        QPainterPath shape;
        shape.addRoundedRect(bar, 14, 14);
        painter.fillPath(shape, QColor::fromRgbF(0.12f, 0.12f, 0.12f, 0.94f));
        painter.setPen(QPen(white(0.14), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 13.5, 13.5);
        double x = bar.x() + 10;
        for (const BarItem& item : items) {
            const QRectF area(x, bar.y(), item.width, bar.height());
            item.draw(painter, area);
            if (item.action)
                targets_.push_back({area, item.action});
            x += item.width + 8;
        }
    }

    SelectorDisplay display_;
    QPixmap backdrop_;
    const ScreenRecordingSelection* selection_;
    ScreenRecordingSelectorInput* input_;
    CaptureSettings* settings_;
    std::array<bool, 3> options_;
    ui::SymbolImageProvider symbols_;
    std::vector<std::pair<QRectF, std::function<void()>>> targets_;
    bool barPressed_ = false;
    bool key_ = false;
};

class QtSelectorPanel final : public ScreenRecordingSelectorPanel {
public:
    explicit QtSelectorPanel(SelectorPanelWindow* window) : window_(window) {}
    ~QtSelectorPanel() override { close(); }

    void redraw() override {
        if (window_)
            window_->update();
    }
    void makeKey() override {
        if (window_)
            window_->makeKey();
    }
    void close() override {
        if (auto* window = window_.data()) {
            window_.clear();
            window->shut();
        }
    }

private:
    QPointer<SelectorPanelWindow> window_;
};

}  // namespace

ScreenRecordingSelectorPanelsQt::ScreenRecordingSelectorPanelsQt(platform::Screens& screens,
                                                                 platform::DesktopWindows& windows,
                                                                 CaptureSettings& settings)
    : screens_(screens), windows_(windows), settings_(settings) {}

std::vector<SelectorDisplay> ScreenRecordingSelectorPanelsQt::displays() {
    std::vector<SelectorDisplay> list;
    for (const platform::Screen& screen : screens_.screens())
        list.push_back({static_cast<std::uint32_t>(list.size()), rectOf(screen.frame)});
    return list;
}

std::vector<SelectorWindow> ScreenRecordingSelectorPanelsQt::pickableWindows() {
    std::vector<SelectorWindow> list;
    const auto listed = windows_.onScreenWindows();
    if (!listed || screens_.screens().empty())
        return list;
    const auto own = static_cast<int>(QCoreApplication::applicationPid());
    for (const platform::ListedWindow& window : *listed) {
        if (window.ownerProcessId == own || window.id == 0)
            continue;
        if (window.bounds.width < 60 || window.bounds.height < 40)
            continue;
        list.push_back({window.id, rectOf(window.bounds)});
    }
    return list;
}

QImage ScreenRecordingSelectorPanelsQt::picture(const SelectorDisplay& display,
                                                const ScreenRecordingSelection& selection,
                                                std::array<bool, 3> options) {
    struct NoInput final : ScreenRecordingSelectorInput {
        void pointerMoved(const SelectorDisplay&, Point) override {}
        void pointerPressed(const SelectorDisplay&, Point) override {}
        void pointerDragged(const SelectorDisplay&, Point, bool) override {}
        void pointerReleased() override {}
        void secondaryPressed() override {}
        bool keyPressed(SelectorKey) override { return false; }
        void recordPressed() override {}
        void cancelPressed() override {}
        void wholeScreenPressed(const SelectorDisplay&) override {}
    } input;
    SelectorPanelWindow window(display, selection, input, nullptr, options);
    return window.picture();
}

std::optional<Point> ScreenRecordingSelectorPanelsQt::pointerLocation() {
    const auto pointer = screens_.pointerLocation();
    if (!pointer)
        return std::nullopt;
    return Point{static_cast<double>(pointer->x), static_cast<double>(pointer->y)};
}

void ScreenRecordingSelectorPanelsQt::takeFocus() {
    focusReturnsTo_.reset();
    const auto focused = windows_.focusedWindow();
    if (focused && focused->id != 0 &&
        focused->processId != static_cast<int>(QCoreApplication::applicationPid()))
        focusReturnsTo_ = focused->id;
}

void ScreenRecordingSelectorPanelsQt::returnFocus() {
    if (const auto window = std::exchange(focusReturnsTo_, std::nullopt))
        windows_.activate(*window);
}

std::unique_ptr<ScreenRecordingSelectorPanel> ScreenRecordingSelectorPanelsQt::open(
    const SelectorDisplay& display, const ScreenRecordingSelection& selection,
    ScreenRecordingSelectorInput& input) {
    auto* window = new SelectorPanelWindow(display, selection, input, &settings_);
    // Without a compositor the translucent overlay would black the display out: it shows a still
    // of the display, taken before it covers it.
    if (!platform::CompositorWatchX11({}).running()) {
        const Rect& frame = display.frame;
        window->showOverStillOf(QGuiApplication::screenAt(
            QPoint(static_cast<int>(frame.midX()), static_cast<int>(frame.midY()))));
    } else {
        window->show();
    }
    return std::make_unique<QtSelectorPanel>(window);
}

}  // namespace korvane::app
