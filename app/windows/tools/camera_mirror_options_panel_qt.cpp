#include "app/windows/tools/camera_mirror_options_panel_qt.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "island/views/camera_mirror/camera_mirror_options_view_model.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "ui/windows/view_in_window.h"

namespace korvane::app {

CameraMirrorOptionsPanelQt::CameraMirrorOptionsPanelQt(QQmlEngine& engine,
                                                       CameraMirrorService& service,
                                                       AppSettings& settings,
                                                       CameraMirrorOptionsActions actions) {
    // Placed by the controller once it is measured.
    const Rect start{0, 0, kWidth, 1};
    window_ = std::make_unique<platform::IslandPanelWindowQt>(start, [&](QQuickWindow& window) {
        window.setTitle(QCoreApplication::translate("CameraMirror", "Camera Mirror"));
        auto viewModel = std::make_unique<CameraMirrorOptionsViewModel>(
            service, settings, std::move(actions),
            platform::IslandPanelWindowQt::kCanHideFromCapture);
        view_ = ui::putViewInWindow(
            engine, window,
            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/CameraMirrorOptionsView.qml")),
            std::move(viewModel));
        if (view_)
            ui::sizeViewToWindow(*view_, window);
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        quitting_ = QObject::connect(application, &QCoreApplication::aboutToQuit, [this] {
            view_.clear();
            window_.reset();
        });
}

CameraMirrorOptionsPanelQt::~CameraMirrorOptionsPanelQt() {
    QObject::disconnect(quitting_);
}

void CameraMirrorOptionsPanelQt::setFrame(const Rect& frame) {
    if (window_)
        window_->setFrame(frame);
}

Rect CameraMirrorOptionsPanelQt::frame() const {
    return window_ ? window_->frame() : Rect{};
}

double CameraMirrorOptionsPanelQt::fittingHeight() const {
    return view_ ? view_->implicitHeight() : 0;
}

void CameraMirrorOptionsPanelQt::orderFront() {
    if (window_)
        window_->orderFront();
}

void CameraMirrorOptionsPanelQt::orderOut() {
    if (window_)
        window_->orderOut();
}

QQuickItem* CameraMirrorOptionsPanelQt::viewForTest() const {
    return view_.data();
}

std::uint64_t CameraMirrorOptionsPanelQt::windowId() const {
    return window_ ? window_->windowId() : 0;
}

MakeCameraMirrorOptionsPanel CameraMirrorOptionsPanelQt::maker(QQmlEngine& engine,
                                                               CameraMirrorService& service,
                                                               AppSettings& settings) {
    return [&engine, &service, &settings](CameraMirrorOptionsActions actions) {
        return std::make_unique<CameraMirrorOptionsPanelQt>(engine, service, settings,
                                                            std::move(actions));
    };
}

}  // namespace korvane::app
