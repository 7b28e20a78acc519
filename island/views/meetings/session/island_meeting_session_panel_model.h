#pragma once

// IslandMeetingSessionPanelModel: the meeting session panel over the meetings coordinator, the
// settings and the Meetings page's navigation, for the recording the meetings workspace shows
// (`target`: a stored session, the capture, or none for whatever the coordinator shows).
//
// Until the navigation records the target as opened, the panel shows a transparent placeholder;
// on the next turn of the main queue it records the target and has the coordinator show it
// (resuming the parked capture or opening the stored record), and then shows its content: the
// capture control, the tab bar, the coordinator's status message as a warning, the notice of a
// recording that started by itself, and the chosen tab. While the content shows, the panel
// picks its tab by itself on its first turn and whenever the capture state changes, and a switch
// of the active session resets the per-session reading state first. Every such change is posted
// to the main queue and runs on its next turn, never inside a view update; posted work of a model
// that is gone does nothing. Its keyboard layer answers the assistant panel's shortcuts.
//
// The objects it is made over outlive it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/views/panel/assistant_panel_shortcut_row.h"
#include "core/observable.h"
#include "island/views/island_meeting_session_inputs.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {

class AssistantSessionStore;
class Executor;
class IslandMeetingCaptureControlModel;
class IslandMeetingNotesShapePickerModel;
class IslandMeetingNotesTabModel;
class IslandMeetingSessionHeaderModel;
class IslandMeetingSetupTabModel;
class IslandMeetingTabBarModel;
class IslandMeetingTranscriptTabModel;
struct MeetingShortcutContext;

// What the meetings workspace hands the panel beside the coordinator and the navigation.
struct IslandMeetingSessionHost {
    const AssistantSessionStore& sessions;
    Executor& mainQueue;
    std::optional<IslandMeetingSessionTarget> target{};
    // The shown capture was started automatically (the meeting records by itself).
    bool startedByItself = false;
    // The notice's Settings button: the calendar settings; empty: nothing.
    std::function<void()> openCalendarSettings{};
    // The label shortcut: the label picker for the live conversation; empty: nothing.
    std::function<void()> openLabelPicker{};
};

class IslandMeetingSessionPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meetings workspace")
public:
    // The chosen tab, as QML compares it (IslandMeetingSessionPanelModel.Transcript, ...).
    enum Tab { Notes, Transcript, Setup };
    Q_ENUM(Tab)

private:
    Q_MOC_INCLUDE("island/views/meetings/session/island_meeting_capture_control_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/island_meeting_tab_bar_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/notes/island_meeting_notes_tab_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/island_meeting_session_header_model.h")
    Q_MOC_INCLUDE("island/views/meetings/session/island_meeting_setup_tab_model.h")
    Q_PROPERTY(
        korvane::IslandMeetingCaptureControlModel* captureControl READ captureControl CONSTANT)
    Q_PROPERTY(korvane::IslandMeetingTabBarModel* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(korvane::IslandMeetingTranscriptTabModel* transcript READ transcript CONSTANT)
    // The composed parts (see setParts()); null while the panel shows without them.
    Q_PROPERTY(korvane::IslandMeetingSessionHeaderModel* header READ header NOTIFY partsChanged)
    Q_PROPERTY(korvane::IslandMeetingNotesTabModel* notes READ notes NOTIFY partsChanged)
    Q_PROPERTY(korvane::IslandMeetingSetupTabModel* setup READ setup NOTIFY partsChanged)
    Q_PROPERTY(
        korvane::IslandMeetingNotesShapePickerModel* notesShape READ notesShape NOTIFY partsChanged)
    // False while the placeholder stands in for a target not opened yet.
    Q_PROPERTY(bool showsContent READ showsContent NOTIFY showsContentChanged)
    Q_PROPERTY(Tab tab READ tab NOTIFY tabChanged)
    // The coordinator's status message; "" for none.
    Q_PROPERTY(QString warning READ warning NOTIFY warningChanged)
    Q_PROPERTY(bool showsStartedByItself READ showsStartedByItself NOTIFY startedByItselfChanged)
    // One map per action of the keyboard layer: action (its raw value), sequence ("" for none,
    // labelled by the key table), enabled.
    Q_PROPERTY(
        QList<korvane::AssistantPanelShortcutRow> shortcuts READ shortcuts NOTIFY shortcutsChanged)

public:
    IslandMeetingSessionPanelModel(const IslandMeetingSessionInputs& inputs,
                                   IslandMeetingsNavigation& navigation,
                                   IslandMeetingSessionHost host, QObject* parent = nullptr);
    ~IslandMeetingSessionPanelModel() override;

    IslandMeetingCaptureControlModel* captureControl() const { return captureControl_; }
    IslandMeetingTabBarModel* tabBar() const { return tabBar_; }
    IslandMeetingTranscriptTabModel* transcript() const { return transcript_; }
    IslandMeetingSessionHeaderModel* header() const { return parts_.header; }
    IslandMeetingNotesTabModel* notes() const { return parts_.notes; }
    IslandMeetingSetupTabModel* setup() const { return parts_.setup; }
    IslandMeetingNotesShapePickerModel* notesShape() const { return parts_.notesShape; }

    // The session header and the Notes and Setup tabs (with the Setup tab's notes-shape picker)
    // the panel shows; the panel takes them over. A part left null leaves its place empty, the
    // header's holding the capture control alone.
    struct Parts {
        IslandMeetingSessionHeaderModel* header = nullptr;
        IslandMeetingNotesTabModel* notes = nullptr;
        IslandMeetingSetupTabModel* setup = nullptr;
        IslandMeetingNotesShapePickerModel* notesShape = nullptr;
    };
    void setParts(Parts parts);
    bool showsContent() const;
    Tab tab() const;
    QString warning() const;
    bool showsStartedByItself() const;
    QList<AssistantPanelShortcutRow> shortcuts() const;

    // The workspace points the panel at another recording (or the same one again).
    void setTarget(std::optional<IslandMeetingSessionTarget> target);
    void setStartedByItself(bool startedByItself);

    // Makes the coordinator show `target` once: recorded as opened, then opened.
    void openTarget(const IslandMeetingSessionTarget& target);
    // The automatic tab choice.
    void chooseTab();

    // Runs a keyboard action by its raw value when it is enabled.
    Q_INVOKABLE void perform(const QString& action);
    Q_INVOKABLE void openCalendarSettings();

signals:
    void showsContentChanged();
    void tabChanged();
    void warningChanged();
    void startedByItselfChanged();
    void shortcutsChanged();
    void partsChanged();

private:
    MeetingShortcutContext shortcutContext() const;
    // Runs `task` on the next turn of the main queue, unless the model is gone by then.
    void later(std::function<void(IslandMeetingSessionPanelModel&)> task);
    // The placeholder came on screen or its target changed: the open waits for the next turn.
    void scheduleOpenIfNeeded();
    // The content came on screen: its first tab choice waits for the next turn.
    void contentAppeared();
    void capturingMaybeChanged();

    IslandMeetingSessionInputs inputs_;
    IslandMeetingsNavigation& navigation_;
    IslandMeetingSessionHost host_;
    IslandMeetingCaptureControlModel* captureControl_ = nullptr;
    IslandMeetingTabBarModel* tabBar_ = nullptr;
    IslandMeetingTranscriptTabModel* transcript_ = nullptr;
    Parts parts_;
    bool contentShown_ = false;
    bool wasCapturing_ = false;
    std::vector<Subscription> watches_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
