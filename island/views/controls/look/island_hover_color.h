#pragma once

// IslandHoverColor: a colour that follows the hover state of the island button or surface it sits
// in: `color` is `hovered` while the enclosing scope is lit and `resting` otherwise, fading over
// the scope's hover fade (a button's 0.16 s ease-out; a surface's callers animate themselves).
// Declared inside the item it colours:
//     Text { color: tint.color; IslandHoverColor { id: tint; resting: ...; hovered: ... } }
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantAnimation>

namespace korvane {

class IslandHover;

class IslandHoverColor : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QColor resting READ resting WRITE setResting NOTIFY restingChanged)
    Q_PROPERTY(QColor hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)

public:
    explicit IslandHoverColor(QObject* parent = nullptr);

    QColor resting() const { return resting_; }
    void setResting(const QColor& colour);
    QColor hovered() const { return hovered_; }
    void setHovered(const QColor& colour);
    QColor color() const { return color_; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void restingChanged();
    void hoveredChanged();
    void colorChanged();

private:
    void follow(bool animated);
    void show(const QColor& colour);

    QColor resting_;
    QColor hovered_;
    QColor color_;
    QPointer<IslandHover> hover_;
    QVariantAnimation fade_;
};

}  // namespace korvane
