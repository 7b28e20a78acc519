// The island's open and fold animations in its real window, frame by frame. On a private X server
// of 1920 x 1080 (no compositor, as the journeys' desktop) and under Qt Quick's software renderer,
// the island's presentation engine runs over the desktop's screens and pointer monitor and shows
// the program's island view (IslandView.qml in the island's panel window): XTest puts the pointer
// on the resting island, the engine's dwell opens it, the pointer goes away, the engine's poll
// folds it; 20 times. Every frame the window draws is timed by its frameSwapped (the window goes
// on screen at rest during the dwell; the frames of a motion are those after its change).
//
// Per motion it reports the medians over the cycles of: the pointer's arrival (or leaving) to the
// presentation's change, against the engine's own delays (the dwell; the time outside before the
// fold, read by a 50 ms poll); the change to the first frame drawn, and that frame (which draws
// the change) to the motion's first step, worst over the cycles too; the frames of the animation
// and their rate (all frames, and the steps of the motion among them); the frames drawn, the
// processor time the main thread, the X server and Qt's pool threads spent, and the main thread's
// sleep in the renders, per step; and the longest gap between
// two of its frames, worst over the cycles too, with the frames of the open that held them longest.
// The first open (which makes the island's window and its views) counts like the others.
// For the longest gap of the worst motion and of each motion over the goal it prints what ran in
// it (bench/island/frame_trace.h): how long the main thread, the X server and Qt's pool threads
// (the raster engine's helpers) ran and waited for a processor, the script heap's garbage
// collections, the frame's sync and render (and the main thread's sleep in it, on the X server's
// reply or the pool threads) and its flush. A gap that a wait for a processor put over the goal
// is marked, with what explains it: the main thread's, the X server's or the pool threads' wait
// alone, or those waits added up along the frame's path; the machine ran other work on the
// processors the program or the X server needed, and no change to the program would help. Per
// motion it counts the gaps over the goal each explains. After the first and the last open it
// prints what the open island's scene holds (bench/island/scene_census.h): the items the software
// renderer walks and draws on every step. At the end it prints how the run shared the machine
// (bench/island/core_share.h): the processor time other work took on the run's own cores, how
// busy the other cores were, and the load.
// Goals: 60 frames a second and no gap over 25 ms between the frames of an open or of a fold: the
// run fails (an error in place of its figures, which it prints first) when one is longer, and
// says when every such gap was a wait for a processor. Then the island opens on each of its pages
// in turn and folds again, three times a page, and the frames drawn per step of each page's
// motion are printed by page (goal: one frame per step on every page); KORVANE_BENCH_PAGE=<page>
// (a tab's stored name) opens that page alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bench/island/core_share.h"
#include "bench/island/frame_trace.h"
#include "bench/island/scene_census.h"
#include "bench/testing/event_loop_until.h"
#include "bench/testing/median.h"
#include "core/spring_motion.h"
#include "island/island_model.h"
#include "island/presentation/island_desktop.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/testing/island_controller_harness.h"
#include "island/testing/island_presentation_hooks_fake.h"
#include "island/views/shell/island_view_loader.h"
#include "ui/pictures/symbol_image_provider.h"

// clang-format off
#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "platform/linux/display/screens_x11.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/linux/windows/internal/island_coordinates.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/linux/windows/quick_renderer_choice.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"
// clang-format on

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using bench::median;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kCycles = 20;
// Frames stop this long after an animation's last one: the motion is over.
constexpr auto kQuietAfterMotion = 200ms;
constexpr auto kMotionLimit = 5s;
constexpr double kGapGoalMs = 25;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using Frame = bench::FrameTrace::Frame;

// What the main thread and the X server did between two frames.
struct Gap {
    double ms = 0;
    int from = 0;  // the frames around it, at ms after the change
    int to = 0;
    double mainRanMs = 0;       // the main thread on a processor
    double mainWaitedMs = 0;    // the main thread ready but waiting for one
    double serverRanMs = 0;     // the X server on a processor
    double serverWaitedMs = 0;  // the X server ready but waiting for one
    double poolRanMs = 0;       // Qt's pool threads (the raster engine's helpers) on processors
    double poolWaitedMs = 0;    // the pool threads ready but waiting for processors
    double loaderRanMs = 0;     // the QML engine's thread loading types
    int collections = 0;        // the QML engine's garbage collections
    long majorFaults = 0;       // the main thread's page faults that read a file
    double beforeSyncMs = 0;  // the later frame's swap before to its sync: tick, other work, sleep
    double syncMs = 0;        // the later frame's sync and render
    double renderMs = 0;
    double renderBlockedMs = 0;  // of the render, the main thread asleep: X's reply, the pool
    double flushMs = 0;          // the later frame's flush to the window
};

