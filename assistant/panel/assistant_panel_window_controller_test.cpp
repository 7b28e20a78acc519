#include "assistant/panel/assistant_panel_window_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/scheduling/manual_scheduler.h"
#include "core/notification_center.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/windows/assistant_panel_window_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::AssistantPanelWindowSim;
using platform::Screen;
using platform::WindowSharingType;

// One 1440 x 900 display whose top 25 pixels are a status bar: its visible frame in points is
// (0, 0, 1440, 875).
const Screen kLaptop{{0, 0, 1440, 900}, {0, 25, 1440, 875}};
// A second display to the right of it, 1920 x 1080, all of it visible.
const Screen kMonitor{{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}};

struct PanelControllerTest : ::testing::Test {
    PanelControllerTest() : settings(harness.load()) {
        screens.setScreens({kLaptop});
        didShow = notifications.observe(AssistantPanelWindowController::kDidShowNotification,
                                        [this](const Notification&) { ++shows; });
    }

    AssistantPanelWindowController& controller() {
        if (!controller_) {
            controller_ = std::make_unique<AssistantPanelWindowController>(
                AssistantPanelControllerEnvironment{
                    .mainQueue = mainQueue,
                    .settings = settings,
                    .screens = screens,
                    .notifications = notifications,
                    .makeWindow =
                        [this](Size size, std::function<void()> onClose,
                               std::function<std::optional<std::uint32_t>()> displayID) {
                            ++windowsMade;
                            close = std::move(onClose);
                            display = std::move(displayID);
                            return std::make_unique<AssistantPanelWindowSim>(
                                Rect{0, 0, size.width, size.height});
                        },
                    .closeScreenshotViewer = [this] { ++viewerCloses; },
                });
        }
        return *controller_;
    }

    AssistantPanelWindowSim& window() {
        return *static_cast<AssistantPanelWindowSim*>(controller().windowForTest());
    }

    // Shows the panel and lets the layout subscriptions of its first turns run.
    void showAndSettle() {
        controller().show();
        mainQueue.runPending();
    }

    testing::SettingsHarness harness;
    AppSettings& settings;
    ManualScheduler mainQueue;
    platform::ScreensSim screens;
    NotificationCenter notifications;
    Subscription didShow;
    int shows = 0;
    int windowsMade = 0;
    int viewerCloses = 0;
    std::function<void()> close;
    std::function<std::optional<std::uint32_t>()> display;
    std::unique_ptr<AssistantPanelWindowController> controller_;
};

TEST_F(PanelControllerTest, MinimumAndExpectedSizesFollowTheLayout) {
    struct Case {
        bool compact;
        bool collapsed;
        bool sidebar;
        Size minimum;
        Size expected;
    };
    const Case cases[] = {
        {true, false, true, {360, 220}, {460, 320}},
        {false, false, false, {572, 340}, {780, 492}},
        {false, true, false, {344, 340}, {780, 492}},
        {false, false, true, {760, 340}, {788 + 300, 492}},
        {false, true, true, {532, 340}, {788 + 300, 492}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.compact << c.collapsed << c.sidebar);
        settings.assistantCompactMode.set(c.compact);
        settings.assistantTranscriptCollapsed.set(c.collapsed);
        settings.assistantSidebarVisible.set(c.sidebar);
        settings.assistantSidebarWidth.set(300);
        EXPECT_EQ(controller().minimumSize(), c.minimum);
        EXPECT_EQ(controller().expectedPanelSize(), c.expected);
    }
    // A stored size below the minimum is raised; nothing limits it from above. The sidebar's
    // stored width is used unclamped.
    settings.assistantCompactMode.set(false);
    settings.assistantTranscriptCollapsed.set(false);
    settings.assistantSidebarVisible.set(true);
    settings.assistantSidebarWidth.set(1000);
    settings.assistantPanelSize.set(SettingSize{100, 5000});
    EXPECT_EQ(controller().sidebarAllowance(), 1008);
    EXPECT_EQ(controller().expectedPanelSize(), (Size{1108, 5000}));
}

TEST_F(PanelControllerTest, NonFiniteStoredSizeAnchorOrOpacityCountAsNotStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    settings.assistantPanelSize.set(SettingSize{inf, 600});
    settings.assistantCompactPanelSize.set(SettingSize{500, nan});
    settings.assistantPanelAnchor.set(SettingPoint{nan, 800});
    settings.assistantPanelOpacity.set(nan);
    EXPECT_EQ(controller().expectedPanelSize(), (Size{780, 492}));
    showAndSettle();
    EXPECT_EQ(window().frame(), (Rect{620, 343, 780, 492}));
    EXPECT_DOUBLE_EQ(window().alpha(), 0.9);
    settings.assistantCompactMode.set(true);
    EXPECT_EQ(controller().expectedPanelSize(), (Size{460, 320}));
}

