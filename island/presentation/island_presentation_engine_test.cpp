#include "island/presentation/island_presentation_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uuid.h"
#include "island/island_model.h"
#include "island/notices/island_notice.h"
#include "island/testing/island_presentation_hooks_fake.h"
#include "platform/display/screens.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using P = IslandPresentation;
using platform::Screen;
using platform::ScreenRect;

// A 1512 x 982 built-in screen with a 185 x 32 camera housing (x 663 ... 848 in the island's
// coordinates), and a 1920 x 1080 screen to its right without one.
Screen builtInScreen() {
    Screen screen{{0, 0, 1512, 982}, {0, 37, 1512, 982 - 37 - 70}};
    screen.safeAreaTopInset = 32;
    screen.auxiliaryTopLeftArea = ScreenRect{0, 0, 663, 32};
    screen.auxiliaryTopRightArea = ScreenRect{848, 0, 664, 32};
    return screen;
}

Screen externalScreen() {
    return {{1512, 0, 1920, 1080}, {1512, 24, 1920, 1056}};
}

constexpr Point kOnTheHousing{755, 970};
constexpr Point kFarAway{200, 400};

// The engine over a manual main queue, the settings over an in-memory store, and hooks that play
// the world: the pointer, the services' activity, the displays and the panel.
struct EngineRig {
    explicit EngineRig(IslandPosition position = IslandPosition::top) {
        settings.islandPosition.set(position);
        testing::IslandPresentationHooksFake::Steps& hooks = world.steps;
        hooks.pointerLocation = [this] { return pointer; };
        hooks.leftButtonHeld = [this] { return leftHeld; };
        hooks.activity = [this] { return activity; };
        hooks.detectDisplays = [this] {
            return islandDisplays(screens, 24, settings.islandPosition.get(),
                                  settings.islandShape.get());
        };
        hooks.preparePanel = [this] { panelExists = true; };
        hooks.panelVisible = [this] { return panelVisible; };
        hooks.panelFrame = [this] {
            return panelExists ? std::optional(panelFrame) : std::nullopt;
        };
        hooks.setPanelFrame = [this](Rect frame) { panelFrame = frame; };
        hooks.setPanelInputArea = [this](Rect area) { inputAreas.push_back(area); };
        hooks.orderPanelFront = [this] { panelVisible = true; };
        hooks.orderPanelOut = [this] {
            panelVisible = false;
            ++orderedOut;
        };
        hooks.updateSharingVisibility = [this] { ++sharingUpdates; };
        hooks.companionWindowIsKey = [this] { return companionKey; };
        // As the strip does: open the island with the pointer counted as inside.
        hooks.openFromStrip = [this](const IslandDisplay& display) {
            openedOn.push_back(display);
            engine->show(P::expanded, display, true, true);
        };
        hooks.stopRinging = [this] { ++stoppedRinging; };
        hooks.endStickyNotice = [this] { ++endedStickyNotices; };
        hooks.installMonitors = [this] {
            ++monitorInstalls;
            return true;
        };
        engine = std::make_unique<IslandPresentationEngine>(model, settings, queue, world);
    }