Gap gapBetween(Clock::time_point changed, const Frame& before, const Frame& after) {
    const auto ms = [](std::int64_t ns) { return static_cast<double>(ns) / 1e6; };
    Gap gap;
    gap.ms = msBetween(before.at, after.at);
    gap.from = static_cast<int>(msBetween(changed, before.at) + 0.5);
    gap.to = static_cast<int>(msBetween(changed, after.at) + 0.5);
    gap.mainRanMs = ms(after.main.runNs - before.main.runNs);
    gap.mainWaitedMs = ms(after.main.waitNs - before.main.waitNs);
    gap.serverRanMs = ms(after.server.runNs - before.server.runNs);
    gap.serverWaitedMs = ms(after.server.waitNs - before.server.waitNs);
    gap.poolRanMs = ms(after.pool.runNs - before.pool.runNs);
    gap.poolWaitedMs = ms(after.pool.waitNs - before.pool.waitNs);
    gap.loaderRanMs = ms(after.loader.runNs - before.loader.runNs);
    gap.collections = after.collections - before.collections;
    gap.majorFaults = after.majorFaults - before.majorFaults;
    gap.beforeSyncMs = after.beforeSyncMs;
    gap.syncMs = after.syncMs;
    gap.renderMs = after.renderMs;
    gap.renderBlockedMs = after.renderBlockedMs;
    gap.flushMs = after.flushMs;
    return gap;
}

// One open or one fold, as the window drew it.
struct Motion {
    std::vector<double> frameTimes;   // each frame after the change
    std::vector<bool> frameOnExpose;  // whether an expose drew it
    double changeAfterPointer = 0;    // the pointer's move to the presentation's change
    double firstFrame = 0;            // the change to the first frame after it
    int frames = 0;                   // frames from the change until the window rests
    double framesPerSecond = 0;       // over the span from the first frame to the last
    // Frames that show a new step of the motion: a frame within 4 ms of the one before repaints
    // what X exposed as the window's shape grew, with nothing moved.
    double stepsPerSecond = 0;
    double longestGap = 0;  // between two of those frames
    // From the first frame after the change (which draws the change) to the next: the motion's
    // first step.
    double firstStepGap = 0;
    Gap longest;          // what ran in it
    int collections = 0;  // the garbage collections from the change to the last frame
    // From the first frame to the last, per step of the motion: the frames drawn, and the
    // processor time of the main thread and of the X server.
    double framesPerStep = 0;
    double exposedFramesPerStep = 0;  // of them, those an expose drew
    double mainMsPerStep = 0;
    double serverMsPerStep = 0;
    double poolMsPerStep = 0;           // the pool threads' processor time
    double renderBlockedMsPerStep = 0;  // the main thread asleep in the renders
    double syncMsPerStep = 0;           // the frames' syncs and renders, in wall time
    double renderMsPerStep = 0;
};

// What explains a gap over the goal as time spent waiting for a processor: the main thread's wait
// alone, the X server's or the pool threads' alone (each counted up to the time the main thread
// slept in the render and the flush, waiting for them), or those waits added up along the
// frame's path. With any of these the program's own work fitted: the machine ran other work on
// the processors the program or the X server needed.
enum class WaitCause { none, mainThread, server, pool, together };
constexpr WaitCause kWaitCauses[] = {WaitCause::mainThread, WaitCause::server, WaitCause::pool,
                                     WaitCause::together, WaitCause::none};

const char* nameOf(WaitCause cause) {
    switch (cause) {
        case WaitCause::mainThread:
            return "the main thread's wait";
        case WaitCause::server:
            return "the X server's wait";
        case WaitCause::pool:
            return "the pool threads' wait";
        case WaitCause::together:
            return "the waits added up";
        case WaitCause::none:
            break;
    }
    return "no wait";
}

