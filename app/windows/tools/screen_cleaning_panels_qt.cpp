#include "app/windows/tools/screen_cleaning_panels_qt.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

#include "app/windows/tools/screen_cleaning_view_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane::app {
namespace {

QUrl screenCleaningView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/ScreenCleaningView.qml"));
}

class PanelWindow final : public ScreenCleaningPanel {
public:
    PanelWindow(QQmlEngine& engine, const platform::Screen& screen, ScreenCleaningModel& model,
                QObject* pointerWatch, const std::function<void()>& done)
        : frame_(screen.frame), window_(new QQuickWindow) {
        window_->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::BypassWindowManagerHint);
        window_->setColor(Qt::black);
        window_->setGeometry(frame_.x, frame_.y, frame_.width, frame_.height);
        window_->setOpacity(0);
        window_->installEventFilter(pointerWatch);
        // The view fills its screen, so that the guide stands in the screen's middle.
        if (QQuickItem* view =
                ui::putViewInWindow(engine, *window_, screenCleaningView(),
                                    std::make_unique<ScreenCleaningViewModel>(model, done)))
            ui::sizeViewToWindow(*view, *window_);
        window_->show();
    }
    ~PanelWindow() override { close(); }

    platform::ScreenRect frame() const override { return frame_; }
    void setOpacity(double opacity) override {
        if (window_)
            window_->setOpacity(opacity);
    }
    void fadeTo(double opacity, double seconds, std::function<void()> done) override {
        if (!window_) {
            if (done)
                done();
            return;
        }
        auto* animation = new QPropertyAnimation(window_.data(), "opacity", window_.data());
        animation->setDuration(static_cast<int>(seconds * 1000));
        animation->setEndValue(opacity);
        QObject::connect(animation, &QPropertyAnimation::finished, window_.data(),
                         [done = std::move(done)] {
                             if (done)
                                 done();
                         });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    void makeKey() override {
        if (window_)
            window_->requestActivate();
    }
    void close() override {
        if (!window_)
            return;
        QQuickWindow* window = window_.data();
        window_.clear();
        window->hide();
        // Later, not now: this may run inside the window's own fade animation.
        window->deleteLater();
    }

private:
    platform::ScreenRect frame_;
    QPointer<QQuickWindow> window_;
};

}  // namespace

// Shows the pointer again once it moves over a panel.
class ScreenCleaningPanelsQt::PointerWatch final : public QObject {
public:
    explicit PointerWatch(ScreenCleaningPanelsQt& panels) : panels_(panels) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && panels_.isPointerHidden())
            panels_.showPointer();
        return QObject::eventFilter(watched, event);
    }

private:
    ScreenCleaningPanelsQt& panels_;
};

ScreenCleaningPanelsQt::ScreenCleaningPanelsQt(QQmlEngine& engine, std::function<void()> done)
    : engine_(engine), done_(std::move(done)), pointerWatch_(std::make_unique<PointerWatch>(*this)) {}

ScreenCleaningPanelsQt::~ScreenCleaningPanelsQt() {
    showPointer();
}

std::unique_ptr<ScreenCleaningPanel> ScreenCleaningPanelsQt::open(const platform::Screen& screen,
                                                                  ScreenCleaningModel& model) {
    return std::make_unique<PanelWindow>(engine_, screen, model, pointerWatch_.get(), done_);
}

void ScreenCleaningPanelsQt::hidePointerUntilMoved() {
    if (pointerHidden_)
        return;
    pointerHidden_ = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void ScreenCleaningPanelsQt::showPointer() {
    if (!pointerHidden_)
        return;
    pointerHidden_ = false;
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace korvane::app
