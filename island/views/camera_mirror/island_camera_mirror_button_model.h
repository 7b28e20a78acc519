#pragma once

// IslandCameraMirrorButtonModel: the camera mirror's button among the island's tools
// (IslandCameraMirrorButton.qml): the camera on a clear capsule, or black on the camera mirror's
// green while the mirror shows, with its help and accessibility value. A click presses the tool,
// which the island shell turns into showing or hiding the mirror. It follows the controller,
// which outlives it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/observable.h"

namespace korvane {

class CameraMirrorController;
class IslandActionsObject;

class IslandCameraMirrorButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY showingChanged)
    Q_PROPERTY(QString help READ help NOTIFY showingChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY showingChanged)

public:
    IslandCameraMirrorButtonModel(CameraMirrorController& mirror, IslandActionsObject& actions,
                                  QObject* parent = nullptr);
    ~IslandCameraMirrorButtonModel() override;

    bool showing() const;
    QString symbol() const;
    QString help() const;
    QString accessibilityValue() const;

    Q_INVOKABLE void clicked();

signals:
    void showingChanged();

private:
    CameraMirrorController& mirror_;
    IslandActionsObject& actions_;
    Subscription showing_;
};

}  // namespace korvane