WaitCause waitCauseOf(const Gap& gap) {
    const double over = gap.ms - kGapGoalMs;
    if (over <= 0)
        return WaitCause::none;
    // The main thread waits for the X server and the pool threads only while it sleeps.
    const double mainAsleep = gap.renderBlockedMs + gap.flushMs;
    const double server = std::min(gap.serverWaitedMs, mainAsleep);
    const double pool = std::min(gap.poolWaitedMs, gap.renderBlockedMs);
    if (gap.mainWaitedMs > over)
        return WaitCause::mainThread;
    if (server > over)
        return WaitCause::server;
    if (pool > over)
        return WaitCause::pool;
    if (gap.mainWaitedMs + std::min(gap.serverWaitedMs + gap.poolWaitedMs, mainAsleep) > over)
        return WaitCause::together;
    return WaitCause::none;
}

bool lateForWantOfProcessor(const Gap& gap) {
    return waitCauseOf(gap) != WaitCause::none;
}

Motion motionOf(Clock::time_point pointerMoved, Clock::time_point changed, int collectionsAtChange,
                const std::vector<Frame>& frames) {
    Motion motion;
    motion.changeAfterPointer = msBetween(pointerMoved, changed);
    std::vector<Frame> drawn;
    for (const auto& frame : frames) {
        if (frame.at >= changed)
            drawn.push_back(frame);
    }
    motion.frames = static_cast<int>(drawn.size());
    for (const auto& frame : drawn) {
        motion.frameTimes.push_back(msBetween(changed, frame.at));
        motion.frameOnExpose.push_back(frame.onExpose);
        motion.exposedFramesPerStep += frame.onExpose ? 1 : 0;
    }
    if (drawn.empty())
        return motion;
    motion.firstFrame = msBetween(changed, drawn.front().at);
    if (drawn.size() > 1)
        motion.firstStepGap = msBetween(drawn[0].at, drawn[1].at);
    motion.collections = drawn.back().collections - collectionsAtChange;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const double gap = msBetween(drawn[i - 1].at, drawn[i].at);
        if (gap > motion.longestGap) {
            motion.longestGap = gap;
            motion.longest = gapBetween(changed, drawn[i - 1], drawn[i]);
        }
    }
    const double span = msBetween(drawn.front().at, drawn.back().at);
    int steps = 1;
    for (std::size_t i = 1; i < drawn.size(); ++i)
        steps += msBetween(drawn[i - 1].at, drawn[i].at) > 4 ? 1 : 0;
    if (span > 0) {
        motion.framesPerSecond = (motion.frames - 1) * 1000.0 / span;
        motion.stepsPerSecond = (steps - 1) * 1000.0 / span;
    }
    if (steps > 1) {
        const Gap whole = gapBetween(changed, drawn.front(), drawn.back());
        motion.framesPerStep = static_cast<double>(motion.frames - 1) / (steps - 1);
        motion.exposedFramesPerStep /= steps - 1;
        motion.mainMsPerStep = whole.mainRanMs / (steps - 1);
        motion.serverMsPerStep = whole.serverRanMs / (steps - 1);
        motion.poolMsPerStep = whole.poolRanMs / (steps - 1);
        double blocked = 0;
        double sync = 0;
        double render = 0;
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            blocked += drawn[i].renderBlockedMs;
            sync += drawn[i].syncMs;
            render += drawn[i].renderMs;
        }
        motion.renderBlockedMsPerStep = blocked / (steps - 1);
        motion.syncMsPerStep = sync / (steps - 1);
        motion.renderMsPerStep = render / (steps - 1);
    }
    return motion;
}

