#pragma once

// AssistantLabelPalette: the eight label colours as QML draws them, with their spoken names. The
// colours are the nearest equivalents of the system's blue, indigo, purple, pink, orange, brown,
// teal and cyan, in a light and a dark appearance; any index is wrapped into the palette. A QML
// singleton; main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

namespace korvane {

class AssistantLabelPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT)

public:
    using QObject::QObject;

    static QColor colorAt(qint64 index, bool dark);

    int count() const;
    Q_INVOKABLE QColor color(qint64 index, bool dark = true) const { return colorAt(index, dark); }
    Q_INVOKABLE QString name(qint64 index) const;
};

}  // namespace korvane
