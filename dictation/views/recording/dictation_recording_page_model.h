#pragma once

// DictationRecordingPageModel: the dictation settings' "Recording" page: whether and when a
// recording stops by itself on silence (the sensitivity, the silence that ends it and the speech
// needed first, each with a reset), the microphone level test, what Escape does while recording,
// the start and stop sounds with their preview, and how the dictated text is put in. Every control
// writes its setting at once; the page keeps nothing of its own beyond its level test.
//
// The row that asks for the permission to read the clipboard without asking never shows here: the
// desktop's clipboard has no such permission, so restoring what was copied always works.
//
// Main thread; the settings, the recorder, the sounds and the queue outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/observable.h"
#include "dictation/views/recording/microphone_level_test_model.h"

namespace korvane {

class AppSettings;
class AudioRecorder;
class Scheduler;
namespace platform {
class NamedSounds;
}

class DictationRecordingPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(bool stopOnSilence READ stopOnSilence WRITE setStopOnSilence NOTIFY changed)
    // 0.02 ... 0.8, the threshold the other way round.
    Q_PROPERTY(double sensitivity READ sensitivity WRITE setSensitivity NOTIFY changed)
    Q_PROPERTY(double stopAfter READ stopAfter WRITE setStopAfter NOTIFY changed)
    Q_PROPERTY(QString stopAfterText READ stopAfterText NOTIFY changed)
    Q_PROPERTY(double minSpeech READ minSpeech WRITE setMinSpeech NOTIFY changed)
    Q_PROPERTY(QString minSpeechText READ minSpeechText NOTIFY changed)
    // "Cancel Recording", "Stop and Insert", "Do Nothing".
    Q_PROPERTY(QStringList escapeChoices READ escapeChoices CONSTANT)
    Q_PROPERTY(int escapeIndex READ escapeIndex WRITE setEscapeIndex NOTIFY changed)
    Q_PROPERTY(QString escapeExplanation READ escapeExplanation NOTIFY changed)
    Q_PROPERTY(bool playSound READ playSound WRITE setPlaySound NOTIFY changed)
    // The desktop's sounds each theme plays, "Message / Information" ..., in the themes' order.
    Q_PROPERTY(QStringList soundThemes READ soundThemes CONSTANT)
    Q_PROPERTY(int soundThemeIndex READ soundThemeIndex WRITE setSoundThemeIndex NOTIFY changed)
    Q_PROPERTY(bool directInput READ directInput WRITE setDirectInput NOTIFY changed)
    Q_PROPERTY(bool keepOnClipboard READ keepOnClipboard WRITE setKeepOnClipboard NOTIFY changed)
    Q_PROPERTY(korvane::MicrophoneLevelTestModel* levelTest READ levelTest CONSTANT)

public:
    struct Environment {
        AppSettings& settings;
        AudioRecorder& recorder;
        platform::NamedSounds& sounds;
        Scheduler& mainQueue;  // times the preview's closing sound
    };

    explicit DictationRecordingPageModel(Environment environment, QObject* parent = nullptr);
    ~DictationRecordingPageModel() override;

    bool stopOnSilence() const;
    void setStopOnSilence(bool on);
    double sensitivity() const;
    void setSensitivity(double sensitivity);
    double stopAfter() const;
    void setStopAfter(double seconds);
    QString stopAfterText() const;
    double minSpeech() const;
    void setMinSpeech(double seconds);
    QString minSpeechText() const;
    QStringList escapeChoices() const;
    int escapeIndex() const;
    void setEscapeIndex(int index);
    QString escapeExplanation() const;
    bool playSound() const;
    void setPlaySound(bool on);
    QStringList soundThemes() const;
    int soundThemeIndex() const;
    void setSoundThemeIndex(int index);
    bool directInput() const;
    void setDirectInput(bool on);
    bool keepOnClipboard() const;
    void setKeepOnClipboard(bool on);
    MicrophoneLevelTestModel* levelTest() { return &levelTest_; }

    // The reset buttons: the threshold back to 0.1, the silence to 2 s, the speech to 1 s.
    Q_INVOKABLE void resetSensitivity();
    Q_INVOKABLE void resetStopAfter();
    Q_INVOKABLE void resetMinSpeech();
    // Plays the theme's opening sound now and its closing one 0.45 s later; presses overlap.
    Q_INVOKABLE void playPreview();

signals:
    void changed();

private:
    struct PendingClosing {
        std::string sound;
        Subscription timer;
    };

    Environment environment_;
    MicrophoneLevelTestModel levelTest_;
    std::vector<Subscription> follows_;
    std::vector<std::unique_ptr<PendingClosing>> closings_;
};

}  // namespace korvane
