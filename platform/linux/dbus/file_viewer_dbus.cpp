#include "platform/linux/dbus/file_viewer_dbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QUrl>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/windows/workspace.h"

namespace korvane::platform {

struct FileViewerDbus::Connection {
    explicit Connection(const std::string& address)
        : bus(DbusBusConnection::StandardBus::session, address, "file-viewer") {}
    DbusBusConnection bus;
};

FileViewerDbus::FileViewerDbus(Workspace& workspace, std::string busAddress)
    : workspace_(workspace), connection_(std::make_unique<Connection>(busAddress)) {}

FileViewerDbus::~FileViewerDbus() {
    *alive_ = false;
}

Result<void> FileViewerDbus::revealFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty())
        return fail("invalid-argument", "There is nothing to show.");
    const std::string folder = files.front().parent_path().string();
    QDBusConnection& bus = connection_->bus.bus();
    if (!bus.isConnected())
        return workspace_.open(folder);

    QStringList uris;
    for (const std::filesystem::path& file : files)
        uris << QUrl::fromLocalFile(QString::fromStdString(file.string()))
                    .toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1",
                                                       "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [this, alive = alive_, folder](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         if (!*alive || !finished->isError())
                             return;
                         static const Logger log("app.korvane", "FileViewer");
                         log.info("No file manager on the session bus ({}); opening the folder",
                                  finished->error().name().toStdString());
                         if (const Result<void> opened = workspace_.open(folder); !opened)
                             log.error("Couldn't open the folder: {}", opened.error().message);
                     });
    return {};
}

}  // namespace korvane::platform
