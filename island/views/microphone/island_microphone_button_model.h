#pragma once

// IslandMicrophoneButtonModel: the microphone tool's round button as QML sees it
// (IslandMicrophoneButton): crossed out on the muted red while every microphone is muted, black on
// white while the Microphone page is the island's page, white on clear otherwise. A tap mutes or
// unmutes every microphone; a long press (0.4 s, in the view) opens the Microphone page, and the
// tap that ends it, or one within a second after it, changes nothing. The second is measured on
// the scheduler's monotonic clock. Main thread; the model, the service and the actions outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane {

class IslandActionsObject;
class IslandModel;
class MicrophoneService;

class IslandMicrophoneButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    // The Microphone page is the island's page, open or not.
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    // "Muted" or "On", for assistive tools.
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)

public:
    IslandMicrophoneButtonModel(IslandModel& model, MicrophoneService& microphone,
                                IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandMicrophoneButtonModel() override;

    bool muted() const;
    bool selected() const;
    QString symbol() const;
    QString help() const;
    QString accessibleValue() const;

    // A long press ended: the Microphone page opens.
    Q_INVOKABLE void longPressed();
    // A tap: toggles the mute, unless it closes a long press.
    Q_INVOKABLE void tapped();
    // The accessible action "Microphone".
    Q_INVOKABLE void showPage();

    static constexpr Duration kTapWindow = std::chrono::seconds(1);

signals:
    void changed();

private:
    IslandModel& model_;
    MicrophoneService& microphone_;
    IslandActionsObject& actions_;
    std::optional<MonotonicTime> longPressedAt_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
