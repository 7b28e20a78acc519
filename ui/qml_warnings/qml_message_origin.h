#pragma once

// Whether a message logged through Qt comes from QML: the engine's warnings (binding, type and
// reference errors, in Qt's "qml" and "qt.qml.*" categories), or console.warn() and friends
// called from QML or JavaScript code ("qml" and "js" categories, or a QML or JavaScript file as
// their origin). Shared by the warning collector of the views' loads and the benchmarks' check
// that their views write none.

#include <QLatin1StringView>
#include <QMessageLogContext>

namespace korvane::ui {

inline bool isQmlMessage(const QMessageLogContext& context) {
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1StringView("qml") || category == QLatin1StringView("js") ||
        category.startsWith(QLatin1StringView("qt.qml"))) {
        return true;
    }
    const QLatin1StringView file(context.file ? context.file : "");
    return file.endsWith(QLatin1StringView(".qml")) || file.endsWith(QLatin1StringView(".js")) ||
           file.endsWith(QLatin1StringView(".mjs"));
}

// Whether a message of this type is a warning or worse.
inline bool isWarningOrWorse(QtMsgType type) {
    return type != QtDebugMsg && type != QtInfoMsg;
}

}  // namespace korvane::ui