TEST_F(PanelControllerTest, TheFirstShowLandsFortyPointsInFromTheTopRightAndStoresNoPlace) {
    showAndSettle();
    EXPECT_EQ(window().frame(), (Rect{620, 343, 780, 492}));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isKey());
    EXPECT_EQ(window().minimumSize(), (Size{572, 340}));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(settings.assistantPanelAnchor.get(), std::nullopt);
    // The first turns re-apply the frame and write the layout's size.
    EXPECT_EQ(settings.assistantPanelSize.get(), (SettingSize{780, 492}));
    EXPECT_EQ(display(), 1u);

    // Showing again moves nothing and still announces it.
    window().userSetsFrameForTest({100, 100, 780, 492});
    controller().show();
    EXPECT_EQ(window().frame(), (Rect{100, 100, 780, 492}));
    EXPECT_EQ(windowsMade, 1);
    EXPECT_EQ(shows, 2);
}

TEST_F(PanelControllerTest, AStoredAnchorPlacesThePanelOnTheDisplayItOverlapsMost) {
    const std::vector<Rect> displays = {{0, 0, 1440, 875}, {1440, -180, 1920, 1080}};
    struct Case {
        Point anchor;
        std::optional<Rect> expected;
    };
    const Case cases[] = {
        // Mostly on the laptop: kept inside its visible frame.
        {{1700, 900}, Rect{660, 383, 780, 492}},
        // Mostly on the monitor.
        {{2200, 600}, Rect{1440, 108, 780, 492}},
        // Equal halves: the earlier display.
        {{1830, 500}, Rect{660, 8, 780, 492}},
        // On no display.
        {{-2000, 500}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.anchor.x << "," << c.anchor.y);
        EXPECT_EQ(AssistantPanelWindowController::anchoredFrame(displays, c.anchor, {780, 492}),
                  c.expected);
    }
    // Larger than the display: kept to its left and bottom edges.
    EXPECT_EQ(AssistantPanelWindowController::anchoredFrame({{0, 0, 1440, 875}}, {1000, 700},
                                                            {1600, 1000}),
              (Rect{0, 0, 1600, 1000}));

    // An anchor on a display that is gone: the default place on the active display.
    settings.assistantPanelAnchor.set(SettingPoint{3000, 900});
    showAndSettle();
    EXPECT_EQ(window().frame(), (Rect{620, 343, 780, 492}));
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{3000, 900}));
}

TEST_F(PanelControllerTest, TheUsersMovesAndResizesAreRememberedPerLayout) {
    settings.assistantSidebarVisible.set(true);
    settings.assistantSidebarWidth.set(250);
    showAndSettle();
    window().userSetsFrameForTest({300, 200, 1038, 492});
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{1338, 692}));
    window().userSetsFrameForTest({300, 200, 1100, 500});
    EXPECT_EQ(settings.assistantPanelSize.get(), (SettingSize{1100 - 258, 500}));
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{1400, 700}));

    // Compact and back: the top-right corner stays, each layout keeps its own size.
    settings.assistantCompactMode.set(true);
    mainQueue.runPending();
    EXPECT_EQ(window().frame(), (Rect{1400 - 460, 700 - 320, 460, 320}));
    window().userSetsFrameForTest({900, 350, 500, 350});
    EXPECT_EQ(settings.assistantCompactPanelSize.get(), (SettingSize{500, 350}));
    settings.assistantCompactMode.set(false);
    mainQueue.runPending();
    EXPECT_EQ(window().frame(), (Rect{1400 - 1100, 700 - 500, 1100, 500}));
    EXPECT_EQ(settings.assistantPanelSize.get(), (SettingSize{842, 500}));
    EXPECT_EQ(settings.assistantCompactPanelSize.get(), (SettingSize{500, 350}));
}

TEST_F(PanelControllerTest, ADragOrResizeBackOntoThePlacedFrameIsRememberedAsTheUsers) {
    showAndSettle();
    const Rect placed = window().frame();
    // A drag 90 points down and back up, one motion at a time near its end.
    window().userSetsFrameForTest({620, 253, 780, 492});
    window().userSetsFrameForTest({620, 338, 780, 492});
    window().userSetsFrameForTest(placed);
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{placed.maxX(), placed.maxY()}));
    // A resize wider and back.
    window().userSetsFrameForTest({620, 343, 900, 492});
    window().userSetsFrameForTest(placed);
    EXPECT_EQ(settings.assistantPanelSize.get(), (SettingSize{780, 492}));
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{placed.maxX(), placed.maxY()}));
    // A new window shows there and, left alone, stores nothing of its own placement.
    controller().hide();
    settings.assistantPanelAnchor.set(SettingPoint{1300, 800});
    showAndSettle();
    EXPECT_EQ(window().frame(), (Rect{520, 308, 780, 492}));
    EXPECT_EQ(settings.assistantPanelAnchor.get(), (SettingPoint{1300, 800}));
}

