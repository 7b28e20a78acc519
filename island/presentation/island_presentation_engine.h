#pragma once

// IslandPresentationEngine: applies the island's presentations. It picks the display, moves the
// island panel there, changes the model's presentation with the right spring, and runs the two
// pointer watchers: the dwell that opens the hidden or compact island when the pointer rests on
// the ridud, and the 0.05 s poll that folds the open island once the pointer has left it. It also
// folds the island back to rest and hides it, and keeps the island's state: the presentation
// applied last, the generation counter that voids delayed steps of an older presentation, the
// hover bookkeeping, the displays and the one the island is on.
//
// Timers run only while they have work: the dwell while the pointer rests in a zone of the
// hidden or compact island, the poll from an opening (peek, expanded) to the next compact, notice
// or hide; a hidden or compact island with the pointer away wakes nothing. Hover evaluations and
// poll ticks read fields and compute rectangles only; they allocate nothing.
//
// Everything outside the island's model and settings (the panel window, the services, the pointer,
// the companion windows, the notice queue) comes through IslandPresentationHooks.
// Main thread only. Delayed steps do nothing once the engine is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/island_pointer_history.h"
#include "island/presentation/island_presentation.h"
#include "island/presentation/island_presentation_hooks.h"
#include "island/strip/island_peek.h"
#include "island/strip/island_strip_content.h"

namespace korvane {

class AppSettings;
class IslandModel;

// A mouse-down in one of the program's windows: the window, its parent window and the panel's,
// as native window ids (0: none).
struct IslandClick {
    std::uint64_t window = 0;
    std::uint64_t parentWindow = 0;
    std::uint64_t panelWindow = 0;
    bool isLeftButton = false;
};

class IslandPresentationEngine {
public:
    static constexpr double kTopRidudDwell = 0.1;     // top edge with a camera housing
    static constexpr double kDrawnRidudDwell = 0.25;  // elsewhere
    static constexpr double kLeaveBeforeFold = 0.3;
    static constexpr Duration kPollInterval = std::chrono::milliseconds(50);
    // After an animated hide, before the island shows on another display or is torn down.
    static constexpr Duration kHideAnimation = std::chrono::milliseconds(320);
    // A fold longer ago than this sends the Meetings page back to today at the next opening.
    static constexpr Duration kMeetingsPageMemory = std::chrono::seconds(300);
    static constexpr Duration kSettleDelay = std::chrono::milliseconds(50);

    using Hooks = IslandPresentationHooks;

    // `model`, `settings`, `mainQueue` and `hooks` outlive the engine; the engine calls no hook
    // while it is being made. The scheduler's monotonic clock is the system uptime the hover
    // timing uses.
    IslandPresentationEngine(IslandModel& model, AppSettings& settings, Scheduler& mainQueue,
                             Hooks& hooks);
    ~IslandPresentationEngine();
    IslandPresentationEngine(const IslandPresentationEngine&) = delete;
    IslandPresentationEngine& operator=(const IslandPresentationEngine&) = delete;

    // --- starting and resting
    // Detects the displays, installs the monitors and brings the island to rest; once.
    void start();
    bool started() const { return started_; }
    // Returns the island to rest: the meeting-prompt peek, the compact strip, or hidden.
    void fold(bool animated);
    void hide(bool animated);

    // --- presentations
    // Shows `presentation` on `display`; `entered` counts the pointer as already inside.
    void show(IslandPresentation presentation, const IslandDisplay& display, bool entered,
              bool animated);
    // Changes the model's presentation in place, with spring A into peek or expanded, else B.
    void animatePresentation(IslandPresentation presentation, bool animated);
    IslandShapeStyle shapeStyle() const;
    // The metrics of the island on `display` (at the free position, at its anchor there).
    IslandMetrics metricsFor(const IslandDisplay& display) const;
    std::optional<IslandStripContent> stripContent() const;
    bool hasStripContent() const { return stripContent().has_value(); }
    IslandPeek currentPeek() const;

    // --- displays
    // Detects the displays again; true when they changed (never before start).
    bool refreshDisplays();
    // The first display whose frame holds the stored free anchor.
    std::optional<IslandDisplay> freeAnchorDisplay() const;