    void start() {
        engine->start();
        queue.runPending();
    }
    void movePointer(Point to) {
        pointer = to;
        engine->pointerMoved();
    }
    void advance(double secondsToPass) { queue.advanceBy(seconds(secondsToPass)); }
    const IslandDisplay& display(std::size_t index) const { return engine->displays().at(index); }
    void setStoredFreeAnchor(Point anchor) {
        harness.store.standard().set("islandFreeAnchor", platform::PlistArray{anchor.x, anchor.y});
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& queue = harness.mainQueue;
    IslandModel model{IslandMetrics{}, queue};

    std::vector<Screen> screens{builtInScreen(), externalScreen()};
    Point pointer = kFarAway;
    bool leftHeld = false;
    IslandActivity activity;
    bool companionKey = false;
    bool panelExists = false;
    bool panelVisible = false;
    Rect panelFrame;
    std::vector<Rect> inputAreas;
    int orderedOut = 0;
    int sharingUpdates = 0;
    int monitorInstalls = 0;
    int stoppedRinging = 0;
    int endedStickyNotices = 0;
    std::vector<IslandDisplay> openedOn;
    testing::IslandPresentationHooksFake world;
    std::unique_ptr<IslandPresentationEngine> engine;
};

TEST(IslandPresentationEngineTest, StartsOnceAndRestsHiddenWithoutTimers) {
    EngineRig rig;
    rig.start();
    rig.start();
    EXPECT_EQ(rig.monitorInstalls, 1);
    EXPECT_TRUE(rig.engine->started());
    EXPECT_EQ(rig.engine->displays().size(), 2u);
    EXPECT_EQ(rig.engine->state(), P::hidden);
    EXPECT_EQ(rig.queue.pendingTimerCount(), 0u);
}

TEST(IslandPresentationEngineTest, RestingOnTheRidudOpensAfterTheDwellOfItsDisplay) {
    struct Case {
        const char* name;
        IslandPosition position;
        Point rest;
        std::size_t display;
        double dwell;
    };
    const std::vector<Case> cases = {
        {"camera housing", IslandPosition::top, kOnTheHousing, 0, 0.1},
        {"on the edge of the zone, 8 points beside the housing",
         IslandPosition::top,
         {655, 950},
         0,
         0.1},
        {"drawn housing of the external display", IslandPosition::top, {2472, 960}, 1, 0.25},
        {"band at the top of the external display", IslandPosition::top, {2160, 979}, 1, 0.25},
        {"band at the bottom edge", IslandPosition::bottom, {756, 3}, 0, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.position);
        rig.start();
        rig.movePointer(c.rest);
        rig.advance(c.dwell - 0.01);
        EXPECT_TRUE(rig.openedOn.empty());
        rig.advance(0.01);
        ASSERT_EQ(rig.openedOn.size(), 1u);
        EXPECT_EQ(rig.openedOn[0], rig.display(c.display));
        EXPECT_EQ(rig.engine->state(), P::expanded);
        EXPECT_EQ(rig.engine->activeDisplay(), rig.display(c.display));
    }
}

TEST(IslandPresentationEngineTest, MovingWithinTheZoneKeepsTheDwellAndLeavingItCancels) {
    EngineRig rig;
    rig.start();
    rig.movePointer(kOnTheHousing);
    rig.advance(0.06);
    rig.movePointer({kOnTheHousing.x + 40, kOnTheHousing.y});
    rig.advance(0.04);
    EXPECT_EQ(rig.openedOn.size(), 1u) << "opens 0.1 s after the pointer came, not after it moved";

    EngineRig leaving;
    leaving.start();
    leaving.movePointer(kOnTheHousing);
    leaving.advance(0.05);
    leaving.movePointer(kFarAway);
    EXPECT_FALSE(leaving.engine->dwellTimerRunning());
    leaving.advance(1);
    EXPECT_TRUE(leaving.openedOn.empty());
    EXPECT_EQ(leaving.engine->hover(), IslandPointerHistory{});
}

// The open island's content is made while the dwell runs, so that none is made while it moves:
// the dwell makes the panel and tells the views, until it ends without opening or the island
// that opened folds. The panel is on screen from the dwell on, still at rest and letting presses
// through, so that the open has no window to map and draw before it moves; it goes when the dwell
// ends without opening.
TEST(IslandPresentationEngineTest, TheDwellAsksForTheOpenContentUntilItEndsOrTheIslandFolds) {
    struct Case {
        const char* name;
        std::function<void(EngineRig&)> afterDwellBegan;
        bool openedAfterwards;
        bool contentAskedAfterwards;
        bool panelShownAfterwards;
    };
    const std::vector<Case> cases = {
        {.name = "pointer rests: the island opens with the content asked for",
         .afterDwellBegan = [](EngineRig& rig) { rig.advance(0.1); },
         .openedAfterwards = true,
         .contentAskedAfterwards = true,
         .panelShownAfterwards = true},
        {.name = "pointer leaves before the island opens",
         .afterDwellBegan = [](EngineRig& rig) { rig.movePointer(kFarAway); },
         .openedAfterwards = false,
         .contentAskedAfterwards = false,
         .panelShownAfterwards = false},
        {.name = "the island opens, then folds",
         .afterDwellBegan =
             [](EngineRig& rig) {
                 rig.advance(0.1);
                 rig.engine->fold(false);
             },
         .openedAfterwards = false,
         .contentAskedAfterwards = false,
         .panelShownAfterwards = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start();
        const int orderedOutAtRest = rig.orderedOut;
        EXPECT_FALSE(rig.model.isAboutToOpen.get());
        rig.movePointer(kOnTheHousing);
        EXPECT_TRUE(rig.panelExists) << "the first open's panel is made during its dwell";
        EXPECT_TRUE(rig.model.isAboutToOpen.get());
        EXPECT_TRUE(rig.panelVisible) << "the panel is on screen ahead of the open";
        EXPECT_EQ(rig.panelFrame, rig.engine->metricsFor(rig.display(0)).windowFrame);
        ASSERT_FALSE(rig.inputAreas.empty());
        EXPECT_EQ(rig.inputAreas.back().size(), Size{}) << "every press passes through it";
        EXPECT_EQ(rig.engine->state(), P::hidden);
        EXPECT_FALSE(rig.engine->activeDisplay()) << "the ridud's own window stays shown";
        c.afterDwellBegan(rig);
        EXPECT_EQ(rig.engine->state() == P::expanded, c.openedAfterwards);
        EXPECT_EQ(rig.model.isAboutToOpen.get(), c.contentAskedAfterwards);
        EXPECT_EQ(rig.panelVisible, c.panelShownAfterwards);
        if (c.openedAfterwards) {
            EXPECT_EQ(rig.orderedOut, orderedOutAtRest) << "the panel stayed on screen to open";
            EXPECT_EQ(rig.inputAreas.back(), rig.engine->onScreenRect());
        }
    }

    // With hover-to-open off no dwell runs, and nothing is put on screen.
    EngineRig off;
    off.settings.islandHoverToOpen.set(false);
    off.start();
    off.movePointer(kOnTheHousing);
    EXPECT_FALSE(off.panelVisible);

    EngineRig strip;
    strip.activity.stopwatchRunning = true;
    strip.start();
    strip.engine->show(P::compact, strip.display(0), false, false);
    const Rect frame = strip.engine->stripFrame();
    strip.pointer = {frame.midX(), frame.midY()};
    strip.engine->armStripDwell(strip.display(0), frame);
    EXPECT_TRUE(strip.model.isAboutToOpen.get());
    strip.pointer = kFarAway;
    strip.advance(0.1);
    EXPECT_TRUE(strip.openedOn.empty());
    EXPECT_FALSE(strip.model.isAboutToOpen.get()) << "the strip's dwell ended without opening";
}

// A motion's report can be read before the pointer got where it stops, and no report comes while
// it rests there: its resting place is read once more.
TEST(IslandPresentationEngineTest, WhereThePointerCameToRestIsReadOnceMore) {
    EngineRig rig;
    rig.start();
    rig.movePointer(kFarAway);
    rig.pointer = kOnTheHousing;  // got there, without a report of its own
    rig.advance(0.14);
    EXPECT_TRUE(rig.openedOn.empty());
    rig.advance(0.01 + 0.1);  // read again, then the housing's dwell
    ASSERT_EQ(rig.openedOn.size(), 1u);
    EXPECT_EQ(rig.engine->state(), P::expanded);

    EngineRig away;
    away.start();
    away.movePointer(kFarAway);
    away.advance(1);
    EXPECT_TRUE(away.openedOn.empty());
    EXPECT_EQ(away.queue.pendingTimerCount(), 0u) << "nothing waits once it was read at rest";
}

TEST(IslandPresentationEngineTest, HoverNeverOpensWithHoverToOpenOff) {
    EngineRig rig;
    rig.settings.islandHoverToOpen.set(false);
    rig.start();
    rig.movePointer(kOnTheHousing);
    rig.advance(1);
    rig.movePointer(kOnTheHousing);
    rig.advance(1);
    EXPECT_TRUE(rig.openedOn.empty());
    EXPECT_EQ(rig.queue.pendingTimerCount(), 0u);
}

TEST(IslandPresentationEngineTest,
     TheStripDwellOpensAfterItsDisplaysDelayWithThePointerOnTheStrip) {
    struct Case {
        const char* name;
        IslandPosition position;
        std::size_t display;
        double dwell;
        // What happens while the dwell runs.
        std::function<void(EngineRig&)> during;
        bool opens;
    };
    const auto nothing = [](EngineRig&) {};
    const std::vector<Case> cases = {
        {"camera housing", IslandPosition::top, 0, 0.1, nothing, true},
        {"drawn housing", IslandPosition::top, 1, 0.25, nothing, true},
        {"bottom edge", IslandPosition::bottom, 0, 0.25, nothing, true},
        {"pointer gone from the strip", IslandPosition::top, 0, 0.1,
         [](EngineRig& rig) { rig.pointer = kFarAway; }, false},
        {"island no longer compact", IslandPosition::top, 0, 0.1,
         [](EngineRig& rig) { rig.engine->hide(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.position);
        rig.activity.stopwatchRunning = true;
        rig.start();
        rig.engine->show(P::compact, rig.display(c.display), false, false);
        const Rect frame = rig.engine->stripFrame();
        rig.pointer = {frame.midX(), frame.midY()};

        rig.engine->armStripDwell(rig.display(c.display), frame);
        rig.engine->armStripDwell(rig.display(c.display), frame);  // a running dwell stays
        c.during(rig);
        rig.advance(c.dwell - 0.01);
        EXPECT_TRUE(rig.openedOn.empty());
        rig.advance(0.01);
        EXPECT_EQ(rig.openedOn,
                  c.opens ? std::vector{rig.display(c.display)} : std::vector<IslandDisplay>{});
    }
}

TEST(IslandPresentationEngineTest, TheOpenIslandFoldsOnlyOnceThePointerHasLeftIt) {
    struct Case {
        const char* name;
        bool entered;     // opened with the pointer counted as inside (from the strip)
        bool visitFirst;  // the pointer goes inside once before leaving
        bool autoCollapse;
        bool pinned;
        bool companionKey;  // the ask bar, Meetings or Reminders window is the key window
        bool folds;
    };
    const std::vector<Case> cases = {
        {"opened by shortcut, never entered", false, false, true, false, false, false},
        {"opened by shortcut, entered and left", false, true, true, false, false, true},
        {"opened from the strip", true, false, true, false, false, true},
        {"auto-collapse off", true, true, false, false, false, false},
        {"pinned", true, true, true, true, false, false},
        {"ask bar is the key window", true, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.settings.islandAutoCollapse.set(c.autoCollapse);
        rig.start();
        rig.engine->show(P::expanded, rig.display(0), c.entered, false);
        rig.model.isPinned.set(c.pinned);
        rig.companionKey = c.companionKey;
        if (c.visitFirst) {
            rig.pointer = {755, 800};
            rig.advance(0.05);
        }
        rig.pointer = kFarAway;
        rig.advance(0.05);  // the first tick outside marks the leave
        rig.advance(0.29);
        EXPECT_EQ(rig.engine->state(), P::expanded) << "too early";
        rig.advance(0.02);
        EXPECT_EQ(rig.engine->state(), c.folds ? P::hidden : P::expanded);
        EXPECT_EQ(rig.engine->pollTimerRunning(), !c.folds);
    }
}

TEST(IslandPresentationEngineTest, ShowingOnAnotherDisplayHidesFirstAndMovesAfterTheHide) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "at once");
        EngineRig rig;
        rig.activity.nowPlayingEnabled = rig.activity.nowPlayingLive = true;
        rig.start();
        ASSERT_EQ(rig.engine->state(), P::compact);
        ASSERT_EQ(rig.engine->activeDisplay(), rig.display(0));

        rig.engine->show(P::expanded, rig.display(1), false, animated);
        if (animated) {
            EXPECT_EQ(rig.engine->state(), P::hidden);
            rig.advance(0.31);
            EXPECT_EQ(rig.engine->state(), P::hidden);
            rig.advance(0.01);
        }
        rig.queue.runPending();
        EXPECT_EQ(rig.engine->state(), P::expanded);
        EXPECT_EQ(rig.engine->activeDisplay(), rig.display(1));
        EXPECT_EQ(rig.model.presentation.get(), P::expanded);
        EXPECT_EQ(rig.model.metrics.get(),
                  IslandMetrics::make(rig.display(1), IslandShapeStyle::ridud, 0, 0, true));
        EXPECT_EQ(rig.panelFrame, rig.model.metrics.get().windowFrame);
        EXPECT_TRUE(rig.panelVisible);
    }
}

TEST(IslandPresentationEngineTest, ExpandingLongAfterTheLastFoldReturnsTheMeetingsPageToToday) {
    struct Case {
        const char* name;
        std::optional<double> foldedAgo;
        bool opensOnMeeting;
        bool returnsToToday;
    };
    const std::vector<Case> cases = {
        {"never folded", std::nullopt, false, true},
        {"folded 301 s ago", 301, false, true},
        {"folded 299 s ago", 299, false, false},
        {"folded long ago, opened by the meetings flow", 301, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start();
        if (c.foldedAgo) {
            rig.engine->show(P::expanded, rig.display(0), false, false);
            rig.engine->fold(false);
            rig.advance(*c.foldedAgo);
        }
        rig.model.meetings().showsHistory.set(true);
        rig.engine->setOpensOnMeeting(c.opensOnMeeting);
        rig.engine->show(P::expanded, rig.display(0), false, false);
        EXPECT_EQ(rig.model.meetings().showsHistory.get(), !c.returnsToToday);
    }
}

TEST(IslandPresentationEngineTest, APeekForAStripActivityGrowsOutOfTheStrip) {
    struct Case {
        const char* name;
        std::function<void(IslandActivity&)> set;
        std::vector<std::pair<P, IslandAnimation>> steps;
    };
    const std::vector<Case> cases = {
        {"dictation",
         [](IslandActivity& a) {
             a.ridudCarries = true;
             a.dictationPhase = DictationIndicator::Phase::Kind::recording;
         },
         {{P::compact, std::nullopt}, {P::peek, kIslandSpringA}}},
        {"finished timer",
         [](IslandActivity& a) { a.timer = TimerStanding::finished; },
         {{P::compact, std::nullopt}, {P::peek, kIslandSpringA}}},
        {"running timer grows out of the ridud",
         [](IslandActivity& a) { a.timer = TimerStanding::running; },
         {{P::peek, kIslandSpringA}}},
        {"nothing running", [](IslandActivity&) {}, {{P::peek, kIslandSpringA}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start();
        rig.engine->hide(false);
        c.set(rig.activity);
        std::vector<std::pair<P, IslandAnimation>> steps;
        auto watch = rig.model.presentation.subscribe(
            [&](P p) { steps.emplace_back(p, rig.model.animation()); });
        rig.engine->show(P::peek, rig.display(0), false, true);
        rig.queue.runPending();
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(IslandPresentationEngineTest, FoldRestsAroundACameraHousingOrHides) {
    struct Case {
        const char* name;
        IslandPosition position;
        std::vector<Screen> screens;
        bool stripActivity;
        std::size_t openOn;
        P rest;
        std::optional<std::size_t> restOn;
    };
    const std::vector<Case> cases = {
        {"strip goes to the housed display from the other one",
         IslandPosition::top,
         {builtInScreen(), externalScreen()},
         true,
         1,
         P::compact,
         0},
        {"no housed display: hides",
         IslandPosition::top,
         {externalScreen()},
         true,
         0,
         P::hidden,
         std::nullopt},
        {"nothing to show: hides",
         IslandPosition::top,
         {builtInScreen()},
         false,
         0,
         P::hidden,
         std::nullopt},
        {"free position has no strip",
         IslandPosition::free,
         {builtInScreen()},
         true,
         0,
         P::hidden,
         std::nullopt},
        {"bottom edge: the display it was on",
         IslandPosition::bottom,
         {builtInScreen(), externalScreen()},
         true,
         1,
         P::compact,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.position);
        rig.screens = c.screens;
        rig.activity.microphoneMuted = c.stripActivity;
        rig.start();
        rig.engine->show(P::expanded, rig.display(c.openOn), false, false);
        rig.engine->fold(false);
        EXPECT_EQ(rig.engine->state(), c.rest);
        EXPECT_EQ(rig.model.presentation.get(), c.rest);
        if (c.restOn) {
            EXPECT_EQ(rig.engine->activeDisplay(), rig.display(*c.restOn));
        } else {
            EXPECT_EQ(rig.engine->activeDisplay(), std::nullopt);
            EXPECT_FALSE(rig.panelVisible);
        }
    }
}

TEST(IslandPresentationEngineTest, FoldWithTheMeetingPromptPeekingChangesNothing) {
    EngineRig rig;
    rig.start();
    rig.model.meetingPromptActive.set(true);
    rig.engine->fold(false);
    ASSERT_EQ(rig.engine->state(), P::peek);
    const auto generation = rig.engine->generation();
    const int sharingUpdates = rig.sharingUpdates;
    rig.engine->fold(true);
    EXPECT_EQ(rig.engine->generation(), generation);
    EXPECT_EQ(rig.sharingUpdates, sharingUpdates);
}

TEST(IslandPresentationEngineTest, AShowWithinAnAnimatedHideKeepsThePanel) {
    EngineRig rig;
    rig.start();
    rig.engine->show(P::expanded, rig.display(0), false, false);
    rig.engine->hide(true);
    rig.advance(0.2);
    rig.engine->show(P::expanded, rig.display(0), false, true);
    rig.advance(1);
    EXPECT_EQ(rig.orderedOut, 1) << "only the hide at start orders the panel out";
    EXPECT_TRUE(rig.panelVisible);
    EXPECT_EQ(rig.engine->state(), P::expanded);
    EXPECT_EQ(rig.model.presentation.get(), P::expanded);
}

TEST(IslandPresentationEngineTest, TimersRunOnlyWhileTheIslandIsOpen) {
    EngineRig rig;
    rig.activity.nowPlayingEnabled = rig.activity.nowPlayingLive = true;
    rig.start();
    ASSERT_EQ(rig.engine->state(), P::compact);
    for (int i = 0; i < 100; ++i) {
        rig.movePointer({400.0 + i, 500});
        rig.advance(0.6);
    }
    EXPECT_EQ(rig.queue.pendingTimerCount(), 0u);

    rig.engine->show(P::expanded, rig.display(0), true, false);
    EXPECT_TRUE(rig.engine->pollTimerRunning());
    rig.advance(1);  // the pointer is away: folds back to the strip
    EXPECT_EQ(rig.engine->state(), P::compact);
    rig.advance(1);
    EXPECT_EQ(rig.queue.pendingTimerCount(), 0u);
}

TEST(IslandPresentationEngineTest, OnScreenRectCoversTheIslandItsStripAndItsHoverZone) {
    EngineRig rig;
    rig.start();
    EXPECT_EQ(rig.engine->onScreenRect(), Rect{});
    rig.engine->show(P::expanded, rig.display(0), false, false);
    const IslandMetrics& m = rig.model.metrics.get();
    const double height = m.edgeInset + 66 + m.pageHeight(IslandTab::home);
    const Rect island{m.centerX - m.openWidth / 2, 982 - height, m.openWidth, height};
    EXPECT_EQ(rig.engine->onScreenRect(),
              (Rect{island.x - 6, island.y - 6, island.width + 12, island.height + 12}));

    rig.model.meetingPromptActive.set(true);
    EXPECT_EQ(rig.engine->onScreenRect().height, height + 74 + 12);
    rig.model.meetingPromptActive.set(false);

    // A peek grows below its card while an inline notice shows in it.
    rig.engine->show(P::peek, rig.display(0), false, false);
    const double peek = rig.engine->onScreenRect().height;
    rig.model.showInlineNotice({Uuid::random(), IslandNotice::CapsLock{true}});
    EXPECT_EQ(rig.engine->onScreenRect().height, peek + 28 + 6);
}

// The panel's window is larger than the island; it takes presses only over the island on screen.
TEST(IslandPresentationEngineTest, ThePanelsInputAreaFollowsTheIslandOnScreen) {
    EngineRig rig;
    rig.start();
    rig.pointer = {755, 900};  // inside the open island: it stays open
    rig.engine->show(P::expanded, rig.display(0), true, false);
    ASSERT_EQ(rig.inputAreas.size(), 1u);
    EXPECT_EQ(rig.inputAreas.back(), rig.engine->onScreenRect());

    // The meeting prompt grows the island below its page; the next poll tick widens the area.
    rig.model.meetingPromptActive.set(true);
    rig.advance(0.2);
    ASSERT_EQ(rig.inputAreas.size(), 2u);
    EXPECT_EQ(rig.inputAreas.back(), rig.engine->onScreenRect());
    rig.advance(1);
    EXPECT_EQ(rig.inputAreas.size(), 2u) << "an unchanged area is not written again";

    rig.model.meetingPromptActive.set(false);
    rig.engine->show(P::compact, rig.display(0), false, false);
    EXPECT_EQ(rig.inputAreas.back(), rig.engine->onScreenRect());
    EXPECT_LT(rig.inputAreas.back().height, rig.inputAreas.front().height);

    // Closed and shown again, the panel is told its area afresh.
    rig.engine->hide(false);
    const std::size_t written = rig.inputAreas.size();
    rig.engine->show(P::compact, rig.display(0), false, false);
    EXPECT_EQ(rig.inputAreas.size(), written + 1);
}

TEST(IslandPresentationEngineTest, KeepingAFreeIslandOnScreenMovesItAndKeepsTheHomeHeight) {
    EngineRig rig(IslandPosition::free);
    rig.setStoredFreeAnchor({700, 120});
    rig.start();
    rig.engine->show(P::expanded, rig.display(0), false, false);
    const IslandMetrics& m = rig.model.metrics.get();
    // The open Home page (36 + 66 + 264 = 366 tall) stays 6 points above the 70-point dock.
    EXPECT_EQ(m.centerX, 700);
    EXPECT_EQ(m.edgeY, 70 + 6 + 366);
    EXPECT_EQ(rig.panelFrame, m.windowFrame);

    IslandMetrics taller = m;
    taller.homeHeight = 128;
    rig.model.metrics.set(taller);
    rig.engine->keepFreeIslandOnScreen();
    EXPECT_EQ(rig.model.metrics.get().homeHeight, 128);
    EXPECT_EQ(rig.model.metrics.get().edgeY, 70 + 6 + 36 + 66 + 128);
}

TEST(IslandPresentationEngineTest, AClickOnAZoneOpensTheHiddenIslandWhenHoverDoesNot) {
    struct Case {
        const char* name;
        IslandPosition position;
        Point click;
        std::optional<std::size_t> opensOn;
    };
    const std::vector<Case> cases = {
        {"on the housing", IslandPosition::top, kOnTheHousing, 0},
        {"8 points beside the housing", IslandPosition::top, {663 - 8, 950}, 0},
        {"9 points beside the housing", IslandPosition::top, {663 - 9, 960}, std::nullopt},
        {"top band of the external display", IslandPosition::top, {2152, 982}, 1},
        {"drawn housing below the band", IslandPosition::top, {2379.5 - 8, 950}, 1},
        {"bottom band", IslandPosition::bottom, {504, 0}, 0},
        {"free position: no zone", IslandPosition::free, kOnTheHousing, std::nullopt},
        {"far away", IslandPosition::top, kFarAway, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig(c.position);
        rig.settings.islandHoverToOpen.set(false);
        rig.start();
        rig.pointer = c.click;
        rig.engine->clickedElsewhere();
        if (c.opensOn) {
            ASSERT_EQ(rig.openedOn.size(), 1u);
            EXPECT_EQ(rig.openedOn[0], rig.display(*c.opensOn));
        } else {
            EXPECT_TRUE(rig.openedOn.empty());
        }
    }

    EngineRig hovering;
    hovering.start();
    hovering.pointer = kOnTheHousing;
    hovering.engine->clickedElsewhere();
    EXPECT_TRUE(hovering.openedOn.empty()) << "hover opens it; a click adds nothing";
}

TEST(IslandPresentationEngineTest, AClickOutsideTheOpenIslandFoldsItUnlessPinned) {
    for (bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned" : "unpinned");
        EngineRig rig;
        rig.start();
        rig.engine->show(P::expanded, rig.display(0), false, false);
        rig.model.isPinned.set(pinned);
        rig.pointer = {755, 800};
        rig.engine->clickedElsewhere();
        EXPECT_EQ(rig.engine->state(), P::expanded) << "a click inside";
        rig.pointer = kFarAway;
        rig.engine->clickedElsewhere();
        EXPECT_EQ(rig.engine->state(), pinned ? P::expanded : P::hidden);
        EXPECT_EQ(rig.stoppedRinging, pinned ? 0 : 1);
    }
}

TEST(IslandPresentationEngineTest, ClicksInTheProgramsWindows) {
    constexpr std::uint64_t kPanel = 7;
    struct Case {
        const char* name;
        IslandClick click;
        bool menuOpen;
        bool passes;
        bool menuOpenAfter;
        P stateAfter;
    };
    const std::vector<Case> cases = {
        {"left click in a pop-out card closes the open menu only",
         {9, kPanel, kPanel, true},
         true,
         false,
         false,
         P::expanded},
        {"right click in a pop-out card passes",
         {9, kPanel, kPanel, false},
         true,
         true,
         true,
         P::expanded},
        {"click in the panel", {kPanel, 0, kPanel, true}, false, true, false, P::expanded},
        {"click in another window folds the island",
         {12, 0, kPanel, true},
         false,
         true,
         false,
         P::hidden},
        {"no panel, a window without parent: passes as the panel's",
         {12, 0, 0, true},
         false,
         true,
         false,
         P::expanded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start();
        rig.engine->show(P::expanded, rig.display(0), false, false);
        rig.model.isFocusMenuOpen.set(c.menuOpen);
        EXPECT_EQ(rig.engine->shouldPassClick(c.click), c.passes);
        EXPECT_EQ(rig.model.isFocusMenuOpen.get(), c.menuOpenAfter);
        EXPECT_EQ(rig.engine->state(), c.stateAfter);
    }
}

}  // namespace
}  // namespace korvane