// The island of the program on the private desktop: engine, model, view and window, with the
// desktop read through the Linux adapters.
class IslandOnScreen {
public:
    IslandOnScreen(platform::X11InputConnection& connection, AppSettings& settings,
                   const IslandServices& services)
        : monitors_(&connection),
          desktop_(screens_, monitors_, settings),
          presentationEngine_(model_, settings, mainQueue_, hooks_) {
        // As the program's engine: the modules' prefix and the symbols the views draw.
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine_.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        auto& steps = hooks_.steps;
        steps.pointerLocation = [this] { return desktop_.pointerLocation(); };
        steps.leftButtonHeld = [this] { return desktop_.leftButtonHeld(); };
        steps.detectDisplays = [this] { return desktop_.displays(); };
        steps.activeScreenFrame = [this] { return desktop_.activeScreenFrame(); };
        steps.installMonitors = [] { return true; };
        steps.preparePanel = [this, &services] {
            if (panel_)
                return;
            panel_ = std::make_unique<platform::IslandPanelWindowQt>(
                model_.metrics.get().windowFrame, [this, &services](QQuickWindow& window) {
                    window_ = &window;
                    loadIslandView(engine_, window, model_, IslandActions{}, services);
                });
            trace_ = std::make_unique<bench::FrameTrace>(
                *window_, engine_, platform::testing::processDisplay().serverPid());
        };
        steps.panelVisible = [this] { return panel_ && panel_->isVisible(); };
        steps.panelFrame = [this] {
            return panel_ ? std::optional<Rect>(panel_->frame()) : std::nullopt;
        };
        steps.setPanelFrame = [this](Rect frame) {
            if (panel_)
                panel_->setFrame(frame);
        };
        steps.setPanelInputArea = [this](Rect area) {
            if (panel_)
                panel_->setInputArea(area);
        };
        steps.orderPanelFront = [this] {
            if (panel_)
                panel_->orderFront();
        };
        steps.orderPanelOut = [this] {
            if (panel_)
                panel_->orderOut();
        };
        // As the strip's actions open an island without strip content.
        steps.openFromStrip = [this](const IslandDisplay& display) {
            presentationEngine_.show(IslandPresentation::expanded, display, true, true);
        };
        presentationChanges_ = model_.presentation.subscribe([this](IslandPresentation shown) {
            changes_.push_back({shown, Clock::now(), trace_ ? trace_->collections() : 0});
        });
        presentationEngine_.start();
        motion_ = monitors_.addGlobalMonitor(
            platform::maskOf(platform::MonitoredEventType::mouseMoved),
            [this](const platform::MonitoredEvent&) { presentationEngine_.pointerMoved(); });
    }

    bool monitoring() const { return static_cast<bool>(motion_); }
    // Where the pointer opens the resting island, in the desktop's pixels: the drawn housing it
    // rests as, else its hover band.
    std::optional<QPoint> restingIslandCentre() {
        const auto displays = desktop_.displays();
        if (displays.empty())
            return std::nullopt;
        const auto zone = displays.front().standInRidud ? displays.front().standInRidud
                                                        : displays.front().hoverZone();
        if (!zone)
            return std::nullopt;
        return platform::desktopRectOfIslandFrame(*zone).center();
    }
    bool windowShown() const { return panel_ && panel_->isVisible(); }
    // The page the island opens on, set while it rests.
    void showPage(IslandTab tab) { model_.show(tab); }

    // The frames and changes from now on.
    void forget() {
        if (trace_)
            trace_->forget();
        changes_.clear();
    }
    // When the presentation last became `shown`, if it did.
    struct Change {
        IslandPresentation shown;
        Clock::time_point at;
        int collections = 0;  // the garbage collections before it
    };
    std::optional<Change> changedTo(IslandPresentation shown) const {
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
            if (change->shown == shown)
                return *change;
        }
        return std::nullopt;
    }
    const std::vector<Frame>& frames() const { return trace_ ? trace_->frames() : noFrames_; }
    // What the window's scene holds now.
    bench::SceneCensus census() const {
        return window_ ? bench::SceneCensus::of(*window_) : bench::SceneCensus{};
    }

private:
    platform::QtMainScheduler mainQueue_;
    platform::ScreensX11 screens_{""};
    platform::EventMonitorsX11 monitors_;
    IslandDesktop desktop_;
    testing::IslandPresentationHooksFake hooks_;
    IslandModel model_{IslandMetrics{}, mainQueue_};
    QQmlEngine engine_;
    std::unique_ptr<platform::IslandPanelWindowQt> panel_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<bench::FrameTrace> trace_;
    const std::vector<Frame> noFrames_;
    std::vector<Change> changes_;
    Subscription presentationChanges_;
    // Built over the members above, and gone before them.
    IslandPresentationEngine presentationEngine_;
    std::optional<Subscription> motion_;
};

