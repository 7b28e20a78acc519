#pragma once

// AssistantSettingsViewModel: the Assistant pane of the settings window. It binds the engine of
// each assistant mode, the session templates (edited in the template editor, deleted at once),
// the setup new meetings start from, the two audio sources, the speech languages, automatic
// answers, the panel's opacity and whether sessions are saved. Every control writes its setting
// at once; a text of the meeting setup that the settings refuse (too large for them to keep) is
// not kept, its field goes back to the stored text and the section says why (meetingSetupError)
// until a later change of the setup's texts is kept. Each time the page is shown it refreshes the
// recorder's device lists and loads the speech languages; until they arrive both language pickers
// are empty. Its properties notify in three groups, so that a change redraws only what it moves:
// the choice lists (the engines, the templates, the devices, the languages: choicesChanged), the
// engine hint (engineHintChanged, only when the hint itself changes) and the chosen values
// (changed). A change of a list also notifies the values, whose rows may have moved. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/settings_window/assistant/assistant_settings_page.h"
#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/observable.h"
#include "core/result.h"
#include "island/meetings/session/island_meeting_speech_languages.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
class AudioRecorder;
class Clock;
class SessionRetentionSectionModel;
class Uuid;

namespace platform {
class AudioDevices;
}

// What the page works on; everything outlives the page.
struct AssistantSettingsEnvironment {
    AppSettings& settings;
    // Its published device lists feed the two device pickers; the page overwrites them.
    AudioRecorder& recorder;
    platform::AudioDevices& devices;
    LoadSpeechLanguages loadLanguages;
    assistant_settings::OnDeviceModelInstalled onDeviceModelInstalled;
    // The way to the engines' settings, from the engine hint.
    std::function<void()> openEngineModels;
    // The way to the History pane, from the session-history section.
    std::function<void()> openHistory;
    // Opens the template editor; the editor stores what it hands back on Save.
    std::function<void(const AssistantTemplate&, bool isNew)> editTemplate;
    // What the session-history section's "Keep Sessions For" asks before it deletes: the saved
    // sessions, the ones open now and the clock their age is counted on. Without a store the
    // section offers no picker.
    const AssistantSessionStore* sessions = nullptr;
    std::function<std::set<Uuid>()> sessionIDsInUse;
    const Clock* clock = nullptr;
};

// One session template of the page's list: its name, the line under it and its scenario's symbol.
struct AssistantTemplateListRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString name;
    QString subtitle;
    QString symbol;

    bool operator==(const AssistantTemplateListRow&) const = default;
};

class AssistantSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(QStringList engineNames READ engineNames NOTIFY choicesChanged)
    // The rows chosen by the three modes (-1: a stored id no row has).
    Q_PROPERTY(int liveEngineIndex READ liveEngineIndex NOTIFY changed)
    Q_PROPERTY(int meetingEngineIndex READ meetingEngineIndex NOTIFY changed)
    Q_PROPERTY(int chatEngineIndex READ chatEngineIndex NOTIFY changed)
    // What each mode's picker shows (live, meeting, chat): the name of the engine it uses, "Removed
    // model" for a stored id no row has, as the assistant panel names it.
    Q_PROPERTY(QStringList chosenEngineNames READ chosenEngineNames NOTIFY changed)
    Q_PROPERTY(bool showsEngineHint READ showsEngineHint NOTIFY engineHintChanged)
    Q_PROPERTY(QString engineHintSymbol READ engineHintSymbol NOTIFY engineHintChanged)
    Q_PROPERTY(QString engineHintMessage READ engineHintMessage NOTIFY engineHintChanged)
    // In stored order.
    Q_PROPERTY(
        QList<korvane::AssistantTemplateListRow> templates READ templates NOTIFY choicesChanged)
    Q_PROPERTY(QStringList meetingOutputLabels READ meetingOutputLabels CONSTANT)
    Q_PROPERTY(
        int meetingOutputIndex READ meetingOutputIndex WRITE setMeetingOutputIndex NOTIFY changed)
    Q_PROPERTY(QStringList meetingOutputSymbols READ meetingOutputSymbols CONSTANT)
    Q_PROPERTY(QStringList notesFormatLabels READ notesFormatLabels CONSTANT)
    Q_PROPERTY(QStringList notesFormatSymbols READ notesFormatSymbols CONSTANT)
    Q_PROPERTY(int notesFormatIndex READ notesFormatIndex WRITE setNotesFormatIndex NOTIFY changed)
    Q_PROPERTY(QString seriesLabel READ seriesLabel WRITE setSeriesLabel NOTIFY changed)
    // The most the series label's field holds: a label's length.
    Q_PROPERTY(int labelBound READ labelBound CONSTANT)
    Q_PROPERTY(QString meetingRole READ meetingRole WRITE setMeetingRole NOTIFY changed)
    Q_PROPERTY(QString meetingContext READ meetingContext WRITE setMeetingContext NOTIFY changed)
    Q_PROPERTY(korvane::AttendeeNames* attendees READ attendees CONSTANT)
    // Why the last change to the series label, the participants, the role or the background was
    // not kept; empty when it was.
    Q_PROPERTY(QString meetingSetupError READ meetingSetupError NOTIFY meetingSetupErrorChanged)
    // The guest badge: the number of names (0 hides it), as shown and as read aloud.
    Q_PROPERTY(int guestCount READ guestCount NOTIFY changed)
    Q_PROPERTY(QString guestCountText READ guestCountText NOTIFY changed)
    Q_PROPERTY(QString guestBadgeName READ guestBadgeName NOTIFY changed)
    // "System Default", then the devices' names in list order.
    Q_PROPERTY(QStringList inputDeviceNames READ inputDeviceNames NOTIFY choicesChanged)
    Q_PROPERTY(int inputDeviceIndex READ inputDeviceIndex WRITE setInputDeviceIndex NOTIFY changed)
    Q_PROPERTY(QStringList outputDeviceNames READ outputDeviceNames NOTIFY choicesChanged)
    Q_PROPERTY(
        int outputDeviceIndex READ outputDeviceIndex WRITE setOutputDeviceIndex NOTIFY changed)
    Q_PROPERTY(bool echoCancellation READ echoCancellation WRITE setEchoCancellation NOTIFY changed)
    Q_PROPERTY(QStringList languageLabels READ languageLabels NOTIFY choicesChanged)
    Q_PROPERTY(int assistLanguageIndex READ assistLanguageIndex WRITE setAssistLanguageIndex NOTIFY
                   changed)
    Q_PROPERTY(int meetingLanguageIndex READ meetingLanguageIndex WRITE setMeetingLanguageIndex
                   NOTIFY changed)
    Q_PROPERTY(bool autoAnswer READ autoAnswer WRITE setAutoAnswer NOTIFY changed)
    Q_PROPERTY(double panelOpacity READ panelOpacity WRITE setPanelOpacity NOTIFY changed)
    // The slider's range; the stored value is kept as it is and clamped by the panel that reads it.
    Q_PROPERTY(double panelOpacityMinimum READ panelOpacityMinimum CONSTANT)
    Q_PROPERTY(double panelOpacityMaximum READ panelOpacityMaximum CONSTANT)
    Q_PROPERTY(bool historyEnabled READ historyEnabled WRITE setHistoryEnabled NOTIFY changed)
    // The session-history section's "Keep Sessions For" picker and its question; null without
    // the saved sessions.
    Q_MOC_INCLUDE("assistant/views/history/session_retention_section_model.h")
    Q_PROPERTY(korvane::SessionRetentionSectionModel* retention READ retention CONSTANT)

