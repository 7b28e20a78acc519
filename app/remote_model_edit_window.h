#pragma once

// RemoteModelEditWindow: the window that edits one Claude Code engine (RemoteModelEditView). show()
// opens it for an engine, replacing the sheet of another engine shown before; Save or Cancel
// closes it, and closing the window cancels. Main thread.

#include <QObject>
#include <memory>

class QQmlEngine;
class QQuickView;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane {
class AppSettings;
class RemoteModelEditViewModel;
struct RemoteModel;
}  // namespace korvane

namespace korvane::app {

class RemoteModelEditWindow {
public:
    // `engine` (configured with configureQmlEngine), `ports` and `settings` outlive the window.
    RemoteModelEditWindow(QQmlEngine& engine, const platform::PlatformPorts& ports,
                          AppSettings& settings);
    ~RemoteModelEditWindow();
    RemoteModelEditWindow(const RemoteModelEditWindow&) = delete;
    RemoteModelEditWindow& operator=(const RemoteModelEditWindow&) = delete;

    void show(const RemoteModel& model);
    void close();

    // The window while a sheet is open; null otherwise.
    QQuickView* window() const { return window_.get(); }

private:
    QQmlEngine& engine_;
    const platform::PlatformPorts& ports_;
    AppSettings& settings_;
    std::unique_ptr<RemoteModelEditViewModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
    // Which sheet a pending close belongs to, and the context that drops it with the window.
    int shown_ = 0;
    QObject closings_;
};

}  // namespace korvane::app