// Runs the event loop until `done` holds, for at most kMotionLimit; whether it held.
template <class Done>
bool runUntil(Done done) {
    return bench::runEventLoopUntil(done, kMotionLimit);
}

// Whether the window has drawn nothing for kQuietAfterMotion since `since` or its last frame.
bool stillSince(const IslandOnScreen& island, Clock::time_point since) {
    const auto& frames = island.frames();
    const auto last = frames.empty() ? since : std::max(since, frames.back().at);
    return Clock::now() - last > kQuietAfterMotion;
}

struct Verdict {
    double worstGap = 0;
    int overGoal = 0;                  // motions with a gap over the goal
    int wantingProcessor = 0;          // of them, those late for want of a processor
    std::map<WaitCause, int> byCause;  // the gaps over the goal by what explains them
};

// Reports the motions' figures and gives their verdict.
Verdict report(benchmark::State& state, const char* name, const std::vector<Motion>& motions) {
    std::vector<double> change, first, firstStep, frames, rate, stepRate, gap, framesPerStep,
        exposedPerStep, mainPerStep, serverPerStep, poolPerStep, blockedPerStep, syncPerStep,
        renderPerStep;
    Verdict verdict;
    for (const Motion& motion : motions) {
        framesPerStep.push_back(motion.framesPerStep);
        exposedPerStep.push_back(motion.exposedFramesPerStep);
        mainPerStep.push_back(motion.mainMsPerStep);
        serverPerStep.push_back(motion.serverMsPerStep);
        poolPerStep.push_back(motion.poolMsPerStep);
        blockedPerStep.push_back(motion.renderBlockedMsPerStep);
        syncPerStep.push_back(motion.syncMsPerStep);
        renderPerStep.push_back(motion.renderMsPerStep);
        change.push_back(motion.changeAfterPointer);
        first.push_back(motion.firstFrame);
        firstStep.push_back(motion.firstStepGap);
        frames.push_back(motion.frames);
        rate.push_back(motion.framesPerSecond);
        stepRate.push_back(motion.stepsPerSecond);
        gap.push_back(motion.longestGap);
        verdict.worstGap = std::max(verdict.worstGap, motion.longestGap);
        if (motion.longestGap > kGapGoalMs) {
            ++verdict.overGoal;
            verdict.wantingProcessor += lateForWantOfProcessor(motion.longest) ? 1 : 0;
            ++verdict.byCause[waitCauseOf(motion.longest)];
        }
    }
    // The motion with the longest gap frame by frame, to show where that gap falls.
    const auto worst = std::ranges::max_element(motions, {}, &Motion::longestGap);
    if (worst != motions.end()) {
        std::printf(
            "%s %d of %zu (the longest gap), frames at ms after the change (e: drawn on an "
            "expose):",
            name, static_cast<int>(worst - motions.begin()) + 1, motions.size());
        for (std::size_t i = 0; i < worst->frameTimes.size(); ++i)
            std::printf(" %.0f%s", worst->frameTimes[i], worst->frameOnExpose[i] ? "e" : "");
        std::printf("\n");
    }
    std::printf("%s, the longest gap of each cycle in ms (* a garbage collection ran in it):",
                name);
    for (const Motion& motion : motions)
        std::printf(" %.0f%s", motion.longestGap, motion.longest.collections > 0 ? "*" : "");
    std::printf("\n");
    // What ran in each gap over the goal: work of the main thread, or a thread kept off the
    // processors (no change to the program helps then).
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const Gap& gap = motions[i].longest;
        if (gap.ms <= kGapGoalMs && &motions[i] != &*worst)
            continue;
        std::printf(
            "%s %zu, gap %.1f ms (%d -> %d): main thread ran %.1f, waited for a processor %.1f; "
            "X server ran %.1f, waited %.1f; pool threads ran %.1f, waited %.1f; QML loader ran "
            "%.1f; %d garbage "
            "collection(s), %ld page(s) read; then tick and other work %.1f, sync %.1f, render "
            "%.1f (asleep in it %.1f: X's reply, the pool), flush %.1f%s\n",
            name, i + 1, gap.ms, gap.from, gap.to, gap.mainRanMs, gap.mainWaitedMs, gap.serverRanMs,
            gap.serverWaitedMs, gap.poolRanMs, gap.poolWaitedMs, gap.loaderRanMs, gap.collections,
            gap.majorFaults, gap.beforeSyncMs, gap.syncMs, gap.renderMs, gap.renderBlockedMs,
            gap.flushMs,
            lateForWantOfProcessor(gap)
                ? (std::string(" (late for want of a processor: ") + nameOf(waitCauseOf(gap)) + ")")
                      .c_str()
                : "");
    }
    const std::string prefix(name);
    state.counters[prefix + "_after_pointer_ms"] = median(change);
    state.counters[prefix + "_first_frame_ms"] = median(first);
    state.counters[prefix + "_first_step_gap_ms"] = median(firstStep);
    state.counters[prefix + "_frames"] = median(frames);
    state.counters[prefix + "_fps"] = median(rate);
    state.counters[prefix + "_steps_per_s"] = median(stepRate);
    state.counters[prefix + "_longest_gap_ms"] = median(gap);
    state.counters[prefix + "_frames_per_step"] = median(framesPerStep);
    state.counters[prefix + "_main_ms_per_step"] = median(mainPerStep);
    state.counters[prefix + "_server_ms_per_step"] = median(serverPerStep);
    state.counters[prefix + "_pool_ms_per_step"] = median(poolPerStep);
    state.counters[prefix + "_render_asleep_ms_per_step"] = median(blockedPerStep);
    state.counters[prefix + "_sync_ms_per_step"] = median(syncPerStep);
    state.counters[prefix + "_render_ms_per_step"] = median(renderPerStep);
    state.counters[prefix + "_worst_gap_ms"] = verdict.worstGap;
    state.counters[prefix + "_over_goal"] = verdict.overGoal;
    state.counters[prefix + "_over_goal_wanting_processor"] = verdict.wantingProcessor;
    int collections = 0;
    for (const Motion& motion : motions)
        collections += motion.collections;
    std::printf("%s: %d garbage collection(s) in the %zu motions\n", name, collections,
                motions.size());
    std::printf(
        "%s: longest gap between frames %.1f ms (median over the cycles), %.1f ms at worst\n", name,
        median(gap), verdict.worstGap);
    std::printf(
        "%s: the change's frame to the motion's first step %.1f ms (median over the cycles), "
        "%.1f ms at worst\n",
        name, median(firstStep), firstStep.empty() ? 0.0 : *std::ranges::max_element(firstStep));
    std::printf(
        "%s: per step of the motion (median over the cycles) %.2f frames drawn (%.2f on an "
        "expose), main thread %.2f ms, X server %.2f ms, pool threads %.2f ms of processor time; "
        "main thread asleep in the renders %.2f ms; sync %.2f ms, render %.2f ms\n",
        name, median(framesPerStep), median(exposedPerStep), median(mainPerStep),
        median(serverPerStep), median(poolPerStep), median(blockedPerStep), median(syncPerStep),
        median(renderPerStep));
    std::printf("%s: %d of %zu over %.0f ms, %d of them late for want of a processor\n", name,
                verdict.overGoal, motions.size(), kGapGoalMs, verdict.wantingProcessor);
    if (verdict.overGoal > 0) {
        std::printf("%s: the gaps over %.0f ms explained by", name, kGapGoalMs);
        for (const WaitCause cause : kWaitCauses)
            std::printf("%s %s %d", cause == kWaitCauses[0] ? "" : ",", nameOf(cause),
                        verdict.byCause[cause]);
        std::printf("\n");
    }
    return verdict;
}