    // --- pointer
    // The pointer moved (both pointer monitors).
    void pointerMoved();
    // A mouse button went down in another application.
    void clickedElsewhere();
    // A mouse button went down in one of the program's own windows; false swallows the click.
    bool shouldPassClick(const IslandClick& click);
    // Hover on the hidden island (and on the compact one at the bottom edge).
    void evaluateHover();
    // Hover on the compact strip; run when a notice, a dictation peek or a meeting prompt ended.
    void evaluateCompactHover();
    // Unless a dwell runs, evaluates the compact hover afresh `delay` seconds from now, so that a
    // pointer still resting on the strip opens the island again (after a notice, a dictation peek
    // or a meeting prompt ended).
    void evaluateCompactHoverAfter(double delay);
    Rect compactHoverRect() const;
    // The compact strip as drawn now: its size (wide for a dictation that needs room) at the edge.
    Rect stripFrame() const;
    // Unless a dwell runs, arms the dwell of `display` (0.1 s at a camera housing at the top
    // edge, else 0.25 s) that opens the island from the strip when it ends with the island still
    // compact and the pointer inside `frame`.
    void armStripDwell(const IslandDisplay& display, Rect frame);
    void dwellCompleted(const IslandDisplay& display, Rect rect);
    void pollTick();

    // --- frame upkeep
    // The island's rectangle on screen in its current state, with its strip and hover zone.
    Rect onScreenRect() const;
    // Keeps a freely placed island on its display and the panel at its frame.
    void keepFreeIslandOnScreen();
    // Recomputes the metrics of the active display (after a change of the island's shape).
    void relayout();
    // Gives the panel the island's rectangle on screen as its input area when it changed.
    void updatePanelInputArea();
    // Fits the Home page's height to the widgets it shows (written only when it changes).
    void updateHomeHeight();

    // --- state
    IslandPresentation state() const { return state_; }
    std::uint64_t generation() const { return generation_; }
    const IslandPointerHistory& hover() const { return hover_; }
    void resetHover() { hover_ = {}; }
    const std::vector<IslandDisplay>& displays() const { return displays_; }
    const std::optional<IslandDisplay>& activeDisplay() const { return activeDisplay_; }
    void setActiveDisplay(std::optional<IslandDisplay> display) {
        activeDisplay_ = std::move(display);
    }
    bool peekIsDictations() const { return peekIsDictations_; }
    // The next opening comes from the meetings flow: the Meetings page stays where it was put.
    void setOpensOnMeeting(bool value) { opensOnMeeting_ = value; }
    bool isDraggingOut() const { return isDraggingOut_; }
    void setDraggingOut(bool value) { isDraggingOut_ = value; }
    bool isMovingIsland() const { return isMovingIsland_; }
    void setMovingIsland(bool value) { isMovingIsland_ = value; }
    bool dwellTimerRunning() const { return dwellTimer_.active(); }
    bool pollTimerRunning() const { return pollTimer_.active(); }

private:
    void setState(IslandPresentation state);
    void setPresentation(IslandPresentation presentation);
    void appear(IslandPresentation presentation, const IslandDisplay& display, bool animated);
    void closeIsland();
    double uptime() const;
    double dwellDelay(const IslandDisplay& display) const;
    // The compact island on `display` (its strip size, at its edge).
    Rect compactRectOn(const IslandDisplay& display) const;
    Size stripSize(const IslandMetrics& metrics) const;
    double islandHeight() const;
    const IslandDisplay* hoverHit(Point pointer) const;
    const IslandDisplay* clickHit(Point pointer) const;
    bool stickyNoticeOnShow() const;
    void startDwellTimer(double delay, std::function<void()> action);
    // A dwell that opens the island began (true: the panel is made if there is none, and the
    // model tells the views to make the open island's content) or ended without opening it.
    void expectOpening(bool expected);
    // While the dwell on the hidden island runs, its panel is put on screen ahead of the open: at
    // the frame the open takes, drawing the island at rest (as the ridud's own window below it
    // does) and letting every press through. The open then starts moving at once, with no window
    // to map and draw first. The panel goes again when the dwell ends without opening.
    void showPanelAhead(const IslandDisplay& display);
    void withdrawPanelShownAhead();
    void startPollTimer();
    // Runs `step` on the main queue after `delay` (now: on the next turn) while the generation
    // is still `generation` and the engine is alive.
    void later(Duration delay, std::uint64_t generation, std::function<void()> step);

    IslandModel& model_;
    AppSettings& settings_;
    Scheduler& mainQueue_;
    Hooks& hooks_;

    bool started_ = false;
    IslandPresentation state_ = IslandPresentation::hidden;
    std::uint64_t generation_ = 0;
    IslandPointerHistory hover_;
    std::vector<IslandDisplay> displays_;
    std::optional<IslandDisplay> activeDisplay_;
    // The input area last given to the panel; none once the island closed.
    std::optional<Rect> panelInputArea_;
    std::optional<MonotonicTime> lastFolded_;
    bool opensOnMeeting_ = false;
    bool peekIsDictations_ = false;
    bool isDraggingOut_ = false;
    bool isMovingIsland_ = false;
    bool panelShownAhead_ = false;
    Subscription dwellTimer_;
    // Reads the pointer once more after it stopped moving (see pointerMoved).
    Subscription restCheck_;
    Subscription pollTimer_;
    Subscription settleStep_;
    std::vector<Subscription> delayedSteps_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
