#pragma once

// MeetingCountdownPanelQt: the meeting countdown's own panel on the desktop: a transparent
// 400 x 76 Qt Quick window made like the island's panel (platform::IslandPanelWindowQt: it never
// takes the focus, stays above other windows, shows on every workspace and is left out of task
// bars and pagers), drawing MeetingCountdownView.qml over the controller's state. Its buttons
// answer the controller and the pointer's hover is reported to it; fading out, it takes no
// input. Where no compositor blends
// translucency, the window is clipped to its rounded card. It cannot be kept out of other
// programs' screen captures on X11. The window goes when the event loop ends, as the panel may
// outlive the application. Main thread.

#include <QMetaObject>
#include <QPointer>
#include <memory>

#include "meetings/countdown/meeting_countdown_panel.h"

class QPropertyAnimation;
class QQmlEngine;
class QQuickItem;

namespace korvane {
class MeetingCountdownController;
namespace platform {
class IslandPanelWindowQt;
}
}  // namespace korvane

namespace korvane::app {

class MeetingCountdownPanelQt final : public MeetingCountdownPanel {
public:
    // `engine` has the Korvane.App module; it and `controller` outlive the panel.
    MeetingCountdownPanelQt(QQmlEngine& engine, MeetingCountdownController& controller);
    ~MeetingCountdownPanelQt() override;
    MeetingCountdownPanelQt(const MeetingCountdownPanelQt&) = delete;
    MeetingCountdownPanelQt& operator=(const MeetingCountdownPanelQt&) = delete;

    void setFrame(const Rect& frame) override;
    Rect frame() const override;
    void orderFront() override;
    void orderOut() override;
    void setOpacity(double opacity) override;
    void fadeOut(double seconds, std::function<void()> done) override;

    platform::IslandPanelWindowQt& windowForTest() const { return *window_; }
    QQuickItem* viewForTest() const;

    // The maker the countdown controller is given.
    static MakeMeetingCountdownPanel maker(QQmlEngine& engine);

private:
    void dropWindow();

    std::unique_ptr<platform::IslandPanelWindowQt> window_;
    QMetaObject::Connection quitting_;
    QPointer<QQuickItem> view_;
    QPointer<QPropertyAnimation> fade_;
};

}  // namespace korvane::app
