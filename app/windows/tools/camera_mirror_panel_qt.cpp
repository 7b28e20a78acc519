#include "app/windows/tools/camera_mirror_panel_qt.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QRegion>
#include <QVariantAnimation>

#include "island/views/camera_mirror/camera_mirror_view_model.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/windows/window_drawn_shape.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_geometry.h"
#include "ui/windows/view_in_window.h"

namespace korvane::app {
namespace {

QUrl cameraMirrorView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/CameraMirrorView.qml"));
}

}  // namespace

CameraMirrorPanelQt::CameraMirrorPanelQt(QQmlEngine& engine, CameraMirrorService& service,
                                         AppSettings& settings, const Rect& frame,
                                         CameraMirrorActions actions)
    : settings_(settings) {
    window_ = std::make_unique<platform::IslandPanelWindowQt>(frame, [&](QQuickWindow& window) {
        window.setTitle(QCoreApplication::translate("CameraMirror", "Camera Mirror"));
        auto viewModel =
            std::make_unique<CameraMirrorViewModel>(service, settings, std::move(actions));
        viewModel_ = viewModel.get();
        view_ = ui::putViewInWindow(engine, window, cameraMirrorView(), std::move(viewModel));
        if (view_)
            ui::sizeViewToWindow(*view_, window);
    });
    keepOutline();
    shape_ = settings_.cameraMirrorShape.subscribe([this](CameraMirrorShape) { keepOutline(); });
    if (QCoreApplication* application = QCoreApplication::instance())
        quitting_ =
            QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { dropWindow(); });
}

CameraMirrorPanelQt::~CameraMirrorPanelQt() {
    QObject::disconnect(quitting_);
    if (fade_)
        fade_->stop();
    if (move_)
        move_->stop();
}

void CameraMirrorPanelQt::dropWindow() {
    if (fade_)
        fade_->stop();
    if (move_)
        move_->stop();
    view_.clear();
    window_.reset();
}

// The outline in the window's device pixels, for the desktop to clip to where nothing blends
// the transparent corners.
void CameraMirrorPanelQt::keepOutline() {
    if (!window_)
        return;
    QQuickWindow& window = window_->windowForTest();
    const Rect frame = window_->frame();
    const CameraMirrorShape shape = settings_.cameraMirrorShape.get();
    const double scale = window.devicePixelRatio();
    const double radius = cameraMirrorCornerRadius(shape, frame.size()) * scale;
    const QRectF bounds(0, 0, frame.width * scale, frame.height * scale);
    QPainterPath path;
    if (shape == CameraMirrorShape::circle) {
        const double side = std::min(bounds.width(), bounds.height());
        path.addEllipse(
            QRectF(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side));
    } else {
        path.addRoundedRect(bounds, radius, radius);
    }
    window.setProperty(platform::kWindowDrawnShapeProperty,
                       QRegion(path.toFillPolygon().toPolygon()));
}

void CameraMirrorPanelQt::setFrame(const Rect& frame) {
    if (!window_)
        return;
    const bool resized = frame.size() != window_->frame().size();
    window_->setFrame(frame);
    if (resized)
        keepOutline();
}

Rect CameraMirrorPanelQt::frame() const {
    return window_ ? window_->frame() : Rect{};
}

QQuickItem* CameraMirrorPanelQt::viewForTest() const {
    return view_.data();
}

void CameraMirrorPanelQt::orderFront() {
    if (window_)
        window_->orderFront();
}

void CameraMirrorPanelQt::orderOut() {
    if (window_)
        window_->orderOut();
}

void CameraMirrorPanelQt::setOpacity(double opacity) {
    if (fade_)
        fade_->stop();
    if (!view_)
        return;
    view_->setOpacity(opacity);
    view_->setEnabled(opacity > 0);
}

void CameraMirrorPanelQt::fadeTo(double opacity, double seconds) {
    if (fade_)
        fade_->stop();
    if (!view_)
        return;
    // A mirror fading out after a hide is still drawn, but its bar and edges take no press meant
    // for what lies under it, nor a drag that would move the next mirror.
    view_->setEnabled(opacity > 0);
    auto* animation = new QPropertyAnimation(view_.data(), "opacity", view_.data());
    animation->setDuration(static_cast<int>(seconds * 1000));
    animation->setEndValue(opacity);
    fade_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CameraMirrorPanelQt::animateFrame(const Rect& frame, double seconds) {
    if (move_)
        move_->stop();
    if (!window_)
        return;
    const Rect from = window_->frame();
    auto* animation = new QVariantAnimation();
    animation->setDuration(static_cast<int>(seconds * 1000));
    animation->setStartValue(QRectF(from.x, from.y, from.width, from.height));
    animation->setEndValue(QRectF(frame.x, frame.y, frame.width, frame.height));
    animation->setEasingCurve(QEasingCurve::OutQuad);
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                     [this](const QVariant& value) {
                         const QRectF rect = value.toRectF();
                         setFrame({rect.x(), rect.y(), rect.width(), rect.height()});
                     });
    // The last step lands exactly on the target, whatever the easing rounded.
    QObject::connect(animation, &QVariantAnimation::finished, animation,
                     [this, frame] { setFrame(frame); });
    move_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CameraMirrorPanelQt::setOptionsOpen(bool open) {
    if (viewModel_)
        viewModel_->setOptionsOpen(open);
}

std::uint64_t CameraMirrorPanelQt::windowId() const {
    return window_ ? window_->windowId() : 0;
}

MakeCameraMirrorPanel CameraMirrorPanelQt::maker(QQmlEngine& engine, CameraMirrorService& service,
                                                 AppSettings& settings) {
    return [&engine, &service, &settings](const Rect& frame, CameraMirrorActions actions) {
        return std::make_unique<CameraMirrorPanelQt>(engine, service, settings, frame,
                                                     std::move(actions));
    };
}

}  // namespace korvane::app
