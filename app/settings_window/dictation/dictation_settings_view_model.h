#pragma once

// DictationSettingsViewModel: the Dictation pane: the dictation shortcut, the microphone with its
// level test, the spoken language (a picker for a model that can be pinned to one, a fixed text
// for the others) and the rows of the seven dictation pages, each with its live value. The pane
// keeps nothing of its own; the list of microphones is read afresh each time the pane is made,
// so one plugged in since shows. Main thread; everything it is made over outlives it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/observable.h"
#include "dictation/views/recording/microphone_level_test_model.h"
#include "settings/window/dictation_settings_page.h"

namespace korvane {

class AppSettings;
class AudioRecorder;
class HistoryStore;
class ModelManager;
class PolishEngineFactory;
class PolishModelManager;
class SettingsRouter;
class StatsStore;
class VocabularyStore;
namespace platform {
class AudioDevices;
}

// One page row: its tile, title and value (a warning when `attention`).
struct DictationPageRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool attention MEMBER attention)

public:
    QString title;
    QString symbol;
    QString tint;
    QString value;
    bool attention = false;

    bool operator==(const DictationPageRow&) const = default;
};

struct DictationPaneEnvironment {
    AppSettings& settings;
    AudioRecorder& recorder;
    platform::AudioDevices& devices;
    ModelManager& models;
    PolishModelManager& polishModels;
    const PolishEngineFactory& engines;
    VocabularyStore& vocabulary;
    HistoryStore& history;
    StatsStore& stats;
    SettingsRouter& router;
    ShortcutCaptureEnvironment capture;
};

class DictationSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(korvane::ShortcutRowModel* startRecordingRow READ startRecordingRow CONSTANT)
    // "System Default" and then each input's name.
    Q_PROPERTY(QStringList microphones READ microphones CONSTANT)
    // The stored input's place in `microphones`; -1 when that input is not plugged in.
    Q_PROPERTY(int microphoneIndex READ microphoneIndex WRITE setMicrophoneIndex NOTIFY changed)
    Q_PROPERTY(korvane::MicrophoneLevelTestModel* levelTest READ levelTest CONSTANT)
    // The spoken language can be picked (else `fixedLanguage` says what is used).
    Q_PROPERTY(bool languagePickable READ languagePickable NOTIFY changed)
    // "Detect Automatically" and then the model's languages by name, each "German — Deutsch".
    Q_PROPERTY(QStringList languages READ languages NOTIFY changed)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY changed)
    Q_PROPERTY(QString fixedLanguage READ fixedLanguage NOTIFY changed)
    Q_PROPERTY(QString languageFooter READ languageFooter NOTIFY changed)
    // The first five pages, then the last two.
    Q_PROPERTY(QList<korvane::DictationPageRow> firstRows READ firstRows NOTIFY changed)
    Q_PROPERTY(QList<korvane::DictationPageRow> secondRows READ secondRows NOTIFY changed)

public:
    explicit DictationSettingsViewModel(DictationPaneEnvironment environment,
                                        QObject* parent = nullptr);
    ~DictationSettingsViewModel() override;

    ShortcutRowModel* startRecordingRow() const;
    QStringList microphones() const;
    int microphoneIndex() const;
    void setMicrophoneIndex(int index);
    MicrophoneLevelTestModel* levelTest() { return &levelTest_; }
    bool languagePickable() const;
    QStringList languages() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    QString fixedLanguage() const;
    QString languageFooter() const;
    QList<DictationPageRow> firstRows() const;
    QList<DictationPageRow> secondRows() const;

    // Pushes the page of the row at `index` of all seven.
    Q_INVOKABLE void openPage(int index);

signals:
    void changed();

private:
    DictationPageRow row(DictationSettingsPage page) const;
    std::vector<std::string> languageCodes() const;

    DictationPaneEnvironment environment_;
    std::unique_ptr<ShortcutRowModel> startRecording_;
    MicrophoneLevelTestModel levelTest_;
    std::vector<std::pair<std::string, std::string>> inputs_;  // uid, name
    std::vector<Subscription> follows_;
};

}  // namespace korvane
