#pragma once

// ScreenCleaningPanelsQt: the screen-cleaning panels on the desktop: one borderless black Qt Quick
// window per display, above every other window (the window manager does not place or decorate
// it), drawing ScreenCleaningView.qml over the run's model, faded by the window's opacity (at
// once where no compositor runs). The mouse pointer is hidden with a blank cursor until it moves
// over a panel. The panel that is made key takes the keyboard focus; when the panels close, the
// window manager gives it back to the window that had it, so takeFocus() and returnFocus() have
// nothing of their own to do here. Main thread.

#include <functional>
#include <memory>

#include "tools/screen_cleaning/screen_cleaning_panels.h"

class QObject;
class QQmlEngine;

namespace korvane::app {

class ScreenCleaningPanelsQt final : public ScreenCleaningPanels {
public:
    // `engine` outlives the panels; `done` ends cleaning, from a panel's "Done".
    explicit ScreenCleaningPanelsQt(QQmlEngine& engine, std::function<void()> done = {});
    ~ScreenCleaningPanelsQt() override;
    ScreenCleaningPanelsQt(const ScreenCleaningPanelsQt&) = delete;
    ScreenCleaningPanelsQt& operator=(const ScreenCleaningPanelsQt&) = delete;

    std::unique_ptr<ScreenCleaningPanel> open(const platform::Screen& screen,
                                              ScreenCleaningModel& model) override;
    void hidePointerUntilMoved() override;
    void showPointer() override;
    void takeFocus() override {}
    void returnFocus() override {}

    bool isPointerHidden() const { return pointerHidden_; }

private:
    class PointerWatch;

    QQmlEngine& engine_;
    std::function<void()> done_;
    bool pointerHidden_ = false;
    std::unique_ptr<PointerWatch> pointerWatch_;
};

}  // namespace korvane::app