TEST_F(PanelControllerTest, TheTranscriptGrowsANarrowPanelAndNeverShrinksIt) {
    settings.assistantTranscriptCollapsed.set(true);
    settings.assistantPanelSize.set(SettingSize{400, 492});
    showAndSettle();
    const Rect narrow = window().frame();
    EXPECT_EQ(narrow.width, 400);
    settings.assistantTranscriptCollapsed.set(false);
    mainQueue.runPending();
    EXPECT_EQ(window().frame(), (Rect{narrow.maxX() - 572, narrow.y, 572, 492}));
    EXPECT_EQ(settings.assistantPanelSize.get(), (SettingSize{572, 492}));
    settings.assistantTranscriptCollapsed.set(true);
    mainQueue.runPending();
    EXPECT_EQ(window().frame().width, 572);
}

TEST_F(PanelControllerTest, OpacityIsHeldBetweenPointThreeAndOne) {
    showAndSettle();
    settings.assistantPanelOpacity.set(0.1);
    EXPECT_DOUBLE_EQ(window().alpha(), 0.3);
    settings.assistantPanelOpacity.set(1.5);
    EXPECT_DOUBLE_EQ(window().alpha(), 1.0);
    settings.assistantPanelOpacity.set(0.75);
    EXPECT_DOUBLE_EQ(window().alpha(), 0.75);
}

TEST_F(PanelControllerTest, LeavingScreenSharingHiddenReplacesTheWindowAtTheSameFrame) {
    showAndSettle();
    AssistantPanelWindowSim* first = &window();
    first->userSetsFrameForTest({200, 100, 800, 500});
    settings.hideFromScreenSharing.set(true);
    EXPECT_EQ(&window(), first);
    EXPECT_EQ(window().sharingType(), WindowSharingType::none);
    settings.hideFromScreenSharing.set(false);
    mainQueue.runPending();
    EXPECT_NE(&window(), first);
    EXPECT_EQ(windowsMade, 2);
    EXPECT_EQ(window().sharingType(), WindowSharingType::readOnly);
    EXPECT_EQ(window().frame(), (Rect{200, 100, 800, 500}));
    EXPECT_TRUE(window().isKey());
}

TEST_F(PanelControllerTest, HideThenShowBuildsANewWindowAtTheUsersLastPlace) {
    showAndSettle();
    window().userSetsFrameForTest({100, 80, 780, 492});
    controller().hide();
    EXPECT_FALSE(controller().isShown());
    EXPECT_EQ(viewerCloses, 1);
    controller().hide();
    EXPECT_EQ(viewerCloses, 2);
    showAndSettle();
    EXPECT_EQ(windowsMade, 2);
    EXPECT_EQ(window().frame(), (Rect{100, 80, 780, 492}));

    // The view's close goes on a later turn; a close left over from a gone window does nothing.
    auto staleClose = close;
    close();
    EXPECT_TRUE(controller().isShown());
    mainQueue.runPending();
    EXPECT_FALSE(controller().isShown());
    controller_.reset();
    staleClose();
    mainQueue.runPending();
}

TEST_F(PanelControllerTest, ResettingTheLayoutRestoresTheDefaultsAndMovesAShownPanel) {
    settings.assistantSidebarWidth.set(320);
    settings.assistantTranscriptWidth.set(500);
    settings.assistantTranscriptCollapsed.set(true);
    settings.assistantPanelSize.set(SettingSize{900, 600});
    settings.assistantPanelAnchor.set(SettingPoint{1000, 800});
    controller().resetLayout();
    EXPECT_EQ(settings.assistantSidebarWidth.get(), 250);
    EXPECT_EQ(settings.assistantTranscriptWidth.get(), 280);
    EXPECT_FALSE(settings.assistantTranscriptCollapsed.get());
    EXPECT_EQ(settings.assistantPanelSize.get(), std::nullopt);
    EXPECT_EQ(settings.assistantPanelAnchor.get(), std::nullopt);
    EXPECT_EQ(windowsMade, 0);

    showAndSettle();
    window().userSetsFrameForTest({10, 10, 900, 600});
    controller().resetLayout();
    EXPECT_EQ(window().frame(), (Rect{620, 343, 780, 492}));
    EXPECT_EQ(settings.assistantPanelAnchor.get(), std::nullopt);
}

}  // namespace
}  // namespace korvane
