#pragma once

// IslandAccessibility (QML singleton): the user's motion and contrast settings as island views
// read them: IslandButton and IslandSurface take their reduced motion and increased contrast from
// here unless a view sets its own. Each QML engine has its own: the program sets the desktop's
// settings on every engine that draws island views (setOn) before it makes the first of them; an
// engine never given any (the pictures of the views) has both off. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/display/desktop_appearance.h"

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
    // The settings the island views `engine` makes from now on read.
    static void setOn(QQmlEngine& engine, const platform::DisplayAccessibility& settings);
    // What setOn() set on `engine`; both off before it.
    static platform::DisplayAccessibility of(const QQmlEngine& engine);
    static IslandAccessibility* create(QQmlEngine* engine, QJSEngine*);

    bool reduceMotion() const { return settings_.reduceMotion; }
    bool increasedContrast() const { return settings_.increasedContrast; }

private:
    explicit IslandAccessibility(platform::DisplayAccessibility settings) : settings_(settings) {}

    platform::DisplayAccessibility settings_;
};

}  // namespace korvane