// The private desktop and the application on it, made once; the reason when they cannot be.
const std::string& desktopProblem() {
    static const std::string problem = [] {
        platform::testing::processDisplay("1920x1080x24");
        // As the program runs on the journeys' desktop: software drawing, no GL.
        platform::useSoftwareRenderer();
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        return platform::testing::guiApplicationOnPrivateDisplay();
    }();
    return problem;
}

// The pointer that opens and folds the island, and where it goes for each.
struct Pointer {
    platform::testing::X11TestInput input{std::getenv("DISPLAY"),
                                          platform::testing::X11TestInput::Source::program};
    QPoint onIsland;
    QPoint away{192, 972};
};

// One open under the pointer and the fold as it leaves, added to `opens` and `folds`; the reason
// when either did not happen.
std::string openAndFold(IslandOnScreen& island, Pointer& pointer, std::vector<Motion>& opens,
                        std::vector<Motion>& folds, const char* census = nullptr) {
    island.forget();
    pointer.input.moveTo(pointer.onIsland.x(), pointer.onIsland.y());
    const auto arrived = Clock::now();
    runUntil([&] {
        const auto opened = island.changedTo(IslandPresentation::expanded);
        return opened && stillSince(island, opened->at);
    });
    const auto opened = island.changedTo(IslandPresentation::expanded);
    if (!opened)
        return "the island did not open under the pointer";
    opens.push_back(motionOf(arrived, opened->at, opened->collections, island.frames()));
    // A view that could not be made draws nothing, and would meet every goal.
    if (opens.back().frames < 2)
        return "the open island drew no motion: is its view made?";
    if (census)
        island.census().print(census);

    island.forget();
    pointer.input.moveTo(pointer.away.x(), pointer.away.y());
    const auto left = Clock::now();
    runUntil([&] {
        const auto folded = island.changedTo(IslandPresentation::hidden);
        return folded && !island.windowShown() && stillSince(island, folded->at);
    });
    const auto folded = island.changedTo(IslandPresentation::hidden);
    if (!folded || island.windowShown())
        return "the island did not fold when the pointer left";
    folds.push_back(motionOf(left, folded->at, folded->collections, island.frames()));
    return {};
}

