#pragma once

// RemoteModelEditWindow: the window that adds or edits one remote engine (RemoteModelEditView).
// show() opens it for an engine, replacing the sheet of another engine shown before; Save, Delete
// or Cancel closes it, and closing the window drops the sheet, which cancels its test. Save stores
// the engine in the settings and Delete removes it, each once its key is stored or removed on
// the window's key worker; a server is tested on the window's own HTTP client and worker. Main
// thread.

#include <memory>

#include "app/settings_window/assistant/edit_sheet_window.h"

class QQmlEngine;
class QQuickView;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane {
class AppSettings;
class HttpClient;
class SerialQueue;
struct RemoteModel;
}  // namespace korvane

namespace korvane::app {

class RemoteModelEditWindow {
public:
    // `engine` (configured with configureQmlEngine), `ports` and `settings` outlive the window.
    RemoteModelEditWindow(QQmlEngine& engine, const platform::PlatformPorts& ports,
                          AppSettings& settings);
    ~RemoteModelEditWindow();

    // `isNew`: the engine is added (a provider may fill it in), not yet in the settings.
    void show(const RemoteModel& model, bool isNew = false);
    void close() { sheet_.close(); }

    // The window while a sheet is open; null otherwise.
    QQuickView* window() const { return sheet_.window(); }

private:
    const platform::PlatformPorts& ports_;
    AppSettings& settings_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<SerialQueue> keyWorker_;
    std::unique_ptr<SerialQueue> probeWorker_;
    // Last: its sheet's view model uses the workers, so it goes first.
    EditSheetWindow sheet_;
};

}  // namespace korvane::app
