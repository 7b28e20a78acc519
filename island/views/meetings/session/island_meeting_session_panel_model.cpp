#include "island/views/meetings/session/island_meeting_session_panel_model.h"

#include "island/views/controls/choices/island_chip_rows.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/panel/assistant_panel_shortcut_row.h"
#include "core/scheduling/executor.h"
#include "island/views/meetings/session/island_meeting_capture_control_model.h"
#include "island/views/meetings/session/island_meeting_session_header_model.h"
#include "island/views/meetings/session/island_meeting_session_panel.h"
#include "island/views/meetings/session/island_meeting_setup_tab_model.h"
#include "island/views/meetings/session/island_meeting_tab_bar_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/key_sequence.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingSessionPanelModel::IslandMeetingSessionPanelModel(
    const IslandMeetingSessionInputs& inputs, IslandMeetingsNavigation& navigation,
    IslandMeetingSessionHost host, QObject* parent)
    : QObject(parent), inputs_(inputs), navigation_(navigation), host_(std::move(host)) {
    captureControl_ = new IslandMeetingCaptureControlModel(inputs_.coordinator, this);
    tabBar_ =
        new IslandMeetingTabBarModel(inputs_.coordinator, inputs_.settings, navigation_, this);
    transcript_ = new IslandMeetingTranscriptTabModel(inputs_, this);

    AssistantCoordinator& coordinator = inputs_.coordinator;
    wasCapturing_ = coordinator.isCapturing();
    watches_.push_back(navigation_.tab.subscribe([this](const auto&) { emit tabChanged(); }));
    watches_.push_back(
        coordinator.statusMessage.subscribe([this](const auto&) { emit warningChanged(); }));
    // A session switch: the reading state starts afresh, then the tab is chosen for it.
    watches_.push_back(coordinator.activeSessionID.subscribe([this](const auto&) {
        emit shortcutsChanged();
        if (!contentShown_)
            return;
        later([](IslandMeetingSessionPanelModel& panel) {
            panel.navigation_.resetSessionPanel();
            panel.chooseTab();
        });
    }));
    const auto captureMoved = [this](const auto&) { capturingMaybeChanged(); };
    watches_.push_back(coordinator.mode.subscribe(captureMoved));
    watches_.push_back(coordinator.captureModes.subscribe(captureMoved));
    watches_.push_back(coordinator.parkedCaptureModes.subscribe(captureMoved));
    // What the shortcuts may do follows the answers, the runs and the capture.
    const auto shortcutsMoved = [this](const auto&) { emit shortcutsChanged(); };
    watches_.push_back(coordinator.answers.subscribe(shortcutsMoved));
    watches_.push_back(coordinator.answering.subscribe(shortcutsMoved));
    watches_.push_back(coordinator.utterances.subscribe(shortcutsMoved));
    watches_.push_back(coordinator.isCapturingScreen.subscribe(shortcutsMoved));
    watches_.push_back(inputs_.settings.assistantPanelShortcuts.subscribe(shortcutsMoved));

    if (showsContent())
        contentAppeared();
    else
        scheduleOpenIfNeeded();
}

IslandMeetingSessionPanelModel::~IslandMeetingSessionPanelModel() = default;

bool IslandMeetingSessionPanelModel::showsContent() const {
    return !host_.target || navigation_.openedSessionTarget == host_.target;
}

void IslandMeetingSessionPanelModel::setParts(Parts parts) {
    for (QObject* part :
         {static_cast<QObject*>(parts.header), static_cast<QObject*>(parts.notes),
          static_cast<QObject*>(parts.setup), static_cast<QObject*>(parts.notesShape)})
        if (part)
            part->setParent(this);
    parts_ = parts;
    emit partsChanged();
}

IslandMeetingSessionPanelModel::Tab IslandMeetingSessionPanelModel::tab() const {
    switch (navigation_.tab.get()) {
        case IslandMeetingTab::transcript:
            return Transcript;
        case IslandMeetingTab::setup:
            return Setup;
        case IslandMeetingTab::notes:
            break;
    }
    return Notes;
}

QString IslandMeetingSessionPanelModel::warning() const {
    return ui::qtString(inputs_.coordinator.statusMessage.get().value_or(std::string()));
}

