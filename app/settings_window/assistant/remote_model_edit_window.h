#pragma once

// RemoteModelEditWindow: the window that edits one Claude Code engine (RemoteModelEditView). show()
// opens it for an engine, replacing the sheet of another engine shown before; Save or Cancel
// closes it, and closing the window cancels. Main thread.

#include "app/settings_window/assistant/edit_sheet_window.h"

class QQmlEngine;
class QQuickView;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane {
class AppSettings;
struct RemoteModel;
}  // namespace korvane

namespace korvane::app {

class RemoteModelEditWindow {
public:
    // `engine` (configured with configureQmlEngine), `ports` and `settings` outlive the window.
    RemoteModelEditWindow(QQmlEngine& engine, const platform::PlatformPorts& ports,
                          AppSettings& settings);

    void show(const RemoteModel& model);
    void close() { sheet_.close(); }

    // The window while a sheet is open; null otherwise.
    QQuickView* window() const { return sheet_.window(); }

private:
    const platform::PlatformPorts& ports_;
    AppSettings& settings_;
    EditSheetWindow sheet_;
};

}  // namespace korvane::app
