#include "app/windows/island/meeting_countdown_panel_qt.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>

#include "island/views/meetings/prompt/meeting_countdown_view_model.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/windows/window_drawn_shape.h"
#include "ui/windows/view_in_window.h"

namespace korvane::app {
namespace {

constexpr double kCornerRadius = 12;

QUrl meetingCountdownView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/MeetingCountdownView.qml"));
}

// The card's rounded outline in the window's device pixels, for the desktop to clip to where
// nothing blends its transparent corners.
QRegion cardOutline(const QQuickWindow& window) {
    const double scale = window.devicePixelRatio();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, DesktopMeetingCountdownController::kPanelWidth * scale,
                               DesktopMeetingCountdownController::kPanelHeight * scale),
                        kCornerRadius * scale, kCornerRadius * scale);
    return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

MeetingCountdownPanelQt::MeetingCountdownPanelQt(QQmlEngine& engine,
                                                 MeetingCountdownController& controller) {
    const Rect frame{0, 0, DesktopMeetingCountdownController::kPanelWidth,
                     DesktopMeetingCountdownController::kPanelHeight};
    window_ = std::make_unique<platform::IslandPanelWindowQt>(frame, [&](QQuickWindow& window) {
        auto viewModel = std::make_unique<MeetingCountdownViewModel>(
            controller.state,
            [&controller](MeetingCountdownAnswer answer) { controller.answer(answer); },
            [&controller](bool hovered) { controller.setHovered(hovered); });
        view_ = ui::putViewInWindow(engine, window, meetingCountdownView(), std::move(viewModel));
        window.setProperty(platform::kWindowDrawnShapeProperty, cardOutline(window));
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        quitting_ =
            QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { dropWindow(); });
}

MeetingCountdownPanelQt::~MeetingCountdownPanelQt() {
    QObject::disconnect(quitting_);
    if (fade_)
        fade_->stop();
}

void MeetingCountdownPanelQt::dropWindow() {
    if (fade_)
        fade_->stop();
    window_.reset();
}

void MeetingCountdownPanelQt::setFrame(const Rect& frame) {
    if (window_)
        window_->setFrame(frame);
}

QQuickItem* MeetingCountdownPanelQt::viewForTest() const {
    return view_.data();
}

Rect MeetingCountdownPanelQt::frame() const {
    return window_ ? window_->frame() : Rect{};
}

void MeetingCountdownPanelQt::orderFront() {
    if (window_)
        window_->orderFront();
}

void MeetingCountdownPanelQt::orderOut() {
    if (window_)
        window_->orderOut();
}

void MeetingCountdownPanelQt::setOpacity(double opacity) {
    if (fade_)
        fade_->stop();
    if (view_) {
        view_->setOpacity(opacity);
        view_->setEnabled(true);
    }
}

void MeetingCountdownPanelQt::fadeOut(double seconds, std::function<void()> done) {
    if (fade_)
        fade_->stop();
    if (!view_) {
        if (done)
            done();
        return;
    }
    // Still drawn as it fades, it takes no click meant for what lies under it: a Stop pressed
    // on a recording's notice as it goes would stop what it only announced.
    view_->setEnabled(false);
    auto* animation = new QPropertyAnimation(view_.data(), "opacity", view_.data());
    animation->setDuration(static_cast<int>(seconds * 1000));
    animation->setEndValue(0.0);
    // Only an animation that ran to its end completes the fade; one stopped by a new showing
    // does not.
    QObject::connect(animation, &QPropertyAnimation::finished, view_.data(),
                     [animation, done = std::move(done)] {
                         if (animation->currentTime() >= animation->duration() && done)
                             done();
                     });
    fade_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

MakeMeetingCountdownPanel MeetingCountdownPanelQt::maker(QQmlEngine& engine) {
    return [&engine](MeetingCountdownController& controller) {
        return std::make_unique<MeetingCountdownPanelQt>(engine, controller);
    };
}

}  // namespace korvane::app
