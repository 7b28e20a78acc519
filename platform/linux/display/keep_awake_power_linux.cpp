#include "platform/linux/display/keep_awake_power_linux.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/logind/logind_session.h"

// Xlib after the Qt headers: its macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace korvane::platform {
namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

const Logger& keepAwakeLog() {
    static const Logger logger("app.korvane", "KeepAwake");
    return logger;
}

}  // namespace

KeepAwakePowerLinux::KeepAwakePowerLinux(Options options) : options_(std::move(options)) {}

KeepAwakePowerLinux::~KeepAwakePowerLinux() {
    release();
    if (display_)
        XCloseDisplay(display_);
}

bool KeepAwakePowerLinux::hold(const std::string& reason) {
    if (xSuspended_ || screenSaverCookie_ || logindLock_ >= 0)
        return true;
    if (!display_)
        display_ =
            XOpenDisplay(options_.displayName.empty() ? nullptr : options_.displayName.c_str());
    int event = 0;
    int error = 0;
    if (display_ && XScreenSaverQueryExtension(display_, &event, &error)) {
        XScreenSaverSuspend(display_, True);
        XFlush(display_);
        xSuspended_ = true;
    }
    // The desktop's own idle handling: its screen saver where one runs, else the login manager.
    if (!inhibitScreenSaver(reason))
        inhibitIdle(reason);
    if (xSuspended_ || screenSaverCookie_ || logindLock_ >= 0)
        return true;
    keepAwakeLog().error("The computer cannot be kept awake: no X server and no idle inhibitor");
    return false;
}

bool KeepAwakePowerLinux::inhibitScreenSaver(const std::string& reason) {
    if (!session_)
        session_ = std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::session,
                                                       options_.sessionBusAddress, "keep-awake");
    QDBusConnection& bus = session_->bus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(kScreenSaverService).value())
        return false;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverService, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Korvane") << QString::fromStdString(reason);
    const QDBusReply<unsigned> cookie = bus.call(inhibit, QDBus::Block, logind::kCallTimeoutMs);
    if (!cookie.isValid()) {
        keepAwakeLog().error("The screen saver refused to be held off: {}",
                             cookie.error().message().toStdString());
        return false;
    }
    screenSaverCookie_ = cookie.value();
    return true;
}

bool KeepAwakePowerLinux::inhibitIdle(const std::string& reason) {
    if (!system_)
        system_ = std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                      options_.systemBusAddress, "keep-awake");
    QDBusConnection& bus = system_->bus();
    if (!bus.isConnected())
        return false;
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(logind::kService, logind::kManagerPath,
                                       logind::kManagerInterface, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("idle") << QStringLiteral("Korvane") << QString::fromStdString(reason)
            << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> lock =
        bus.call(inhibit, QDBus::Block, logind::kCallTimeoutMs);
    if (!lock.isValid() || !lock.value().isValid()) {
        keepAwakeLog().error("The login manager refused to hold off idleness: {}",
                             lock.error().message().toStdString());
        return false;
    }
    // The descriptor the reply holds closes with it: the lock keeps a copy of its own.
    logindLock_ = ::dup(lock.value().fileDescriptor());
    return logindLock_ >= 0;
}

void KeepAwakePowerLinux::release() {
    if (xSuspended_ && display_) {
        XScreenSaverSuspend(display_, False);
        XFlush(display_);
    }
    xSuspended_ = false;
    if (screenSaverCookie_ && session_ && session_->bus().isConnected()) {
        QDBusMessage uninhibit =
            QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                           kScreenSaverService, QStringLiteral("UnInhibit"));
        uninhibit << *screenSaverCookie_;
        session_->bus().call(uninhibit, QDBus::NoBlock);
    }
    screenSaverCookie_.reset();
    if (logindLock_ >= 0)
        ::close(logindLock_);
    logindLock_ = -1;
}

}  // namespace korvane::platform
