#pragma once

// The standard D-Bus interface through which an object's properties are read (Get, GetAll) and
// their changes announced (PropertiesChanged).

#include <QString>

namespace korvane::platform {

inline const QString kDBusPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

}  // namespace korvane::platform
