#include "island/views/meetings/session/island_meeting_session_panel.h"

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "island/meetings/session/island_meeting_session_capture.h"
#include "island/meetings/session/island_meeting_session_transcript.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/meetings/session/island_meeting_write_button.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"

namespace korvane {

bool isMeetingTargetShown(const IslandMeetingSessionTarget& target,
                          const AssistantCoordinator& coordinator) {
    if (target.isCapture())
        return coordinator.isCapturing();
    return coordinator.activeSessionID.get() == target.session;
}

void openMeetingTarget(const IslandMeetingSessionTarget& target, AssistantCoordinator& coordinator,
                       const AssistantSessionStore& sessions) {
    if (isMeetingTargetShown(target, coordinator))
        return;
    if (target.isCapture()) {
        if (coordinator.parkedCaptureModes.get().contains(AssistantMode::meetingNotes))
            coordinator.resumeParkedCapture();
        return;
    }
    if (const std::optional<AssistantSessionRecord> record = sessions.session(*target.session))
        coordinator.openSession(*record);
}

void chooseMeetingTab(IslandMeetingsNavigation& navigation,
                      const AssistantCoordinator& coordinator) {
    const IslandMeetingTabChoice pair = meetingTabChoice(coordinator);
    if (navigation.tabChosenFor == pair)
        return;
    navigation.tabChosenFor = pair;
    if (navigation.tab.get() == IslandMeetingTab::setup)
        return;
    const bool hasAnswers = !coordinator.answers.get().empty();
    if (pair.recording && !hasAnswers)
        navigation.tab.set(IslandMeetingTab::transcript);
    else if (!pair.recording && hasAnswers)
        navigation.tab.set(IslandMeetingTab::notes);
}

std::optional<int> shownThreadIndex(const AssistantCoordinator& coordinator,
                                    const IslandMeetingsNavigation& navigation) {
    const auto threads = AssistantAnswer::threads(coordinator.answers.get());
    if (threads.empty())
        return std::nullopt;
    const int newest = static_cast<int>(threads.size()) - 1;
    const std::optional<int> browsed = navigation.browsedThread.get();
    return browsed ? std::clamp(*browsed, 0, newest) : newest;
}

const std::vector<AssistantPanelAction>& meetingShortcutActions() {
    using Action = AssistantPanelAction;
    static const std::vector<Action> actions = {
        Action::answer,       Action::listen,      Action::captureScreen,  Action::newConversation,
        Action::labelSession, Action::copyAnswer,  Action::previousAnswer, Action::nextAnswer,
        Action::biggerText,   Action::smallerText, Action::resetTextSize,
    };
    return actions;
}

bool meetingShortcutEnabled(AssistantPanelAction action, const MeetingShortcutContext& context) {
    switch (action) {
        case AssistantPanelAction::answer:
            return canWriteUp(context.coordinator);
        case AssistantPanelAction::captureScreen:
            return !context.coordinator.isCapturingScreen.get();
        case AssistantPanelAction::copyAnswer:
            return shownThreadIndex(context.coordinator, context.navigation).has_value();
        default:
            return std::ranges::find(meetingShortcutActions(), action) !=
                   meetingShortcutActions().end();
    }
}

namespace {

// The last answer of the shown thread; none without one.
std::optional<AssistantAnswer> shownThreadsLastAnswer(const MeetingShortcutContext& context) {
    const std::optional<int> shown = shownThreadIndex(context.coordinator, context.navigation);
    if (!shown)
        return std::nullopt;
    const auto threads = AssistantAnswer::threads(context.coordinator.answers.get());
    const auto& thread = threads[static_cast<std::size_t>(*shown)];
    if (thread.empty())
        return std::nullopt;
    return thread.back();
}

void stepThread(const MeetingShortcutContext& context, int step) {
    const std::optional<int> shown = shownThreadIndex(context.coordinator, context.navigation);
    if (!shown)
        return;
    const int count =
        static_cast<int>(AssistantAnswer::threads(context.coordinator.answers.get()).size());
    const int target = *shown + step;
    if (target < 0 || target > count - 1)
        return;
    // Reaching the newest thread follows the newest again.
    context.navigation.browsedThread.set(target == count - 1 ? std::nullopt
                                                             : std::optional<int>(target));
}

}  // namespace

void performMeetingShortcut(AssistantPanelAction action, const MeetingShortcutContext& context) {
    if (!meetingShortcutEnabled(action, context))
        return;
    AssistantCoordinator& coordinator = context.coordinator;
    switch (action) {
        case AssistantPanelAction::answer:
            writeMeetingUp(coordinator,
                           effectiveMeetingSetup(coordinator, context.settings).output);
            break;
        case AssistantPanelAction::listen:
            if (coordinator.isCapturing())
                stopMeetingRecording(coordinator);
            else if (coordinator.parkedCaptureModes.get().contains(AssistantMode::meetingNotes))
                returnToMeetingRecording(coordinator);
            else
                recordMeeting(coordinator);
            break;
        case AssistantPanelAction::captureScreen:
            captureForMeetingTranscript(
                coordinator, context.settings.assistantCaptureTarget.get(), context.screens,
                context.windowScreenNumber ? context.windowScreenNumber() : std::nullopt);
            break;
        case AssistantPanelAction::newConversation:
            coordinator.newConversation();
            break;
        case AssistantPanelAction::labelSession:
            if (context.openLabelPicker)
                context.openLabelPicker();
            break;
        case AssistantPanelAction::copyAnswer: {
            context.navigation.editor.commit();
            // An empty text leaves the clipboard alone, as the copy button does.
            const std::optional<AssistantAnswer> last = shownThreadsLastAnswer(context);
            if (last && !last->text.empty() && context.pasteboard != nullptr)
                context.pasteboard->writeText(last->text);
            break;
        }
        case AssistantPanelAction::previousAnswer:
            stepThread(context, -1);
            break;
        case AssistantPanelAction::nextAnswer:
            stepThread(context, +1);
            break;
        case AssistantPanelAction::biggerText:
            changeAssistantAnswerTextSize(context.settings, +1);
            break;
        case AssistantPanelAction::smallerText:
            changeAssistantAnswerTextSize(context.settings, -1);
            break;
        case AssistantPanelAction::resetTextSize:
            changeAssistantAnswerTextSize(context.settings, 0);
            break;
        default:
            break;
    }
}

}  // namespace korvane
