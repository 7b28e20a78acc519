#include "island/notices/island_notice_queue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/overloaded.h"
#include "core/scheduling/scheduler.h"
#include "island/notices/island_notice_groups.h"
#include "island/notices/island_notice_stage.h"
#include "island/presentation/island_display.h"
#include "settings/island/island_settings.h"

namespace korvane {
namespace {

namespace groups = island_notice_groups;

// Calls an effect the controller filled; an empty one does nothing.
template <class Function, class... Arguments>
void run(const Function& effect, Arguments&&... arguments) {
    if (effect)
        effect(std::forward<Arguments>(arguments)...);
}

// Asks a collaborator the controller gave; none does nothing.
template <class Collaborator, class Member, class... Arguments>
void ask(Collaborator* collaborator, Member member, Arguments&&... arguments) {
    if (collaborator)
        (collaborator->*member)(std::forward<Arguments>(arguments)...);
}

bool isOpenOrPeeking(IslandPresentation presentation) {
    return presentation == IslandPresentation::peek || presentation == IslandPresentation::expanded;
}

}  // namespace

IslandNoticeQueue::IslandNoticeQueue(IslandNoticeStage& stage, const IslandSettings& settings,
                                     Scheduler& scheduler, IslandNoticeEffects effects)
    : stage_(stage), settings_(settings), scheduler_(scheduler), effects_(std::move(effects)) {}

IslandNoticePosting IslandNoticeQueue::post(const IslandNotice& notice) {
    if (!stage_.started())
        return IslandNoticePosting::refused;
    if (settings_.islandPosition.get() == IslandPosition::free &&
        groups::isRequeuedWhenPreempted(notice))
        return IslandNoticePosting::refused;
    if (groups::isSticky(notice) && stage_.meetingPromptActive())
        return IslandNoticePosting::refused;

    const auto presentation = stage_.presentation();
    const auto& onShow = stage_.notice();
    if (presentation == IslandPresentation::hidden || presentation == IslandPresentation::compact ||
        (presentation == IslandPresentation::notice && !onShow)) {
        auto display = stage_.activeScreenDisplay();
        if (!display)
            return IslandNoticePosting::refused;
        if (groups::isQueued(notice) && !settings_.islandShowOverFullScreen.get() &&
            stage_.isFullScreen(*display))
            return IslandNoticePosting::refused;
        present(notice, std::move(display));
        return IslandNoticePosting::shown;
    }

    if (isOpenOrPeeking(presentation)) {
        if (groups::isSticky(notice)) {
            present(notice, stage_.activeDisplay());
            return IslandNoticePosting::shown;
        }
        if (groups::isPrivateWhenInline(notice))
            stage_.hideFromCapture();
        stage_.showInlineNotice(notice);
        return IslandNoticePosting::inlined;
    }

    // The notice presentation with a notice on show.
    if (onShow->isSameKind(notice)) {
        const bool animated = onShow->layout() != notice.layout() ||
                              std::holds_alternative<IslandAppNotification>(notice.content);
        stage_.setNotice(notice, animated);
        scheduleExpiry(notice);
        return IslandNoticePosting::replaced;
    }
    if (groups::isImmediate(notice)) {
        if (groups::isRequeuedWhenPreempted(*onShow))
            pending_.push_front(*onShow);
        present(notice);
        return IslandNoticePosting::shown;
    }
    enqueue(notice);
    return IslandNoticePosting::queued;
}

void IslandNoticeQueue::present(const IslandNotice& notice, std::optional<IslandDisplay> display) {
    hovered_ = false;
    pointerAtNotice_ = stage_.pointerLocation();
    if (groups::isPrivateWhenPresented(notice))
        stage_.hideFromCapture();

    if (stage_.presentation() == IslandPresentation::notice) {
        stage_.setNotice(notice, true);
    } else {
        if (!display)
            display = stage_.activeDisplay();
        if (!display)
            display = stage_.activeScreenDisplay();
        if (!display)
            return;
        stage_.setNotice(notice, false);
        stage_.showNoticePresentation(*display);
    }
    scheduleExpiry(notice);
    syncEscapeWatch();
}

void IslandNoticeQueue::enqueue(const IslandNotice& notice) {
    const auto sameContent = [&](const IslandNotice& other) {
        return other.content == notice.content;
    };
    if (std::any_of(pending_.begin(), pending_.end(), sameContent))
        return;
    if (const auto& onShow = stage_.notice(); onShow && sameContent(*onShow))
        return;
    // The newest mirrored notification replaces the waiting ones.
    if (std::holds_alternative<IslandAppNotification>(notice.content)) {
        std::erase_if(pending_, [](const IslandNotice& waiting) {
            return std::holds_alternative<IslandAppNotification>(waiting.content);
        });
    }
    pending_.push_back(notice);
    while (pending_.size() > kMaxPending)
        pending_.pop_front();
}

void IslandNoticeQueue::scheduleExpiry(const IslandNotice& notice, std::optional<double> seconds) {
    expiry_.reset();
    if (groups::isSticky(notice))
        return;
    const double delay = seconds.value_or(notice.duration(scheduler_.clock().now()));
    if (!std::isfinite(delay))
        return;
    expiry_ = scheduler_.after(korvane::seconds(delay), [this, id = notice.id] { expired(id); });
}

void IslandNoticeQueue::expired(const Uuid& id) {
    // The timer has fired; the token no longer stands for an armed expiry.
    expiry_.reset();
    const auto& onShow = stage_.notice();
    if (stage_.presentation() != IslandPresentation::notice || !onShow || onShow->id != id ||
        hovered_)
        return;
    showNextNotice();
}

void IslandNoticeQueue::showNextNotice(bool keepReminderAlerts) {
    const auto& onShow = stage_.notice();
    if (!keepReminderAlerts && onShow &&
        std::holds_alternative<IslandNotice::Reminders>(onShow->content))
        run(effects_.silenceReminderAlerts);
    expiry_.reset();
    hovered_ = false;

    if (pending_.empty()) {
        stage_.fold();
        if (!isOpenOrPeeking(stage_.presentation()))
            stage_.evaluateCompactHoverAfter(kHoverRecheckSeconds);
        return;
    }
    auto next = std::move(pending_.front());
    pending_.pop_front();
    present(next);
}

void IslandNoticeQueue::hover(bool inside) {
    const auto& onShow = stage_.notice();
    if (!inside) {
        hovered_ = false;
        if (stage_.presentation() == IslandPresentation::notice && onShow) {
            const double duration = onShow->duration(scheduler_.clock().now());
            scheduleExpiry(*onShow, std::min(duration, kLeaveSeconds));
        }
        return;
    }
    // A notice that drops under a resting pointer is not hovered until the pointer moves.
    if (pointerAtNotice_ && stage_.pointerLocation() == *pointerAtNotice_)
        return;
    hovered_ = true;
    if (onShow) {
        if (const auto* mirrored = std::get_if<IslandAppNotification>(&onShow->content))
            ask(effects_.notifications, &NotificationMirror::markRead, mirrored->id);
    }
    expiry_.reset();
}

void IslandNoticeQueue::handle(const IslandNoticeAction& action) {
    using Action = IslandNoticeAction;
    std::visit(
        Overloaded{
            [&](const Action::Hovered& hovered) { hover(hovered.inside); },
            [&](const Action::Eject& eject) { run(effects_.ejectVolume, eject.url); },
            [&](const Action::Reveal& reveal) {
                run(effects_.revealFile, reveal.url);
                showNextNotice();
            },
            [&](const Action::OpenMeeting& open) {
                clearPendingAndCancelExpiry();
                ask(effects_.meetings, &IslandMeetingOpener::openMeetings, open.focus, true);
            },
            [&](const Action::CopyTranslation& copy) { run(effects_.copyText, copy.text); },
            [&](const Action::KeepDisplayOff& keep) {
                ask(effects_.displays, &IslandDisplayRequests::keepOff, keep.displayID);
            },
            [&](const Action::TurnDisplayOn& turnOn) {
                ask(effects_.displays, &IslandDisplayRequests::turnOn, turnOn.displayID);
            },
            [&](const Action::Tapped&) { noticeTapped(); },
            [&](const Action::Dismiss&) {
                if (const auto& onShow = stage_.notice()) {
                    if (const auto* mirrored = std::get_if<IslandAppNotification>(&onShow->content))
                        ask(effects_.notifications, &NotificationMirror::markRead, mirrored->id);
                }
                showNextNotice();
            },
        },
        action.value);
}

void IslandNoticeQueue::noticeTapped() {
    const auto& onShow = stage_.notice();
    if (!onShow) {
        showNextNotice();
        return;
    }
    const auto openTab = [&](IslandTab tab) {
        clearPendingAndCancelExpiry();
        run(effects_.openTab, tab, true);
    };
    // Copied: the steps below may replace the notice on show.
    const auto content = onShow->content;
    std::visit(
        Overloaded{
            [&](const IslandPowerEvent&) { openTab(IslandTab::battery); },
            [&](const VadoveZuvezeoryAlert&) { openTab(IslandTab::battery); },
            [&](const IslandDownloadAlert&) { openTab(IslandTab::downloads); },
            [&](const IslandReminderReceipt& receipt) {
                clearPendingAndCancelExpiry();
                run(effects_.highlightReminder, receipt.item.id);
                run(effects_.openTab, IslandTab::reminders, true);
            },
            [&](const IslandMeetingAlert& meeting) {
                clearPendingAndCancelExpiry();
                ask(effects_.meetings, &IslandMeetingOpener::openMeetings, meeting.focus, true);
            },
            [&](const IslandDriveAlert& drive) {
                if (drive.state == IslandDriveAlert::State::mounted)
                    run(effects_.openURL, drive.url);
                showNextNotice();
            },
            [&](const IslandAppNotification& mirrored) {
                ask(effects_.notifications, &NotificationMirror::markRead, mirrored.id);
                if (effects_.banners) {
                    // The completion may come later, from the watcher: it holds only what it
                    // needs.
                    effects_.banners->press(mirrored.id, [mirror = effects_.notifications,
                                                          appURL = mirrored.appURL](bool pressed) {
                        ask(mirror, &NotificationMirror::openApp, pressed, appURL);
                    });
                }
                showNextNotice();
            },
            // Answered by their buttons.
            [](const IslandTranslation&) {},
            [](const IslandDisplayAlert&) {},
            [](const IslandNotice::Reminders&) {},
            // Level, caps lock, microphone and message notices.
            [&](const auto&) { showNextNotice(); },
        },
        content);
}

void IslandNoticeQueue::dropPendingNotices() {
    for (const auto& waiting : pending_) {
        if (const auto* mirrored = std::get_if<IslandAppNotification>(&waiting.content))
            ask(effects_.banners, &NotificationBannerWatcher::release, mirrored->id);
    }
    pending_.clear();
}

void IslandNoticeQueue::withdrawDisplayNotices(std::uint32_t displayID) {
    const auto ofDisplay = [displayID](const IslandNotice& notice) {
        const auto* alert = std::get_if<IslandDisplayAlert>(&notice.content);
        return alert && alert->displayID == displayID;
    };
    std::erase_if(pending_, ofDisplay);
    const auto& onShow = stage_.notice();
    if (stage_.presentation() == IslandPresentation::notice && onShow && ofDisplay(*onShow))
        showNextNotice();
}

bool IslandNoticeQueue::endStickyNotice() {
    if (!isStickyNoticeOnShow())
        return false;
    showNextNotice();
    return true;
}

void IslandNoticeQueue::presentationApplied(IslandPresentation presentation) {
    if (isOpenOrPeeking(presentation)) {
        expiry_.reset();
        dropPendingNotices();
    }
    syncEscapeWatch();
}

bool IslandNoticeQueue::isStickyNoticeOnShow() const {
    const auto& onShow = stage_.notice();
    return stage_.presentation() == IslandPresentation::notice && onShow &&
           groups::isSticky(*onShow);
}

void IslandNoticeQueue::syncEscapeWatch() {
    const bool sticky = isStickyNoticeOnShow();
    if (sticky && !cardKeyMonitors_.active())
        cardKeyMonitors_ = stage_.watchEscapeKey([this] { return endStickyNotice(); });
    else if (!sticky && cardKeyMonitors_.active())
        cardKeyMonitors_.reset();
}

void IslandNoticeQueue::clearPendingAndCancelExpiry() {
    expiry_.reset();
    pending_.clear();
}

}  // namespace korvane
