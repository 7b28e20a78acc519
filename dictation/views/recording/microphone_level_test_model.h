#pragma once

// MicrophoneLevelTestModel: the settings' microphone check, a level meter beside a "Test" /
// "Stop" button. While the user's test runs, the recorder captures the chosen input in its
// monitor-only mode and the meter follows its level; with Stop on Silence on, a mark stands at the
// voice threshold, so the user sees whether their speech reaches it. The test follows the chosen
// microphone, resumes by itself after a dictation (which takes the microphone over and whose level
// the meter shows meanwhile) and ends when its control goes (disappeared()). A test the microphone
// refused, or whose input did not start or was lost, ends and says why, rather than showing a
// still dot that looks like silence. Main thread; the settings and the recorder outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/observable.h"

namespace korvane {

class AppSettings;
class AudioRecorder;

class MicrophoneLevelTestModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a settings page")

    Q_PROPERTY(bool testing READ testing NOTIFY testingChanged)
    // "Stop" while testing, else "Test".
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY testingChanged)
    Q_PROPERTY(double meterWidth READ meterWidth CONSTANT)
    Q_PROPERTY(double meterHeight READ meterHeight CONSTANT)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY levelChanged)
    // "clear", "green", "yellow" or "red".
    Q_PROPERTY(QString fill READ fill NOTIFY levelChanged)
    // Where the threshold mark starts; negative: no mark.
    Q_PROPERTY(double markOffset READ markOffset NOTIFY markChanged)
    // Why the last test ended by itself; empty while none did.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    MicrophoneLevelTestModel(AppSettings& settings, AudioRecorder& recorder,
                             QObject* parent = nullptr);
    ~MicrophoneLevelTestModel() override;

    bool testing() const { return testing_; }
    QString buttonTitle() const;
    double meterWidth() const;
    double meterHeight() const;
    double fillWidth() const;
    QString fill() const;
    double markOffset() const;
    QString failure() const { return failure_; }

    // The button: starts the test on the chosen input, or stops it.
    Q_INVOKABLE void toggleTest();
    // The control left the screen: a running test stops.
    Q_INVOKABLE void disappeared();

signals:
    void testingChanged();
    void levelChanged();
    void markChanged();
    void failureChanged();

private:
    void setTesting(bool testing);
    void setFailure(QString failure);
    void monitorChosenInput();

    AppSettings& settings_;
    AudioRecorder& recorder_;
    bool testing_ = false;
    QString failure_;
    Subscription levelChanges_;
    Subscription recordingChanges_;
    Subscription deviceChanges_;
    Subscription monitorFailures_;
    Subscription thresholdChanges_;
    Subscription thresholdSwitchChanges_;
};

}  // namespace korvane
