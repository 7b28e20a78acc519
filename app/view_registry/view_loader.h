#pragma once

// Loading registered views outside the running program: the view smoke test and the screenshot
// tool build each view over sim ports, put it in a window of its own and render one frame,
// failing on any QML warning. Meant for Qt's offscreen platform with the software scene graph;
// main thread only.

#include <QImage>
#include <QObject>
#include <QQuickWindow>
#include <memory>

#include "app/view_registry/view_registry.h"
#include "core/result.h"

class QQmlEngine;

namespace korvane::app {

// A view built with its view model in its own window. Destroying it removes the view first, then
// its window, then the view model the view was bound to.
class LoadedView {
public:
    LoadedView(std::unique_ptr<QObject> viewModel, std::unique_ptr<QQuickWindow> window,
               std::unique_ptr<QObject> root);
    ~LoadedView();
    LoadedView(const LoadedView&) = delete;
    LoadedView& operator=(const LoadedView&) = delete;

    QQuickWindow& window() const { return *window_; }
    QObject& root() const { return *root_; }
    QObject* viewModel() const { return viewModel_.get(); }
    // Renders the window as it is now.
    QImage grab() const;

private:
    std::unique_ptr<QObject> viewModel_;
    std::unique_ptr<QQuickWindow> ownWindow_;  // empty when the view is a window itself
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
};

// Points `engine` at the program's QML modules, keeps what is typed into masked fields off the
// accessibility bus (ui/accessibility/masked_text_accessibility.h), has controls that are turned
// off read so there (ui/accessibility/disabled_control_accessibility.h), makes Return press the
// focused button (ui/keyboard/return_key_press.h) and Tab leave a text area
// (ui/keyboard/text_area_tab.h).
void configureQmlEngine(QQmlEngine& engine);

// Builds `entry`'s view model over `ports`, creates the view with it as `viewModel`, shows it
// in a window and renders a first frame. Fails (code "view-load-failed") when the QML does not
// load, the view is neither an item nor a window, it has no size, or any QML warning was raised
// on the way; the message lists every warning.
Result<std::unique_ptr<LoadedView>> loadView(QQmlEngine& engine, const ViewEntry& entry,
                                             const platform::PlatformPorts& ports);

}  // namespace korvane::app
