#pragma once

// CameraMirrorPanelQt: the camera mirror's panel on the desktop: a transparent Qt Quick window
// made like the island's panel (platform::IslandPanelWindowQt: it never takes the focus, stays
// above other windows, shows on every workspace and is left out of task bars and pagers),
// drawing CameraMirrorView.qml over the camera service and the settings, with the controller's
// actions. Where no compositor blends translucency the window is clipped to the mirror's outline.
// Fades animate the view's opacity (a fading-out view takes no input), moves the window's frame.
// The window goes when the event loop ends, as the panel may outlive the application. Main thread.

#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "core/observable.h"
#include "tools/camera_mirror/camera_mirror_panel.h"

class QPropertyAnimation;
class QQmlEngine;
class QQuickItem;
class QVariantAnimation;

namespace korvane {
class CameraMirrorViewModel;
}

namespace korvane {
class AppSettings;
class CameraMirrorService;
namespace platform {
class IslandPanelWindowQt;
}
}  // namespace korvane

namespace korvane::app {

class CameraMirrorPanelQt final : public CameraMirrorPanel {
public:
    // `engine` has the Korvane.Island module; it, `service` and `settings` outlive the panel.
    CameraMirrorPanelQt(QQmlEngine& engine, CameraMirrorService& service, AppSettings& settings,
                        const Rect& frame, CameraMirrorActions actions);
    ~CameraMirrorPanelQt() override;
    CameraMirrorPanelQt(const CameraMirrorPanelQt&) = delete;
    CameraMirrorPanelQt& operator=(const CameraMirrorPanelQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override;
    void orderFront() override;
    void orderOut() override;
    void setOpacity(double opacity) override;
    void fadeTo(double opacity, double seconds) override;
    void animateFrame(const Rect& frame, double seconds) override;
    void setOptionsOpen(bool open) override;
    std::uint64_t windowId() const override;

    QQuickItem* viewForTest() const;

    // The maker the mirror's controller is given.
    static MakeCameraMirrorPanel maker(QQmlEngine& engine, CameraMirrorService& service,
                                       AppSettings& settings);

private:
    void dropWindow();
    void keepOutline();

    AppSettings& settings_;
    std::unique_ptr<platform::IslandPanelWindowQt> window_;
    QMetaObject::Connection quitting_;
    QPointer<QQuickItem> view_;
    QPointer<CameraMirrorViewModel> viewModel_;
    QPointer<QPropertyAnimation> fade_;
    QPointer<QVariantAnimation> move_;
    Subscription shape_;
};

}  // namespace korvane::app
