#pragma once

// The look of one styled island button as QML binds it (IslandButton.qml): the button hands in
// its kind, hover, press and enabled state and the desktop's motion and contrast settings, and
// reads its highlight opacities, scale and dimming, the spring that moves its scale, and its
// `arrivals`, which counts the pointer entering in a way that bounces the label's symbols.
// Registered in QML as IslandButtonStyle, whose enumeration names the kinds. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>

#include "island/layout/buttons/island_button_style.h"

namespace korvane {

class IslandButtonStyleObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandButtonStyle)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY lookChanged)
    // A rounded button's highlight radius, in points.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY lookChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY lookChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY lookChanged)
    Q_PROPERTY(
        bool increasedContrast READ increasedContrast WRITE setIncreasedContrast NOTIFY lookChanged)

    Q_PROPERTY(bool lit READ lit NOTIFY lookChanged)
    // White opacities of the capsule behind the label and of the shape above it.
    Q_PROPERTY(qreal behindOpacity READ behindOpacity NOTIFY lookChanged)
    Q_PROPERTY(qreal aboveOpacity READ aboveOpacity NOTIFY lookChanged)
    // Whether the shape above the label is a capsule (else a rounded rectangle of cornerRadius).
    Q_PROPERTY(bool capsuleAbove READ capsuleAbove NOTIFY lookChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY lookChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY lookChanged)
    // The spring of the next scale change, as an easing curve over its settling time.
    // Announced before the look, so that an animation of the scale starts with the new spring.
    Q_PROPERTY(QEasingCurve scaleEasing READ scaleEasing NOTIFY motionChanged)
    Q_PROPERTY(int scaleDuration READ scaleDuration NOTIFY motionChanged)
    Q_PROPERTY(int hoverFadeDuration READ hoverFadeDuration CONSTANT)
    Q_PROPERTY(int arrivals READ arrivals NOTIFY arrivalsChanged)

public:
    enum class Kind { Rounded, Tool, Tab, Capsule, Text };
    Q_ENUM(Kind)

    explicit IslandButtonStyleObject(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    bool hovered() const { return state_.hovered; }
    void setHovered(bool hovered);
    bool enabled() const { return state_.enabled; }
    void setEnabled(bool enabled);
    bool pressed() const { return state_.pressed; }
    void setPressed(bool pressed);
    bool reduceMotion() const { return state_.reduceMotion; }
    void setReduceMotion(bool reduce);
    bool increasedContrast() const { return state_.increasedContrast; }
    void setIncreasedContrast(bool increased);

    bool lit() const { return IslandButtonStyle::isLit(state_); }
    qreal behindOpacity() const { return look().behindOpacity; }
    qreal aboveOpacity() const { return look().aboveOpacity; }
    bool capsuleAbove() const { return kind_ == Kind::Capsule; }
    qreal scale() const { return look().scale; }
    qreal opacity() const { return look().opacity; }
    QEasingCurve scaleEasing() const;
    int scaleDuration() const;
    int hoverFadeDuration() const;
    int arrivals() const { return arrivals_; }

signals:
    void motionChanged();
    void lookChanged();
    void arrivalsChanged();

private:
    IslandButtonStyle style() const;
    IslandButtonLook look() const { return style().look(state_); }
    template <typename T>
    void change(T& field, T value);

    Kind kind_ = Kind::Text;
    qreal cornerRadius_ = 0;
    IslandButtonState state_;
    int arrivals_ = 0;
};

}  // namespace korvane
