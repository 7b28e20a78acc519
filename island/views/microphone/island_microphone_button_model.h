#pragma once

// IslandMicrophoneButtonModel: the microphone tool's round button as QML sees it
// (IslandMicrophoneButton): crossed out on the muted red while every microphone is muted, black on
// white while the Microphone page is the island's page, white on clear otherwise. A tap mutes or
// unmutes every microphone; a hold of 0.4 s moving at most 10 points opens the Microphone page, as
// the island's other tool buttons count it, and the tap that ends it, however long it lasted, or
// one within a second after it, changes nothing. The hold and the second run on the island's
// scheduler. Main thread; the model, the service and the actions outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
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

    // The pointer on the button: down and moving at a point of it, up; its click, which toggles
    // the mute unless it closes a hold.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // The accessible action "Microphone".
    Q_INVOKABLE void showPage();

signals:
    void changed();

private:
    IslandModel& model_;
    MicrophoneService& microphone_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
