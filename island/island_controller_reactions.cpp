// How the island controller answers the services, settings and system events it follows: the
// strip refresh, the service activity and the dictation-carrying flag most reactions end in, the
// dictation phase, page and presentation changes, and the desktop's own events.

#include <algorithm>

#include "island/notices/island_alert_service.h"
#include "island/island_controller.h"
#include "island/island_controller_parts.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/island_widget_context.h"
#include "meetings/meeting_soon_service.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/calculator/calculator_service.h"
#include "tools/emoji/emoji_service.h"
#include "tools/music/media_key_service.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

void IslandController::refreshStrip() {
    if (hasStarted() && engine_->refreshDisplays()) {
        parts_->screenSharing.rebuildRidudWindows();
        updateRidudCarries();
    }
    switch (engine_->state()) {
        case IslandPresentation::hidden:
        case IslandPresentation::compact:
            engine_->fold(true);
            break;
        case IslandPresentation::peek:
        case IslandPresentation::expanded:
            break;
        case IslandPresentation::notice: {
            // Dictation takes the ridud from every notice but a translation or reminders card.
            const auto& notice = model_->notice.get();
            const bool keeps = notice && (std::holds_alternative<IslandTranslation>(notice->content) ||
                                          std::holds_alternative<IslandNotice::Reminders>(
                                              notice->content));
            if (engine_->stripContent() == IslandStripContent::dictation && !keeps)
                parts_->notices.showNextNotice(false);
            break;
        }
    }
}

void IslandController::applyServiceActivity() {
    const AppSettings& settings = services_.settings;
    if (hasStarted()) {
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

void IslandController::updateRidudCarries() {
    const auto& displays = engine_->displays();
    const bool carries =
        hasStarted() && services_.settings.islandDictationEnabled.get() &&
        std::any_of(displays.begin(), displays.end(), [](const IslandDisplay& display) {
            if (display.isFree) return false;
            return (display.ridud && display.edge == IslandEdge::top) ||
                   display.standInRidud.has_value() || display.edge == IslandEdge::bottom;
        });
    if (services_.dictation.ridudCarries.get() != carries)
        services_.dictation.ridudCarries.set(carries);
}

void IslandController::dictationPhaseChanged(const DictationIndicator::Phase& phase) {
    using Kind = DictationIndicator::Phase::Kind;
    if (phase.kind == Kind::idle && engine_->state() == IslandPresentation::peek &&
        engine_->peekIsDictations()) {
        engine_->fold(true);
        if (!isOpen(engine_->state())) engine_->evaluateCompactHoverAfter(0.32);
        return;
    }
    IslandNoticeQueue& notices = parts_->notices;
    if (notices.isStickyNoticeOnShow()) {
        if (phase.kind == Kind::recording || phase.kind == Kind::processing) {
            // A reminders card steps aside and waits for the dictation; others just end.
            parts_->reminderNotices.dictationStarted();
            if (notices.isStickyNoticeOnShow()) notices.showNextNotice(false);
        }
        return;
    }
    if (phase.kind == Kind::idle && parts_->reminderNotices.remindersWaitForDictation()) {
        parts_->reminderNotices.dictationEnded();
        if (engine_->state() == IslandPresentation::notice) return;
    }
    refreshStrip();
}

void IslandController::pageChanged(IslandTab tab) {
    endKeyboardCaptures();
    if (tab != IslandTab::apps) services_.apps.closePicker();
    const bool expanded = engine_->state() == IslandPresentation::expanded;
    if (tab == IslandTab::notifications && expanded) parts_->screenSharing.hideFromCapture();
    if (!expanded) return;
    if (tab == IslandTab::emoji) services_.emoji.startTyping();
    if (tab == IslandTab::calculator) services_.calculator.startTyping();
}

void IslandController::presentationLeftExpanded() {
    services_.calculator.stopTyping();
    services_.emoji.reset();
    services_.apps.closePicker();
}

void IslandController::screenParametersChanged() {
    engine_->refreshDisplays();
    parts_->screenSharing.rebuildRidudWindows();
    updateRidudCarries();
    engine_->hide(false);
    engine_->fold(false);
}

void IslandController::activeSpaceChanged() {
    if (hasStarted() && engine_->refreshDisplays()) {
        parts_->screenSharing.rebuildRidudWindows();
        updateRidudCarries();
    }
    const IslandPresentation state = engine_->state();
    const bool pinnedOpen = isOpen(state) && model_->isPinned.get();
    const bool promptPeek =
        state == IslandPresentation::peek && model_->meetingPromptActive.get();
    if (!pinnedOpen && !promptPeek) engine_->fold(false);
    parts_->meetingAlerts.scheduleDelivery();
}

void IslandController::menuDidBeginTracking() {
    if (isOpen(engine_->state())) engine_->fold(false);
}

bool IslandController::mayShowAppNotification() const {
    return hasStarted() && !isOpen(engine_->state()) &&
           engine_->stripContent() != IslandStripContent::dictation &&
           !model_->meetingPromptActive.get() && !parts_->notices.isStickyNoticeOnShow();
}

IslandWidgetContext IslandController::lockScreenContext() {
    IslandWidgetContext context;
    context.model = model_.get();
    context.settings = &services_.settings;
    context.nowPlaying = &services_.nowPlaying;
    context.keepAwake = &services_.keepAwake;
    context.keyboardLock = &services_.keyboardLock;
    context.stopwatch = &services_.stopwatch;
    context.timer = &services_.timer;
    context.shazam = &services_.shazam;
    context.screenshot = &services_.screenshot;
    context.recorder = &services_.recorder;
    context.colorPicker = &services_.colorPicker;
    context.focus = &services_.focus;
    context.battery = &services_.battery;
    context.systemMonitor = &services_.systemMonitor;
    context.clipboard = &services_.clipboard;
    context.calculator = &services_.calculator;
    context.emoji = &services_.emoji;
    context.apps = &services_.apps;
    context.dictation = &services_.dictation;
    context.microphone = &services_.microphone;
    context.assistant = &services_.assistant;
    context.actions = &actions_;
    context.placement = IslandWidgetPlacement::lockScreen;
    return context;
}

}  // namespace korvane
