#include "dictation/views/hud/recording_hud_panel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <cmath>
#include <random>

#include "core/logger.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/views/hud/recording_hud_view_model.h"

namespace korvane {
namespace {

// Uniform draws from 0 to 1 inclusive, seeded by the system.
RecordingHUDAnimation::Uniform systemUniform() {
    auto generator = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [generator] {
        std::uniform_real_distribution<double> draw(0.0, std::nextafter(1.0, 2.0));
        return draw(*generator);
    };
}

}  // namespace

RecordingHUDPanel::RecordingHUDPanel(QQmlEngine& engine, Observable<RecordingHUDMode>& mode,
                                     Observable<HUDStyle>& style, Observable<float>& level,
                                     Scheduler& mainQueue)
    : viewModel_(std::make_unique<RecordingHUDViewModel>(mode, style, level, mainQueue,
                                                         systemUniform())),
      window_(std::make_unique<QQuickWindow>()) {
    // A tooltip-type window bypassing the window manager is override-redirect on X11: unmanaged,
    // never focused, on every desktop. No input means an empty input region: clicks go through.
    window_->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                      Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                      Qt::X11BypassWindowManagerHint);
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->resize(RecordingHUDController::kPanelWidth, RecordingHUDController::kPanelHeight);

    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Dictation/RecordingHUDView.qml")),
        QQmlComponent::PreferSynchronous);
    QQuickItem* view = nullptr;
    if (component.isReady()) {
        view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel_.get())}}));
    }
    if (!view) {
        Logger("app.korvane", "Coordinator")
            .error("The recording HUD could not be made: {}",
                   component.errorString().toStdString());
        return;
    }
    view->setParentItem(window_->contentItem());
    view->setParent(window_.get());
    view->setSize(window_->size());
    view_ = view;
}

RecordingHUDPanel::~RecordingHUDPanel() {
    // The view binds to the view model until it goes.
    delete view_;
    window_.reset();
}

void RecordingHUDPanel::moveTo(platform::ScreenPoint origin) {
    window_->setPosition(origin.x, origin.y);
}

void RecordingHUDPanel::orderFront() {
    window_->show();
    window_->raise();
}

void RecordingHUDPanel::orderOut() {
    window_->hide();
}

}  // namespace korvane
