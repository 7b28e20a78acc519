#include "app/settings_window/assistant/remote_model_edit_window.h"

#include <utility>

#include "assistant/claude/claude_code_config.h"
#include "assistant/views/claude/remote_model_edit_view_model.h"
#include "core/http/http_client.h"
#include "core/localized.h"
#include "core/scheduling/serial_queue.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/system/child_process.h"
#include "settings/app_settings_assistant.h"

namespace korvane::app {

RemoteModelEditWindow::RemoteModelEditWindow(QQmlEngine& engine,
                                             const platform::PlatformPorts& ports,
                                             AppSettings& settings)
    : ports_(ports),
      settings_(settings),
      http_(std::make_unique<HttpClient>("app.korvane.remote-engine-test")),
      keyWorker_(std::make_unique<SerialQueue>("app.korvane.remote-engine-keys")),
      probeWorker_(std::make_unique<SerialQueue>("app.korvane.remote-engine-probe")),
      sheet_(engine) {}

RemoteModelEditWindow::~RemoteModelEditWindow() {
    // The sheet's view model posts to the workers: it goes before them.
    sheet_.close();
}

void RemoteModelEditWindow::show(const RemoteModel& model, bool isNew) {
    sheet_.show(
        [&, isNew](std::function<void()> dismiss) {
            ClaudeCodeServices claude;
            claude.processes = &ports_.childProcesses;
            claude.home = ports_.paths.home();
            claude.temporaryFolder = [&paths = ports_.paths] {
                return paths.temporaryContentFolder();
            };
            claude.mainQueue = &ports_.mainQueue;
            RemoteModelEditViewModel::Services services{
                claude, ports_.fileChooser, ports_.pasteboard, std::move(dismiss), {}};
            services.secrets = &ports_.secrets;
            services.keyWorker = keyWorker_.get();
            services.http = http_.get();
            services.probeWorker = probeWorker_.get();
            services.claudeRoute = [&processes = ports_.childProcesses,
                                    home =
                                        ports_.paths.home().string()](const std::string& folder) {
                ClaudeCodeRoute::Environment environment = processes.environment();
                return ClaudeCodeRoute::resolve(
                    environment, ClaudeCodeRoute::settingsEnvironments(folder, home));
            };
            services.onSave = [&settings = settings_](const RemoteModel& saved) {
                return trySaveRemoteModel(settings, saved);
            };
            services.onDelete = [&settings = settings_](const Uuid& id) {
                forgetRemoteModel(settings, id);
            };
            return std::make_unique<RemoteModelEditViewModel>(model, isNew, std::move(services));
        },
        [](const QObject& made) {
            const auto& edit = static_cast<const RemoteModelEditViewModel&>(made);
            return EditSheetWindow::Look{
                .title = edit.title(),
                .source =
                    QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/RemoteModelEditView.qml")),
                // A dialog, so that the window manager keeps it with the window it was asked
                // from.
                .flags = Qt::Dialog,
                .fixedSize = QSize(460, edit.sheetHeight()),
                .logName = "RemoteModelEditWindow",
            };
        });
}

}  // namespace korvane::app
