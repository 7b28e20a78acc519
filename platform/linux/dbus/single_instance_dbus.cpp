#include "platform/linux/dbus/single_instance_dbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>

#include "core/logger.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/workspace_posix.h"

namespace korvane::platform {
namespace {

const QString kObjectPath = QStringLiteral("/org/korvane/Korvane");
const QString kInterface = QStringLiteral("org.korvane.Korvane");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

const Logger& singleInstanceLog() {
    static const Logger logger("app.korvane", "SingleInstance");
    return logger;
}

QString wellKnownName() {
    return QString::fromUtf8(SingleInstanceDbus::kName.data(),
                             static_cast<qsizetype>(SingleInstanceDbus::kName.size()));
}

}  // namespace

// The copy's side on the bus: the object other copies call Quit on, and the listener of the
// name's changes of hands.
class SingleInstanceDbus::Endpoint final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvane.Korvane")

public:
    explicit Endpoint(DbusBusConnection& connection) : connection_(connection) {}
    ~Endpoint() override { leave(); }

    void leave() {
        if (!joined_)
            return;
        joined_ = false;
        waiting_ = false;
        QDBusConnection& bus = connection_.bus();
        bus.unregisterObject(kObjectPath);
        // Gives the name up, or the place in line for it; closing the connection would too, but
        // only once the process has ended.
        if (bus.isConnected())
            bus.interface()->unregisterService(wellKnownName());
    }

    bool join(Handlers handlers) {
        QDBusConnection& bus = connection_.bus();
        if (joined_ || !bus.isConnected() || !bus.interface())
            return false;
        handlers_ = std::move(handlers);
        if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots)) {
            singleInstanceLog().error("Cannot serve {} on the session bus: {}",
                                      kObjectPath.toStdString(),
                                      bus.lastError().message().toStdString());
            return false;
        }
        bus.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"),
                    {wellKnownName()}, QString(), this,
                    SLOT(nameOwnerChanged(QString, QString, QString)));
        const auto reply = bus.interface()->registerService(
            wellKnownName(), QDBusConnectionInterface::QueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            singleInstanceLog().error("Cannot ask for the name {} on the session bus: {}",
                                      wellKnownName().toStdString(),
                                      reply.error().message().toStdString());
            bus.unregisterObject(kObjectPath);
            return false;
        }
        joined_ = true;
        waiting_ = reply.value() == QDBusConnectionInterface::ServiceQueued;
        if (waiting_) {
            // Who holds it now; told from the event loop, as the name's later changes are.
            const QString holder = bus.interface()->serviceOwner(wellKnownName()).value();
            QTimer::singleShot(0, this, [this, holder] { tellHolder(holder); });
        }
        return true;
    }

    bool holdsName() {
        QDBusConnection& bus = connection_.bus();
        return joined_ && bus.isConnected() &&
               bus.interface()->serviceOwner(wellKnownName()).value() == bus.baseService();
    }

    Result<void> askToQuit(const InstanceHolder& holder) {
        QDBusConnection& bus = connection_.bus();
        auto call = QDBusMessage::createMethodCall(QString::fromStdString(holder.connection),
                                                   kObjectPath, kInterface, QStringLiteral("Quit"));
        call.setAutoStartService(false);
        // The answer is not waited for: a copy that hangs is ended by force instead.
        if (!bus.isConnected() || !bus.send(call)) {
            return fail("unavailable", "The request could not be sent on the session bus: " +
                                           bus.lastError().message().toStdString());
        }
        return {};
    }

public Q_SLOTS:
    Q_SCRIPTABLE void Quit() {
        singleInstanceLog().notice("A newer copy asked this one to quit");
        // After this call's answer has gone out.
        QTimer::singleShot(0, this, [this] {
            if (handlers_.quitRequested)
                handlers_.quitRequested();
        });
    }

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString& /*oldOwner*/,
                          const QString& newOwner) {
        // A copy that has left the line follows the name no more.
        if (name != wellKnownName() || !joined_)
            return;
        if (waiting_ && newOwner == connection_.bus().baseService()) {
            waiting_ = false;
            if (handlers_.tookOver)
                handlers_.tookOver();
            return;
        }
        tellHolder(newOwner);
    }

private:
    // Tells this copy, while it waits, that `holder` holds the name (once per holder).
    void tellHolder(const QString& holder) {
        QDBusConnection& bus = connection_.bus();
        if (!joined_ || holder.isEmpty() || holder == bus.baseService() || holder == toldHolder_)
            return;
        toldHolder_ = holder;
        const auto pid = bus.interface()->servicePid(holder);
        if (!pid.isValid())
            return;  // gone already; the name's next change follows
        const auto started = processStartTime(static_cast<int>(pid.value()));
        if (!started)
            return;
        if (handlers_.heldByOther) {
            handlers_.heldByOther(
                {holder.toStdString(), {static_cast<int>(pid.value()), started.value()}});
        }
    }

    DbusBusConnection& connection_;
    Handlers handlers_;
    bool joined_ = false;
    // Joined behind another copy and not yet holding the name.
    bool waiting_ = false;
    QString toldHolder_;
};

SingleInstanceDbus::SingleInstanceDbus(std::string busAddress)
    : endpoint_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::session,
                                                    busAddress, "instance")) {}

SingleInstanceDbus::~SingleInstanceDbus() = default;

bool SingleInstanceDbus::join(Handlers handlers) {
    return endpoint_->join(std::move(handlers));
}

bool SingleInstanceDbus::holdsName() const {
    return endpoint_->holdsName();
}

Result<void> SingleInstanceDbus::askToQuit(const InstanceHolder& holder) {
    return endpoint_->askToQuit(holder);
}

void SingleInstanceDbus::leave() {
    endpoint_->leave();
}

}  // namespace korvane::platform

#include "single_instance_dbus.moc"
