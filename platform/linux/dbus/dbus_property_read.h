#pragma once

// readDbusProperty: one property of an object on a D-Bus bus, asked for without waiting
// (org.freedesktop.DBus.Properties.Get).

#include <QDBusConnection>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QObject;

namespace korvane::platform {

// Asks `bus` for the property `name` of `interface` on the object `path` of `service`.
// `answered` runs once on `context`'s thread, never after `context` is gone: with the property's
// value, or with none when the bus answers with an error (no such service or property) or not
// within `timeoutMs`.
void readDbusProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                      const QString& interface, const QString& name, int timeoutMs,
                      QObject* context, std::function<void(std::optional<QVariant>)> answered);

}  // namespace korvane::platform
