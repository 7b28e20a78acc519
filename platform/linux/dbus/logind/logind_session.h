#pragma once

// The program's login session as systemd-logind knows it: logind's D-Bus names, and finding the
// session the program runs in (GetSessionByPID of this process) without waiting for the answer.
// Main thread only.

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace korvane::platform::logind {

inline const QString kService = QStringLiteral("org.freedesktop.login1");
inline const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
inline const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
inline const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// No call to logind waits longer for its answer.
constexpr int kCallTimeoutMs = 5000;

// Asks for the object path of the program's session; `answered` gets it, or none and logind's
// error message. The answer is dropped when `context` goes first.
void findOwnSession(
    QDBusConnection bus, QObject* context,
    std::function<void(std::optional<QString> sessionPath, const QString& error)> answered);

}  // namespace korvane::platform::logind
