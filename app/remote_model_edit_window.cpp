#include "app/remote_model_edit_window.h"

#include <QQuickView>
#include <QTimer>

#include "assistant/views/remote_model_edit_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/paths.h"
#include "platform/platform_ports.h"

namespace korvane::app {

RemoteModelEditWindow::RemoteModelEditWindow(QQmlEngine& engine,
                                             const platform::PlatformPorts& ports,
                                             AppSettings& settings)
    : engine_(engine), ports_(ports), settings_(settings) {}

RemoteModelEditWindow::~RemoteModelEditWindow() {
    // The view goes before the view model it is bound to.
    window_.reset();
}

void RemoteModelEditWindow::show(const RemoteModel& model) {
    close();
    ClaudeCodeServices claude;
    claude.processes = &ports_.childProcesses;
    claude.home = ports_.paths.home();
    claude.temporaryFolder = [&paths = ports_.paths] { return paths.temporaryContentFolder(); };
    claude.mainQueue = &ports_.mainQueue;
    // Save and Cancel are clicked inside the view, so the window goes once the click is done,
    // unless another engine's sheet has been shown by then.
    auto closeSoon = [this, shown = ++shown_] {
        QTimer::singleShot(0, &closings_, [this, shown] {
            if (shown == shown_)
                close();
        });
    };
    RemoteModelEditViewModel::Services services{
        claude, ports_.fileChooser, ports_.pasteboard, std::move(closeSoon), {}};
    viewModel_ = std::make_unique<RemoteModelEditViewModel>(model, settings_, std::move(services));
    window_ = std::make_unique<QQuickView>(&engine_, nullptr);
    window_->setTitle(QString::fromStdString(localized("RemoteModelEditWindow", "Claude Code")));
    window_->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window_->setResizeMode(QQuickView::SizeRootObjectToView);
    window_->setInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
    window_->setSource(
        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/RemoteModelEditView.qml")));
    if (window_->status() == QQuickView::Error)
        Logger("app", "RemoteModelEditWindow").error("The engine's edit window did not load");
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void RemoteModelEditWindow::close() {
    window_.reset();
    viewModel_.reset();
}

}  // namespace korvane::app