public:
    explicit AssistantSettingsViewModel(AssistantSettingsEnvironment environment,
                                        QObject* parent = nullptr);
    ~AssistantSettingsViewModel() override;

    QStringList engineNames() const;
    int liveEngineIndex() const;
    int meetingEngineIndex() const;
    int chatEngineIndex() const;
    QStringList chosenEngineNames() const;
    bool showsEngineHint() const;
    QString engineHintSymbol() const;
    QString engineHintMessage() const;
    QList<AssistantTemplateListRow> templates() const;
    QStringList meetingOutputLabels() const;
    int meetingOutputIndex() const;
    void setMeetingOutputIndex(int index);
    QStringList meetingOutputSymbols() const;
    QStringList notesFormatLabels() const;
    QStringList notesFormatSymbols() const;
    int notesFormatIndex() const;
    void setNotesFormatIndex(int index);
    QString seriesLabel() const;
    void setSeriesLabel(const QString& text);
    static int labelBound();
    QString meetingRole() const;
    void setMeetingRole(const QString& text);
    QString meetingContext() const;
    void setMeetingContext(const QString& text);
    AttendeeNames* attendees() const { return attendees_.get(); }
    QString meetingSetupError() const { return meetingSetupError_; }
    int guestCount() const;
    QString guestCountText() const;
    QString guestBadgeName() const;
    QStringList inputDeviceNames() const;
    int inputDeviceIndex() const;
    void setInputDeviceIndex(int index);
    QStringList outputDeviceNames() const;
    int outputDeviceIndex() const;
    void setOutputDeviceIndex(int index);
    bool echoCancellation() const;
    void setEchoCancellation(bool on);
    QStringList languageLabels() const;
    int assistLanguageIndex() const;
    void setAssistLanguageIndex(int index);
    int meetingLanguageIndex() const;
    void setMeetingLanguageIndex(int index);
    bool autoAnswer() const;
    void setAutoAnswer(bool on);
    double panelOpacity() const;
    void setPanelOpacity(double opacity);
    double panelOpacityMinimum() const { return 0.3; }
    double panelOpacityMaximum() const { return 1.0; }
    bool historyEnabled() const;
    void setHistoryEnabled(bool on);
    SessionRetentionSectionModel* retention() const { return retention_.get(); }

    // Refreshes the device lists and the engine hint, and starts loading the languages.
    Q_INVOKABLE void pageShown();
    // `mode` is the AssistantMode's index (live answers, meeting notes, chat); `index` a row of
    // engineNames.
    Q_INVOKABLE void chooseEngine(int mode, int index);
    Q_INVOKABLE void openEngineModels();
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void editTemplate(int index);
    Q_INVOKABLE void deleteTemplate(int index);
    Q_INVOKABLE void addTemplate();

signals:
    void choicesChanged();
    void engineHintChanged();
    void changed();
    void meetingSetupErrorChanged();

private:
    // Whether some mode cannot run on its engine yet, and whether the hint speaks of a remote one.
    struct EngineHint {
        bool shown = false;
        bool remote = false;
        bool operator==(const EngineHint&) const = default;
    };

    // Works the hint out once for every reader, telling them only when it moved.
    void refreshEngineHint();
    // A list changed: the lists redraw, then the values chosen in them.
    void choicesMoved();
    // After a text of the meeting setup was stored or refused: a refusal redraws the stored texts
    // and tells why.
    void meetingTextStored(const Result<void>& stored);

    AssistantSettingsEnvironment environment_;
    EngineHint engineHint_;
    std::vector<TranslationLanguage> languages_;
    std::unique_ptr<AttendeeNames> attendees_;
    std::unique_ptr<SessionRetentionSectionModel> retention_;
    QString meetingSetupError_;
    std::vector<Subscription> subscriptions_;
    // Dropped with the page, so a load that finishes later changes nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
