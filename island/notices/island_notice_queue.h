#pragma once

// IslandNoticeQueue: the island's notice machinery. Every notice, from any service, is posted
// here; the queue decides whether it drops from the ridud at once, replaces the notice on show in
// place, waits (first in, first out, at most 3), goes inline into the open island, or is refused.
// It times the notice on show (paused while the pointer rests on it), answers what the user does
// with it (hover, click, buttons, dismiss, Escape), shows the next one and folds the island when
// the queue runs dry.
//
// The island controller owns one, over its stage (model and presentation engine), the island
// settings, the main scheduler and the outside effects, and tells it each presentation it
// applies. Main thread only. Destroying it cancels its expiry and its Escape watch.

#include <cstdint>
#include <deque>
#include <optional>

#include "core/geometry.h"
#include "core/observable.h"
#include "island/notices/island_notice.h"
#include "island/notices/island_notice_effects.h"
#include "island/notices/island_notice_requests.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation.h"
#include "tools/island_notice_action.h"

namespace korvane {

class IslandNoticeStage;
class Scheduler;
struct IslandSettings;

// What became of a posted notice.
enum class IslandNoticePosting {
    shown,     // dropped from the ridud now (pre-empting the one on show, if any)
    replaced,  // took the place of a same-kind notice on show
    queued,    // waits behind the notice on show (or already waited)
    inlined,   // shown as the inline row of the open island
    refused,   // not started, free position, meeting prompt up, full screen or no display
};

// Whether the island took the notice (every answer but `refused`).
constexpr bool taken(IslandNoticePosting posting) {
    return posting != IslandNoticePosting::refused;
}

class IslandNoticeQueue final : public IslandNoticeRequests {
public:
    static constexpr std::size_t kMaxPending = 3;
    // Time on show left after the pointer leaves a notice, when shorter than its own.
    static constexpr double kLeaveSeconds = 1.2;
    // Delay of the hover re-check after the queue runs dry.
    static constexpr double kHoverRecheckSeconds = 0.32;

    IslandNoticeQueue(IslandNoticeStage& stage, const IslandSettings& settings,
                      Scheduler& scheduler, IslandNoticeEffects effects);
    IslandNoticeQueue(const IslandNoticeQueue&) = delete;
    IslandNoticeQueue& operator=(const IslandNoticeQueue&) = delete;

    // The single entry for every notice source.
    IslandNoticePosting post(const IslandNotice& notice);
    // Shows the notice now, on `display` (else the active display, else the active screen's);
    // with no display at all nothing shows.
    void present(const IslandNotice& notice, std::optional<IslandDisplay> display = std::nullopt);
    // Adds a notice to the waiting list (not when one with equal content waits or shows).
    void enqueue(const IslandNotice& notice);
    // Arms the expiry of the notice on show after `seconds` (default: its time on show); sticky
    // notices get none.
    void scheduleExpiry(const IslandNotice& notice, std::optional<double> seconds = std::nullopt);
    // Ends the notice on show and shows the next one, or folds when none waits. Unless
    // `keepReminderAlerts`, ending the reminders notice silences the alerting reminders.
    void showNextNotice(bool keepReminderAlerts = false);
    // Answers a user action on the notice on show.
    void handle(const IslandNoticeAction& action) override;
    // The click on the notice on show.
    void noticeTapped();
    // Empties the queue, handing mirrored banners back to the desktop.
    void dropPendingNotices();
    // Removes the display notices of one display, ending the one on show.
    void withdrawDisplayNotices(std::uint32_t displayID);
    // Ends a sticky notice on show as Escape does (also a click outside the island or in another
    // window of the program); false when none shows.
    bool endStickyNotice();
    // Cancels the expiry of the notice on show.
    void cancelExpiry() { expiry_.reset(); }

    // The controller reports each presentation it applies: opening or peeking cancels the expiry
    // and discards the waiting notices, and the Escape watch follows whether a sticky notice shows.
    void presentationApplied(IslandPresentation presentation);

    bool isStickyNoticeOnShow() const;
    const std::deque<IslandNotice>& pendingNotices() const { return pending_; }
    bool noticeHovered() const { return hovered_; }
    const std::optional<Point>& pointerAtNotice() const { return pointerAtNotice_; }
    bool expiryArmed() const { return expiry_.active(); }
    bool watchingEscape() const { return cardKeyMonitors_.active(); }

private:
    void expired(const Uuid& id);
    void hover(bool inside);
    void syncEscapeWatch();
    void clearPendingAndCancelExpiry();

    IslandNoticeStage& stage_;
    const IslandSettings& settings_;
    Scheduler& scheduler_;
    IslandNoticeEffects effects_;

    std::deque<IslandNotice> pending_;
    Subscription expiry_;                   // the armed expiry of the notice on show
    bool hovered_ = false;                  // the pointer rests on the notice on show
    std::optional<Point> pointerAtNotice_;  // where the pointer stood when it appeared
    Subscription cardKeyMonitors_;          // the Escape watch while a sticky notice shows
};

}  // namespace korvane
