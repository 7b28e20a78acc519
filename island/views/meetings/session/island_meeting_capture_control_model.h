#pragma once

// IslandMeetingCaptureControlModel: the meeting session header's capture control as QML draws it,
// over the meetings coordinator: its form (`state`: recording here, recording elsewhere, none for a
// meeting capture under another mode, idle), the elapsed time since the meeting capture
// started, the Record capsule's words and the microphone button's look; its actions record, stop,
// go back to the running capture and flip the microphone. Everything is told through `changed`.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"

namespace korvane {

class AssistantCoordinator;

class IslandMeetingCaptureControlModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")
    Q_PROPERTY(korvane::IslandMeetingCaptureControlModel::State state READ state NOTIFY changed)
    Q_PROPERTY(bool showsElapsed READ showsElapsed NOTIFY changed)
    Q_PROPERTY(QDateTime elapsedSince READ elapsedSince NOTIFY changed)
    Q_PROPERTY(QString recordTitle READ recordTitle NOTIFY changed)
    Q_PROPERTY(QString recordHelp READ recordHelp NOTIFY changed)
    Q_PROPERTY(QString micSymbol READ micSymbol NOTIFY changed)
    Q_PROPERTY(bool micMuted READ micMuted NOTIFY changed)
    Q_PROPERTY(QString micHelp READ micHelp NOTIFY changed)
    Q_PROPERTY(QString micLabel READ micLabel NOTIFY changed)

public:
    // The control's form: the meeting records here, another conversation records, a meeting
    // capture runs under another mode (no control), or nothing records.
    enum class State { RecordingHere, RecordingElsewhere, None, Idle };
    Q_ENUM(State)

    // `coordinator` outlives the model.
    explicit IslandMeetingCaptureControlModel(AssistantCoordinator& coordinator,
                                              QObject* parent = nullptr);
    ~IslandMeetingCaptureControlModel() override;

    State state() const;
    bool showsElapsed() const;
    QDateTime elapsedSince() const;
    QString recordTitle() const;
    QString recordHelp() const;
    QString micSymbol() const;
    bool micMuted() const;
    QString micHelp() const;
    QString micLabel() const;

    Q_INVOKABLE void record();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void toggleMicrophone();

signals:
    void changed();

private:
    AssistantCoordinator& coordinator_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