// The island on the private desktop over a harness's settings and services' sims, heard through
// XInput2, with the pointer away from it: what each benchmark opens and folds.
struct IslandStage {
    explicit IslandStage(std::unique_ptr<platform::X11InputConnection> opened)
        : connection(std::move(opened)),
          services(world.services(world.settings, world.dictation, world.appNotifications,
                                  world.sessions)),
          island(*connection, world.settings, services) {}

    std::unique_ptr<platform::X11InputConnection> connection;
    testing::IslandControllerHarness world;
    IslandServices services;
    IslandOnScreen island;
    Pointer pointer;
};

// The stage, or why there is none.
std::variant<std::unique_ptr<IslandStage>, std::string> islandStage() {
    if (!desktopProblem().empty())
        return desktopProblem();
    auto connection = platform::X11InputConnection::open();
    if (!connection)
        return std::string("no XInput2 connection to the private X server");
    auto stage = std::make_unique<IslandStage>(std::move(connection));
    const auto centre = stage->island.restingIslandCentre();
    if (!stage->island.monitoring() || !centre)
        return std::string("the island rests nowhere or hears no pointer");
    stage->pointer.onIsland = *centre;
    stage->pointer.input.moveTo(stage->pointer.away.x(), stage->pointer.away.y());
    return stage;
}

