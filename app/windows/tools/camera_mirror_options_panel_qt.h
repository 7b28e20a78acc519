#pragma once

// CameraMirrorOptionsPanelQt: the camera mirror's options on the desktop: a transparent Qt Quick
// window made like the mirror's (platform::IslandPanelWindowQt: no focus, above other windows,
// on every workspace) drawing CameraMirrorOptionsView.qml over the camera service and the
// settings. Its fitting height is the view's own. The window goes when the event loop ends.
// Main thread.

#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "tools/camera_mirror/camera_mirror_options_panel.h"

class QQmlEngine;
class QQuickItem;

namespace korvane {
class AppSettings;
class CameraMirrorService;
namespace platform {
class IslandPanelWindowQt;
}
}  // namespace korvane

namespace korvane::app {

class CameraMirrorOptionsPanelQt final : public CameraMirrorOptionsPanel {
public:
    // `engine` has the Korvane.Island module; it, `service` and `settings` outlive the panel.
    CameraMirrorOptionsPanelQt(QQmlEngine& engine, CameraMirrorService& service,
                               AppSettings& settings, CameraMirrorOptionsActions actions);
    ~CameraMirrorOptionsPanelQt() override;
    CameraMirrorOptionsPanelQt(const CameraMirrorOptionsPanelQt&) = delete;
    CameraMirrorOptionsPanelQt& operator=(const CameraMirrorOptionsPanelQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override;
    double fittingHeight() const override;
    void orderFront() override;
    void orderOut() override;
    std::uint64_t windowId() const override;

    QQuickItem* viewForTest() const;

    static MakeCameraMirrorOptionsPanel maker(QQmlEngine& engine, CameraMirrorService& service,
                                              AppSettings& settings);

private:
    std::unique_ptr<platform::IslandPanelWindowQt> window_;
    QMetaObject::Connection quitting_;
    QPointer<QQuickItem> view_;
};

}  // namespace korvane::app
