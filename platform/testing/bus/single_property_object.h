#pragma once

// What a stand-in of a desktop service that offers one property speaks of it on the bus: the
// answers to the Properties interface's Get and GetAll, and PropertiesChanged when the test
// changes it. Test code only; link Qt6::DBus.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

namespace korvane::platform::testing {

// Answers `message` when it is a Properties call: Get of `name` of `interface` and GetAll of
// `interface` with `value`, any other property with UnknownProperty. False for a message of
// another interface, which the stand-in answers itself.
inline bool answerSingleProperty(const QDBusMessage& message, const QDBusConnection& connection,
                                 const QString& interface, const QString& name,
                                 const QVariant& value) {
    const auto arguments = message.arguments();
    if (message.interface() != "org.freedesktop.DBus.Properties")
        return false;
    if (message.member() == "Get" && arguments.size() == 2 &&
        arguments[0].toString() == interface && arguments[1].toString() == name) {
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        return true;
    }
    if (message.member() == "GetAll" && arguments.size() == 1 &&
        arguments[0].toString() == interface) {
        connection.send(message.createReply(QVariantMap{{name, value}}));
        return true;
    }
    connection.send(
        message.createErrorReply("org.freedesktop.DBus.Error.UnknownProperty", "No such property"));
    return true;
}

// Sends PropertiesChanged of `name` of `interface` at `path`, now `value`.
inline void sendSinglePropertyChanged(QDBusConnection& connection, const QString& path,
                                      const QString& interface, const QString& name,
                                      const QVariant& value) {
    auto signal =
        QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    signal << interface << QVariantMap{{name, value}} << QStringList();
    connection.send(signal);
}

}  // namespace korvane::platform::testing
