#pragma once

// IslandAccessibility (QML singleton): the user's motion and contrast settings as island views
// read them: IslandButton and IslandSurface take their reduced motion and increased contrast from
// here unless a view sets its own. The program installs the desktop's settings once at start-up,
// before any island view is made; until then (and in the pictures of the views) both are off.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/desktop_appearance.h"

class QJSEngine;
class QQmlEngine;

namespace korvane {

class IslandAccessibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    Q_PROPERTY(bool increasedContrast READ increasedContrast CONSTANT)

public:
    static void install(const platform::DisplayAccessibility& settings);
    // What install() stored; both off before it.
    static platform::DisplayAccessibility installedSettings();
    static IslandAccessibility* create(QQmlEngine*, QJSEngine*);

    bool reduceMotion() const { return settings_.reduceMotion; }
    bool increasedContrast() const { return settings_.increasedContrast; }

private:
    explicit IslandAccessibility(platform::DisplayAccessibility settings) : settings_(settings) {}

    platform::DisplayAccessibility settings_;
};

}  // namespace korvane
