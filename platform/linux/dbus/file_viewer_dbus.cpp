#include "platform/linux/dbus/file_viewer_dbus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QStringList>
#include <QUrl>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/windows/workspace.h"

namespace korvane::platform {
namespace {

const Logger& fileViewerLog() {
    static const Logger log("app.korvane", "FileViewer");
    return log;
}

}  // namespace

struct FileViewerDbus::Connection {
    explicit Connection(const std::string& address)
        : bus(DbusBusConnection::StandardBus::session, address, "file-viewer") {}
    DbusBusConnection bus;
    // Owns the calls in flight; they end with it, before the connection closes.
    QObject calls;
};

FileViewerDbus::FileViewerDbus(Workspace& workspace, std::string busAddress)
    : workspace_(workspace), connection_(std::make_unique<Connection>(busAddress)) {}

FileViewerDbus::~FileViewerDbus() {
    *alive_ = false;
}

Result<void> FileViewerDbus::revealFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty())
        return fail("invalid-argument", "There is nothing to show.");
    ask("ShowItems", files, files.front().parent_path().string());
    return {};
}

Result<void> FileViewerDbus::openFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return fail("invalid-argument", "There is no folder to open.");
    ask("ShowFolders", {folder}, folder.string());
    return {};
}

void FileViewerDbus::ask(const char* method, const std::vector<std::filesystem::path>& paths,
                         const std::string& folder) {
    QDBusConnection& bus = connection_->bus.bus();
    if (!bus.isConnected()) {
        openWithOpener(folder);
        return;
    }
    QStringList uris;
    for (const std::filesystem::path& path : paths)
        uris << QUrl::fromLocalFile(QString::fromStdString(path.string()))
                    .toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1",
                                                       "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", method);
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), &connection_->calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &connection_->calls,
                     [this, folder](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         if (!finished->isError())
                             return;
                         fileViewerLog().info(
                             "No file manager on the session bus ({}); opening the folder",
                             finished->error().name().toStdString());
                         openWithOpener(folder);
                     });
}

void FileViewerDbus::openWithOpener(const std::string& folder) {
    // The opener ends on a thread of its own; its outcome comes back through the application's
    // event loop, which outlives this object, and is dropped once this object is gone.
    const Result<void> started =
        workspace_.openFollowed(folder, [this, alive = alive_](Result<void> ended) {
            QCoreApplication* application = QCoreApplication::instance();
            if (ended || !application)
                return;
            QMetaObject::invokeMethod(
                application,
                [this, alive, error = ended.error()] {
                    if (*alive)
                        report(error);
                },
                Qt::QueuedConnection);
        });
    if (!started)
        report(started.error());
}

void FileViewerDbus::report(const Error& error) {
    fileViewerLog().error("Couldn't open the folder: {}", error.message);
    if (!failed)
        return;
    if (error.code == "unavailable")
        failed(Error{"unavailable", "No file manager is installed."});
    else
        failed(Error{"failed", error.message});
}

}  // namespace korvane::platform
