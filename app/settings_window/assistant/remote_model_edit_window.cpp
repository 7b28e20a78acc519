#include "app/settings_window/assistant/remote_model_edit_window.h"

#include <utility>

#include "assistant/views/claude/remote_model_edit_view_model.h"
#include "core/localized.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"

namespace korvane::app {

RemoteModelEditWindow::RemoteModelEditWindow(QQmlEngine& engine,
                                             const platform::PlatformPorts& ports,
                                             AppSettings& settings)
    : ports_(ports), settings_(settings), sheet_(engine) {}

void RemoteModelEditWindow::show(const RemoteModel& model) {
    sheet_.show(
        [&](std::function<void()> dismiss) {
            ClaudeCodeServices claude;
            claude.processes = &ports_.childProcesses;
            claude.home = ports_.paths.home();
            claude.temporaryFolder = [&paths = ports_.paths] {
                return paths.temporaryContentFolder();
            };
            claude.mainQueue = &ports_.mainQueue;
            RemoteModelEditViewModel::Services services{
                claude, ports_.fileChooser, ports_.pasteboard, std::move(dismiss), {}};
            return std::make_unique<RemoteModelEditViewModel>(model, settings_,
                                                              std::move(services));
        },
        [](const QObject&) {
            return EditSheetWindow::Look{
                .title = QString::fromStdString(localized("RemoteModelEditWindow", "Claude Code")),
                .source =
                    QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/RemoteModelEditView.qml")),
                .flags = Qt::Window,
                .fixedSize = std::nullopt,
                .logName = "RemoteModelEditWindow",
            };
        });
}

}  // namespace korvane::app
