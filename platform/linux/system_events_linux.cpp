#include "platform/linux/system_events_linux.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>
#include <QWindow>
#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include "core/logger.h"
#include "platform/linux/current_desktop_watch.h"

namespace korvane::platform {
namespace {

const Logger& eventsLog() {
    static const Logger logger("app.korvane", "SystemEvents");
    return logger;
}

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kLoginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLoginSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int kCallTimeoutMs = 5000;

QDBusConnection busAt(const std::string& address, QDBusConnection fallback, QString& name) {
    if (address.empty())
        return fallback;
    static std::atomic<int> made{0};
    name = QStringLiteral("korvane-system-events-%1").arg(++made);
    return QDBusConnection::connectToBus(QString::fromStdString(address), name);
}

}  // namespace

class SystemEventsLinux::Sources final : public QObject {
    Q_OBJECT

public:
    explicit Sources(const Options& options)
        : system_(busAt(options.systemBusAddress, QDBusConnection::systemBus(), systemName_)),
          session_(busAt(options.sessionBusAddress, QDBusConnection::sessionBus(), sessionName_)) {
        watchScreens();
        watchWorkspace(options.display);
        watchLogin();
        if (!session_.connect(QString(), QString(), kScreenSaver, QStringLiteral("ActiveChanged"),
                              this, SLOT(screenSaverActiveChanged(bool))))
            eventsLog().info("No session bus: screen-saver unlocks are not seen");
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~Sources() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        for (const QString& name : {systemName_, sessionName_}) {
            if (!name.isEmpty())
                QDBusConnection::disconnectFromBus(name);
        }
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
        if (!sleeping)
            report(SystemEvent::screensDidWake);
    }
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList&) {
        const auto active = changed.find(QStringLiteral("Active"));
        if (interface == kLoginSession && active != changed.end() && active->toBool())
            report(SystemEvent::sessionDidBecomeActive);
    }
    void sessionUnlocked() { report(SystemEvent::screenUnlocked); }
    void screenSaverActiveChanged(bool active) {
        if (!active)
            report(SystemEvent::screenUnlocked);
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
        workspace_ =
            CurrentDesktopWatch::open(display, [this] { report(SystemEvent::activeSpaceChanged); });
        if (!workspace_)
            eventsLog().info("No X server: workspace switches are not seen");
    }

    void watchLogin() {
        if (!system_.isConnected()) {
            eventsLog().info("No system bus: wake, session and unlock are not seen");
            return;
        }
        system_.connect(kLogin, kLoginPath, kLoginManager, QStringLiteral("PrepareForSleep"), this,
                        SLOT(prepareForSleep(bool)));
        auto call = QDBusMessage::createMethodCall(kLogin, kLoginPath, kLoginManager,
                                                   QStringLiteral("GetSessionByPID"));
        call << static_cast<uint>(::getpid());
        auto* watcher = new QDBusPendingCallWatcher(system_.asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                    if (reply.isError()) {
                        eventsLog().info("Not in a login session: session changes are not seen");
                        return;
                    }
                    const QString path = reply.value().path();
                    system_.connect(
                        kLogin, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
                    system_.connect(kLogin, path, kLoginSession, QStringLiteral("Unlock"), this,
                                    SLOT(sessionUnlocked()));
                    sessionWatched_ = true;
                });
    }

public:
    // The program's login session was found and is watched.
    bool sessionWatched_ = false;

private:
    QString systemName_;
    QString sessionName_;
    QDBusConnection system_;
    QDBusConnection session_;
    std::unique_ptr<CurrentDesktopWatch> workspace_;
    bool screensChangePending_ = false;
    std::map<int, Observer> observers_;
    int nextId_ = 0;
};

SystemEventsLinux::SystemEventsLinux(Options options)
    : sources_(std::make_shared<Sources>(options)) {}

SystemEventsLinux::~SystemEventsLinux() = default;

bool SystemEventsLinux::watchesSessionForTest() const {
    return sources_->sessionWatched_;
}

Subscription SystemEventsLinux::observe(SystemEvent event, std::function<void()> handler) {
    return sources_->observe(event, std::move(handler), sources_);
}

}  // namespace korvane::platform

#include "system_events_linux.moc"
