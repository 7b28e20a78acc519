// xfconf_daemon: a stand-in of xfconfd for tests: it takes the name org.xfce.Xfconf on the bus
// that DBUS_SESSION_BUS_ADDRESS names and keeps every channel's properties in memory, answering
// GetProperty (the value, or the error org.xfce.Xfconf.Error.PropertyNotFound) and SetProperty
// as xfconfd does; an array of values is kept and given back as the array of variants it came
// as. It prints "ready" once its name is taken and runs until it is ended.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <cstdio>
#include <cstdlib>

namespace {

class XfconfStandIn final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        if (message.interface() != "org.xfce.Xfconf" || arguments.size() < 2) {
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                     "Not part of the stand-in"));
            return true;
        }
        const QString key = arguments[0].toString() + ":" + arguments[1].toString();
        if (message.member() == "GetProperty" && arguments.size() == 2) {
            if (!properties_.contains(key)) {
                connection.send(message.createErrorReply("org.xfce.Xfconf.Error.PropertyNotFound",
                                                         "Property does not exist"));
                return true;
            }
            connection.send(message.createReply(QVariant::fromValue(properties_.value(key))));
            return true;
        }
        if (message.member() == "SetProperty" && arguments.size() == 3) {
            properties_[key] = arguments[2].value<QDBusVariant>();
            connection.send(message.createReply());
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod",
                                                 "Not part of the stand-in"));
        return true;
    }

private:
    QMap<QString, QDBusVariant> properties_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address) {
        std::fprintf(stderr, "no bus named by DBUS_SESSION_BUS_ADDRESS\n");
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), "xfconf");
    XfconfStandIn standIn;
    if (!bus.registerVirtualObject("/org/xfce/Xfconf", &standIn) ||
        !bus.registerService("org.xfce.Xfconf")) {
        std::fprintf(stderr, "the name could not be taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
