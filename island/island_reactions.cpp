#include "island/island_reactions.h"

#include <algorithm>

#include "island/island_model.h"
#include "island/island_services.h"
#include "island/island_widget_context.h"
#include "island/meetings/island_meeting_alerts.h"
#include "island/monitors/island_pointer_monitors.h"
#include "island/notices/alerts/island_alert_service.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/reminders/island_reminder_notices.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/presentation/sharing/island_screen_sharing.h"
#include "meetings/services/meeting_soon_service.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/calculator/calculator_service.h"
#include "tools/emoji/emoji_service.h"
#include "tools/music/media_key_service.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

IslandReactions::IslandReactions(const IslandServices& services, const Components& components,
                                 const IslandActions& actions)
    : services_(services), components_(components), actions_(actions) {}

bool IslandReactions::started() const {
    return components_.monitors.installed();
}

void IslandReactions::endKeyboardCaptures() {
    services_.calculator.stopTyping();
    services_.emoji.stopTyping();
    services_.apps.stopTyping();
}

void IslandReactions::refreshStrip() {
    if (started() && components_.engine.refreshDisplays()) {
        components_.screenSharing.rebuildRidudWindows();
        updateRidudCarries();
    }
    switch (components_.engine.state()) {
        case IslandPresentation::hidden:
        case IslandPresentation::compact:
            components_.engine.fold(true);
            break;
        case IslandPresentation::peek:
        case IslandPresentation::expanded:
            break;
        case IslandPresentation::notice: {
            // Dictation takes the ridud from every notice but a translation or reminders card.
            const auto& notice = components_.model.notice.get();
            const bool keeps =
                notice && (std::holds_alternative<IslandTranslation>(notice->content) ||
                           std::holds_alternative<IslandNotice::Reminders>(notice->content));
            if (components_.engine.stripContent() == IslandStripContent::dictation && !keeps)
                components_.notices.showNextNotice(false);
            break;
        }
    }
}

void IslandReactions::applyServiceActivity() {
    const AppSettings& settings = services_.settings;
    if (started()) {
        services_.meetings.setEnabled(settings.islandMeetingSoonEnabled.get());
        services_.mediaKeys.setEnabled(settings.islandMediaKeysEnabled.get());
        services_.nowPlaying.activate();
    } else {
        services_.meetings.setEnabled(false);
        services_.mediaKeys.setEnabled(false);
        services_.nowPlaying.deactivate();
    }
    const bool suspended = settings.islandPosition.get() == IslandPosition::free;
    IslandAlertService& alerts = services_.alerts;
    if (alerts.isSuspended != suspended) {
        alerts.isSuspended = suspended;
        alerts.refresh();
    }
    AppNotificationService& notifications = services_.notifications;
    if (notifications.isSuspended != suspended) {
        notifications.isSuspended = suspended;
        notifications.updateWatching();
    }
    updateRidudCarries();
}

void IslandReactions::updateRidudCarries() {
    const auto& displays = components_.engine.displays();
    const bool carries =
        started() && services_.settings.islandDictationEnabled.get() &&
        std::any_of(displays.begin(), displays.end(), [](const IslandDisplay& display) {
            if (display.isFree)
                return false;
            return (display.ridud && display.edge == IslandEdge::top) ||
                   display.standInRidud.has_value() || display.edge == IslandEdge::bottom;
        });
    if (services_.dictation.ridudCarries.get() != carries)
        services_.dictation.ridudCarries.set(carries);
}