void BM_IslandOpenAndFold(benchmark::State& state) {
    auto made = islandStage();
    if (const auto* problem = std::get_if<std::string>(&made)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    IslandStage& stage = *std::get<std::unique_ptr<IslandStage>>(made);
    IslandOnScreen& island = stage.island;
    Pointer& pointer = stage.pointer;
    const bench::CoreShare share({platform::testing::processDisplay().serverPid()});
    std::vector<Motion> opens;
    std::vector<Motion> folds;
    for (auto _ : state) {
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            const char* census = cycle == 0             ? "first open"
                                 : cycle == kCycles - 1 ? "last open"
                                                        : nullptr;
            const std::string problem = openAndFold(island, pointer, opens, folds, census);
            if (!problem.empty()) {
                state.SkipWithError(problem.c_str());
                return;
            }
        }
    }
    share.print();
    const Verdict open = report(state, "open", opens);
    const Verdict fold = report(state, "fold", folds);
    // What the code states the motions take.
    state.counters["stated_dwell_ms"] = IslandPresentationEngine::kDrawnRidudDwell * 1000;
    state.counters["stated_leave_ms"] = IslandPresentationEngine::kLeaveBeforeFold * 1000;
    state.counters["stated_poll_ms"] =
        std::chrono::duration<double, std::milli>(IslandPresentationEngine::kPollInterval).count();
    state.counters["stated_open_spring_ms"] =
        SpringMotion(kIslandSpringA.response, kIslandSpringA.dampingFraction).settleSeconds() *
        1000;
    state.counters["stated_fold_spring_ms"] =
        SpringMotion(kIslandSpringB.response, kIslandSpringB.dampingFraction).settleSeconds() *
        1000;
    state.counters["stated_hide_ms"] =
        std::chrono::duration<double, std::milli>(IslandPresentationEngine::kHideAnimation).count();
    std::string failure;
    for (const auto& [what, verdict] : {std::pair{"an open", open}, std::pair{"a fold", fold}}) {
        if (verdict.worstGap <= kGapGoalMs)
            continue;
        failure += std::string(failure.empty() ? "" : "; ") + what + " held its frames " +
                   std::to_string(verdict.worstGap) + " ms, over the goal of 25 ms";
        if (verdict.wantingProcessor == verdict.overGoal)
            failure +=
                " (each for want of a processor: the machine ran other work on the "
                "processors of the program or of the X server)";
    }
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}
BENCHMARK(BM_IslandOpenAndFold)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every page's resize: the island opened on each page in turn and folded again, three times, with
// the frames drawn per step of each motion (goal: one on every page; a frame within 4 ms of the
// one before draws no new step).
void BM_IslandOpenAndFoldOnEachPage(benchmark::State& state) {
    constexpr int kCyclesPerPage = 3;
    constexpr double kFramesPerStepGoal = 1.05;
    constexpr double kFramesPerSecondLimit = 70;
    auto made = islandStage();
    if (const auto* problem = std::get_if<std::string>(&made)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    IslandStage& stage = *std::get<std::unique_ptr<IslandStage>>(made);
    IslandOnScreen& island = stage.island;
    Pointer& pointer = stage.pointer;
    std::vector<std::string> over;
    for (auto _ : state) {
        for (const IslandTab tab : kAllIslandTabs) {
            if (const char* only = std::getenv("KORVANE_BENCH_PAGE");
                only && islandTabRawValue(tab) != std::string_view(only))
                continue;
            island.showPage(tab);
            std::vector<Motion> opens;
            std::vector<Motion> folds;
            for (int cycle = 0; cycle < kCyclesPerPage; ++cycle) {
                const std::string problem = openAndFold(island, pointer, opens, folds);
                if (!problem.empty()) {
                    state.SkipWithError(
                        (std::string(islandTabRawValue(tab)) + ": " + problem).c_str());
                    return;
                }
            }
            const auto perStep = [](const std::vector<Motion>& motions) {
                std::vector<double> values;
                for (const Motion& motion : motions)
                    values.push_back(motion.framesPerStep);
                return median(values);
            };
            const auto rate = [](const std::vector<Motion>& motions) {
                std::vector<double> values;
                for (const Motion& motion : motions)
                    values.push_back(motion.framesPerSecond);
                return median(values);
            };
            const std::string name(islandTabRawValue(tab));
            const double openPerStep = perStep(opens);
            const double foldPerStep = perStep(folds);
            std::printf(
                "%-14s open %.2f frames per step (%.1f a second), fold %.2f (%.1f a second)\n",
                name.c_str(), openPerStep, rate(opens), foldPerStep, rate(folds));
            state.counters[name + "_open_frames_per_step"] = openPerStep;
            state.counters[name + "_fold_frames_per_step"] = foldPerStep;
            // A page drawing far faster than the frame clock ticks draws frames of no step at all.
            if (openPerStep > kFramesPerStepGoal || foldPerStep > kFramesPerStepGoal ||
                rate(opens) > kFramesPerSecondLimit || rate(folds) > kFramesPerSecondLimit)
                over.push_back(name);
        }
    }
    std::string pages;
    for (const std::string& name : over)
        pages += (pages.empty() ? "" : ", ") + name;
    std::printf("goal, one frame per step of the motion on every page: %s%s\n",
                over.empty() ? "met" : "NOT met, on ", pages.c_str());
}
BENCHMARK(BM_IslandOpenAndFoldOnEachPage)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
