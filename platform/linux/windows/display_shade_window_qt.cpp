#include "platform/linux/windows/display_shade_window_qt.h"

#include <QPainter>
#include <QRasterWindow>

namespace korvane::platform {

class DisplayShadeWindowQt::Window final : public QRasterWindow {
public:
    Window() {
        setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                 Qt::X11BypassWindowManagerHint);
        setTitle(QStringLiteral("Korvane display shade"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    }
};

DisplayShadeWindowQt::DisplayShadeWindowQt() : window_(std::make_unique<Window>()) {}

DisplayShadeWindowQt::~DisplayShadeWindowQt() = default;

void DisplayShadeWindowQt::show(const QRect& frame, double opacity) {
    window_->setGeometry(frame);
    window_->setOpacity(opacity);
    if (!window_->isVisible())
        window_->show();
    window_->raise();
    window_->update();
}

}  // namespace korvane::platform
