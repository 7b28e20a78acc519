#include "platform/linux/dbus/system_events_linux.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>
#include <QWindow>
#include <map>
#include <optional>
#include <vector>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/dbus_properties.h"
#include "platform/linux/dbus/logind/logind_session.h"
#include "platform/linux/display/root_property_watch.h"

namespace korvane::platform {
namespace {

const Logger& eventsLog() {
    static const Logger logger("app.korvane", "SystemEvents");
    return logger;
}

const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
}  // namespace

class SystemEventsLinux::Sources final : public QObject {
    Q_OBJECT

public:
    Sources(DbusBusConnection& system, DbusBusConnection& session, const Options& options)
        : system_(system), session_(session) {
        watchScreens();
        watchWorkspace(options.display);
        watchLogin();
        if (!session_.bus().connect(QString(), QString(), kScreenSaver,
                                    QStringLiteral("ActiveChanged"), this,
                                    SLOT(screenSaverActiveChanged(bool))))
            eventsLog().info("No session bus: screen-saver unlocks are not seen");
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~Sources() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    Subscription observe(SystemEvent event, std::function<void()> handler,
                         const std::shared_ptr<Sources>& self) {
        const int id = nextId_++;
        observers_[id] = {event, std::move(handler)};
        std::weak_ptr<Sources> weak = self;
        return Subscription([weak, id] {
            if (auto sources = weak.lock())
                sources->observers_.erase(id);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Menus are popup windows: the tray's menu and every context menu.
        if (event->type() == QEvent::Show && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->type() == Qt::Popup)
            report(SystemEvent::menuDidBeginTracking);
        return false;
    }

private Q_SLOTS:
    void prepareForSleep(bool sleeping) {
        report(sleeping ? SystemEvent::willSleep : SystemEvent::screensDidWake);
    }
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList&) {
        if (interface != logind::kSessionInterface)
            return;
        followSessionState(changed);
        const auto active = changed.find(QStringLiteral("Active"));
        if (active != changed.end())
            report(active->toBool() ? SystemEvent::sessionDidBecomeActive
                                    : SystemEvent::sessionDidResignActive);
    }
    void sessionUnlocked() { report(SystemEvent::screenUnlocked); }
    // logind asks the screen locker to lock: the screen is being locked. The LockedHint the
    // locker sets afterwards is then no second report.
    void sessionLocked() { followSessionState({{QStringLiteral("LockedHint"), true}}); }
    void screenSaverActiveChanged(bool active) {
        report(active ? SystemEvent::screensDidSleep : SystemEvent::screenUnlocked);
    }

private:
    struct Observer {
        SystemEvent event;
        std::function<void()> handler;
    };

    void report(SystemEvent event) {
        std::vector<std::function<void()>> handlers;
        for (const auto& [id, observer] : observers_) {
            if (observer.event == event)
                handlers.push_back(observer.handler);
        }
        for (const auto& handler : handlers)
            handler();
    }

    // Qt reports one change of the displays as several signals (geometry, free area, order):
    // they make one report, on the next turn of the event loop.
    void screensChanged() {
        if (screensChangePending_)
            return;
        screensChangePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                screensChangePending_ = false;
                report(SystemEvent::screenParametersChanged);
            },
            Qt::QueuedConnection);
    }
    void watchScreen(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, [this] { screensChanged(); });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { screensChanged(); });
    }
    void watchScreens() {
        auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!application) {
            eventsLog().info("No display: display changes are not seen");
            return;
        }
        for (QScreen* screen : QGuiApplication::screens())
            watchScreen(screen);
        connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watchScreen(screen);
            screensChanged();
        });
        connect(application, &QGuiApplication::screenRemoved, this, [this] { screensChanged(); });
        connect(application, &QGuiApplication::primaryScreenChanged, this,
                [this] { screensChanged(); });
    }

    void watchWorkspace(const std::string& display) {
        workspace_ = RootPropertyWatch::open(display, "_NET_CURRENT_DESKTOP",
                                             [this] { report(SystemEvent::activeSpaceChanged); });
        activeWindow_ = RootPropertyWatch::open(display, "_NET_ACTIVE_WINDOW",
                                                [this] { report(SystemEvent::windowDidActivate); });
        if (!workspace_)
            eventsLog().info("No X server: workspace switches are not seen");
    }

    void watchLogin() {
        QDBusConnection& system = system_.bus();
        if (!system.isConnected()) {
            eventsLog().info("No system bus: wake, session and unlock are not seen");
            return;
        }
        system.connect(logind::kService, logind::kManagerPath, logind::kManagerInterface,
                       QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        logind::findOwnSession(system, this, [this](std::optional<QString> path, const QString&) {
            if (!path) {
                eventsLog().info("Not in a login session: session changes are not seen");
                return;
            }
            QDBusConnection& system = system_.bus();
            system.connect(logind::kService, *path, kDBusPropertiesInterface,
                           QStringLiteral("PropertiesChanged"), this,
                           SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
            system.connect(logind::kService, *path, logind::kSessionInterface,
                           QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
            system.connect(logind::kService, *path, logind::kSessionInterface,
                           QStringLiteral("Lock"), this, SLOT(sessionLocked()));
            sessionWatched_ = true;
            readSessionState(*path);
        });
    }

    // Asks for the session's properties once; changes come through PropertiesChanged.
    void readSessionState(const QString& path) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            logind::kService, path, kDBusPropertiesInterface, QStringLiteral("GetAll"));
        call << logind::kSessionInterface;
        auto* watcher = new QDBusPendingCallWatcher(
            system_.bus().asyncCall(call, logind::kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *finished;
                    if (reply.isError()) {
                        eventsLog().info("The session's lock state cannot be read: {}",
                                         reply.error().message().toStdString());
                        return;
                    }
                    // The state as it stands at start is no change: a screen locked
                    // already is read from the state, not reported.
                    const bool known = sessionState_.has_value();
                    followSessionState(reply.value(), known);
                });
    }

    // Takes the session's properties; the screen becoming locked is reported unless `reportsLock`
    // is false.
    void followSessionState(const QVariantMap& properties, bool reportsLock = true) {
        const auto locked = properties.find(QStringLiteral("LockedHint"));
        const auto active = properties.find(QStringLiteral("Active"));
        if (locked == properties.end() && active == properties.end())
            return;
        LoginSessionState state = sessionState_.value_or(LoginSessionState{});
        const bool wasLocked = sessionState_ && sessionState_->locked;
        if (locked != properties.end())
            state.locked = locked->toBool();
        if (active != properties.end())
            state.active = active->toBool();
        sessionState_ = state;
        if (reportsLock && state.locked && !wasLocked)
            report(SystemEvent::screenLocked);
    }

public:
    // The program's login session was found and is watched.
    bool sessionWatched_ = false;
    std::optional<LoginSessionState> sessionState_;

private:
    DbusBusConnection& system_;
    DbusBusConnection& session_;
    std::unique_ptr<RootPropertyWatch> workspace_;
    std::unique_ptr<RootPropertyWatch> activeWindow_;
    bool screensChangePending_ = false;
    std::map<int, Observer> observers_;
    int nextId_ = 0;
};

SystemEventsLinux::SystemEventsLinux(Options options)
    : system_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                  options.systemBusAddress, "system-events")),
      session_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::session,
                                                   options.sessionBusAddress, "system-events")),
      sources_(std::make_shared<Sources>(*system_, *session_, options)) {}

SystemEventsLinux::~SystemEventsLinux() = default;

bool SystemEventsLinux::watchesSessionForTest() const {
    return sources_->sessionWatched_;
}

std::optional<LoginSessionState> SystemEventsLinux::loginSessionState() const {
    return sources_->sessionState_;
}

Subscription SystemEventsLinux::observe(SystemEvent event, std::function<void()> handler) {
    return sources_->observe(event, std::move(handler), sources_);
}

}  // namespace korvane::platform

#include "system_events_linux.moc"