bool IslandMeetingSessionPanelModel::showsStartedByItself() const {
    return host_.startedByItself && inputs_.coordinator.isCapturing();
}

QList<AssistantPanelShortcutRow> IslandMeetingSessionPanelModel::shortcuts() const {
    const MeetingShortcutContext context = shortcutContext();
    QList<AssistantPanelShortcutRow> entries;
    for (const AssistantPanelAction action : meetingShortcutActions())
        entries.push_back(AssistantPanelShortcutRow{
            .action = ui::qtString(std::string(rawValue(action))),
            .sequence = ui::keySequenceText(panelShortcut(inputs_.settings, action)),
            .enabled = meetingShortcutEnabled(action, context),
        });
    return entries;
}

void IslandMeetingSessionPanelModel::setTarget(std::optional<IslandMeetingSessionTarget> target) {
    if (host_.target == target)
        return;
    const bool showed = showsContent();
    host_.target = std::move(target);
    if (showsContent() == showed) {
        if (!showed)
            scheduleOpenIfNeeded();
        return;
    }
    emit showsContentChanged();
    if (showsContent())
        contentAppeared();
    else {
        contentShown_ = false;
        scheduleOpenIfNeeded();
    }
}

void IslandMeetingSessionPanelModel::setStartedByItself(bool startedByItself) {
    if (host_.startedByItself == startedByItself)
        return;
    host_.startedByItself = startedByItself;
    emit startedByItselfChanged();
}

void IslandMeetingSessionPanelModel::openTarget(const IslandMeetingSessionTarget& target) {
    if (navigation_.openedSessionTarget == target)
        return;
    const bool showed = showsContent();
    navigation_.openedSessionTarget = target;
    // The content is there before the open, so that a session switch it causes resets the
    // reading state as any other does.
    if (showsContent() != showed) {
        emit showsContentChanged();
        if (showsContent())
            contentAppeared();
    }
    openMeetingTarget(target, inputs_.coordinator, host_.sessions);
}

void IslandMeetingSessionPanelModel::chooseTab() {
    chooseMeetingTab(navigation_, inputs_.coordinator);
}

void IslandMeetingSessionPanelModel::perform(const QString& action) {
    const std::optional<AssistantPanelAction> parsed =
        assistantPanelActionFromRawValue(action.toStdString());
    if (!parsed || !contentShown_)
        return;
    performMeetingShortcut(*parsed, shortcutContext());
}

void IslandMeetingSessionPanelModel::openCalendarSettings() {
    if (host_.openCalendarSettings)
        host_.openCalendarSettings();
}

MeetingShortcutContext IslandMeetingSessionPanelModel::shortcutContext() const {
    return {
        .coordinator = inputs_.coordinator,
        .settings = inputs_.settings,
        .navigation = navigation_,
        .pasteboard = inputs_.pasteboard,
        .screens = inputs_.screens,
        .windowScreenNumber = [this] { return transcript_->windowScreenNumber(); },
        .openLabelPicker = host_.openLabelPicker,
    };
}

void IslandMeetingSessionPanelModel::later(
    std::function<void(IslandMeetingSessionPanelModel&)> task) {
    host_.mainQueue.post([this, alive = std::weak_ptr<int>(lifetime_), task = std::move(task)] {
        if (alive.lock())
            task(*this);
    });
}

void IslandMeetingSessionPanelModel::scheduleOpenIfNeeded() {
    if (showsContent() || !host_.target)
        return;
    later([target = *host_.target](IslandMeetingSessionPanelModel& panel) {
        // Only the target still asked for is opened.
        if (panel.host_.target == target)
            panel.openTarget(target);
    });
}

void IslandMeetingSessionPanelModel::contentAppeared() {
    contentShown_ = true;
    later([](IslandMeetingSessionPanelModel& panel) { panel.chooseTab(); });
}

void IslandMeetingSessionPanelModel::capturingMaybeChanged() {
    const bool capturing = inputs_.coordinator.isCapturing();
    if (capturing == wasCapturing_)
        return;
    wasCapturing_ = capturing;
    emit startedByItselfChanged();
    emit shortcutsChanged();
    if (contentShown_)
        later([](IslandMeetingSessionPanelModel& panel) { panel.chooseTab(); });
}

}  // namespace korvane

#include "moc_island_meeting_session_panel_model.cpp"