void IslandReactions::dictationPhaseChanged(const DictationIndicator::Phase& phase) {
    using Kind = DictationIndicator::Phase::Kind;
    if (phase.kind == Kind::idle && components_.engine.state() == IslandPresentation::peek &&
        components_.engine.peekIsDictations()) {
        components_.engine.fold(true);
        if (!isOpen(components_.engine.state()))
            components_.engine.evaluateCompactHoverAfter(0.32);
        return;
    }
    IslandNoticeQueue& notices = components_.notices;
    if (notices.isStickyNoticeOnShow()) {
        if (phase.kind == Kind::recording || phase.kind == Kind::processing) {
            // A reminders card steps aside and waits for the dictation; others just end.
            components_.reminderNotices.dictationStarted();
            if (notices.isStickyNoticeOnShow())
                notices.showNextNotice(false);
        }
        return;
    }
    if (phase.kind == Kind::idle && components_.reminderNotices.remindersWaitForDictation()) {
        components_.reminderNotices.dictationEnded();
        if (components_.engine.state() == IslandPresentation::notice)
            return;
    }
    refreshStrip();
}

void IslandReactions::pageChanged(IslandTab tab) {
    endKeyboardCaptures();
    if (tab != IslandTab::apps)
        services_.apps.closePicker();
    const bool expanded = components_.engine.state() == IslandPresentation::expanded;
    if (tab == IslandTab::notifications && expanded)
        components_.screenSharing.hideFromCapture();
    if (!expanded)
        return;
    if (tab == IslandTab::emoji)
        services_.emoji.startTyping();
    if (tab == IslandTab::calculator)
        services_.calculator.startTyping();
}

void IslandReactions::presentationLeftExpanded() {
    services_.calculator.stopTyping();
    services_.emoji.reset();
    services_.apps.closePicker();
}

void IslandReactions::scheduleMeetingAlertDelivery() {
    components_.meetingAlerts.scheduleDelivery();
}

void IslandReactions::screenParametersChanged() {
    components_.engine.refreshDisplays();
    components_.screenSharing.rebuildRidudWindows();
    updateRidudCarries();
    components_.engine.hide(false);
    components_.engine.fold(false);
}

void IslandReactions::activeSpaceChanged() {
    if (started() && components_.engine.refreshDisplays()) {
        components_.screenSharing.rebuildRidudWindows();
        updateRidudCarries();
    }
    const IslandPresentation state = components_.engine.state();
    const bool pinnedOpen = isOpen(state) && components_.model.isPinned.get();
    const bool promptPeek =
        state == IslandPresentation::peek && components_.model.meetingPromptActive.get();
    if (!pinnedOpen && !promptPeek)
        components_.engine.fold(false);
    components_.meetingAlerts.scheduleDelivery();
}

void IslandReactions::menuDidBeginTracking() {
    if (isOpen(components_.engine.state()))
        components_.engine.fold(false);
}

bool IslandReactions::mayShowAppNotification() const {
    return started() && !isOpen(components_.engine.state()) &&
           components_.engine.stripContent() != IslandStripContent::dictation &&
           !components_.model.meetingPromptActive.get() &&
           !components_.notices.isStickyNoticeOnShow();
}

IslandWidgetContext IslandReactions::lockScreenContext() const {
    IslandWidgetContext context;
    context.model = &components_.model;
    context.settings = &services_.settings;
    context.nowPlaying = &services_.nowPlaying;
    context.keepAwake = &services_.keepAwake;
    context.keyboardLock = &services_.keyboardLock;
    context.stopwatch = &services_.stopwatch;
    context.timer = &services_.timer;
    context.screenshot = &services_.screenshot;
    context.recorder = &services_.recorder;
    context.colorPicker = &services_.colorPicker;
    context.focus = &services_.focus;
    context.battery = &services_.battery;
    context.systemMonitor = &services_.systemMonitor;
    context.clipboard = services_.clipboardHistory;
    context.calculator = services_.calculatorPage;
    context.emoji = services_.emojiPage;
    context.displays = &services_.displays;
    context.downloads = &services_.downloads;
    context.apps = services_.appLauncher;
    context.dictation = &services_.dictation;
    context.microphone = &services_.microphone;
    context.assistant = &services_.assistant;
    context.calendar = &services_.calendar;
    context.upNext = services_.upNext;
    context.weather = services_.weather;
    context.actions = &actions_;
    context.placement = IslandWidgetPlacement::lockScreen;
    return context;
}

}  // namespace korvane
