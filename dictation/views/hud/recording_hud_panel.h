#pragma once

// RecordingHUDPanel: the recording HUD's window: a transparent 500 x 124 panel drawing
// RecordingHUDView.qml, made once and then only shown and hidden. It never takes the focus and
// lets every click through (an empty input region), and is left out of the window manager's
// hands (override-redirect), so it floats above every window, full-screen ones included, on
// every desktop, and appears in no task bar or pager. Main thread.

#include <QPointer>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "dictation/hud/hud_panel.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace korvane {

class RecordingHUDViewModel;

class RecordingHUDPanel final : public HudPanel {
public:
    // Everything given outlives the panel; the engine has the Korvane.Dictation module.
    RecordingHUDPanel(QQmlEngine& engine, Observable<RecordingHUDMode>& mode,
                      Observable<HUDStyle>& style, Observable<float>& level,
                      Scheduler& mainQueue);
    ~RecordingHUDPanel() override;

    void moveTo(platform::ScreenPoint origin) override;
    void orderFront() override;
    void orderOut() override;

    QQuickWindow& window() const { return *window_; }
    RecordingHUDViewModel& viewModel() const { return *viewModel_; }

private:
    std::unique_ptr<RecordingHUDViewModel> viewModel_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> view_;
};

}  // namespace korvane
