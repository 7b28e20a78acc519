// The meeting session panel's tab bar and capture control as QML draws them over a meetings
// coordinator that captures through the sims: a tab's title and its recording dot, and the
// capture control's dot and elapsed time, stand 5 apart, and a choice of tab moves the light from
// one tab to the other on the tabs' spring of 0.15 s, the buttons staying as they were.

#include <gtest/gtest.h>

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assistant/testing/capture_fixture.h"
#include "island/views/island_meeting_session_inputs.h"
#include "island/views/meetings/session/island_meeting_capture_control_model.h"
#include "island/views/meetings/session/island_meeting_tab_bar_model.h"
#include "island/views/meetings/session/transcript/island_meeting_transcript_tab_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using korvane::testing::alphaOf;
using korvane::testing::gapAfter;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

class IslandMeetingTabBarViewsTest : public testing::CaptureFixture {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandMeetingTabBarViewsTest() { coordinator = makeCapturing(Kind::meetings); }

    // `file` of the island's module over `properties`, shown in a window of its own.
    void show(const char* file, const QVariantMap& properties) {
        const std::string problem = scene.loadFile(
            (std::string("qrc:/qt/qml/Korvane/Island/") + file).c_str(), {600, 60}, properties);
        ASSERT_EQ(problem, "");
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    QQuickItem* tab(const char* title) const {
        return korvane::testing::namedItem(scene.root.get(), QString::fromUtf8(title));
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    IslandMeetingsNavigation navigation;
    // The views' models, made by each test; they outlive the scene.
    std::unique_ptr<IslandMeetingSessionInputs> inputs;
    std::unique_ptr<IslandMeetingTabBarModel> bar;
    std::unique_ptr<IslandMeetingTranscriptTabModel> transcript;
    std::unique_ptr<IslandMeetingCaptureControlModel> control;
    korvane::testing::QmlScene scene;
};

// A tab's capsule: what the island button that draws the tab shows; its label's row inside it.
QQuickItem* contentOf(QQuickItem* item) {
    return item ? item->property("contentItem").value<QQuickItem*>() : nullptr;
}
QQuickItem* capsuleOf(QQuickItem* tab) {
    return contentOf(contentOf(tab));
}
QQuickItem* labelOf(QQuickItem* tab) {
    return korvane::testing::shownItem(capsuleOf(tab), "QQuickRow");
}
QQuickItem* titleOf(QQuickItem* tab) {
    return korvane::testing::shownItem(capsuleOf(tab), "QQuickText");
}

// The same to a hundredth, as a colour of eight bits a channel keeps it; -1 without the item.
double shownAlpha(QQuickItem* item) {
    return std::round(alphaOf(item)().value_or(-1) * 100) / 100;
}

TEST_F(IslandMeetingTabBarViewsTest, TheChoiceOfTabMovesItsLightOnTheTabsSpring) {
    coordinator->startCapture();
    run();
    ASSERT_TRUE(coordinator->isCapturing());
    bar = std::make_unique<IslandMeetingTabBarModel>(*coordinator, settings, navigation);
    inputs = std::make_unique<IslandMeetingSessionInputs>(
        IslandMeetingSessionInputs{.coordinator = *coordinator, .settings = settings});
    transcript = std::make_unique<IslandMeetingTranscriptTabModel>(*inputs);
    show("IslandMeetingTabBar.qml", {{"viewModel", QVariant::fromValue(bar.get())},
                                     {"transcript", QVariant::fromValue(transcript.get())}});
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* notes = tab("Notes");
    QQuickItem* transcriptTab = tab("Transcript");
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(transcriptTab, nullptr);
    const auto seen = [&](QQuickItem* item, int to) {
        return korvane::testing::observedMotion(
            clock, alphaOf(item), [&] { bar->choose(to); }, springMotion(0.15));
    };
    korvane::testing::expectItemValues({
        {"the Transcript tab's title and its recording dot stand 5 apart",
         [&] { return gapAfter(labelOf(transcriptTab), 0); }, 5},
        {"Notes is lit at first", [&] { return shownAlpha(capsuleOf(notes)); }, 0.16},
        {"choosing Transcript lights its capsule on the spring of 0.15 s",
         [&] { return seen(capsuleOf(transcriptTab), 1); }, springMotion(0.15)},
        {"choosing Setup brightens its title on the same spring",
         [&] { return seen(titleOf(tab("Setup")), 2); }, springMotion(0.15)},
        {"the tabs are the buttons they were",
         [&] { return tab("Notes") == notes && tab("Transcript") == transcriptTab; }, true},
        {"the tab left goes dark", [&] { return shownAlpha(capsuleOf(transcriptTab)); }, 0},
        {"its title dims to half", [&] { return shownAlpha(titleOf(transcriptTab)); }, 0.5},
    });
}

TEST_F(IslandMeetingTabBarViewsTest, TheRecordingDotAndTheElapsedTimeStandFiveApart) {
    coordinator->startCapture();
    run();
    control = std::make_unique<IslandMeetingCaptureControlModel>(*coordinator);
    ASSERT_TRUE(control->showsElapsed());
    show("IslandMeetingCaptureControl.qml", {{"viewModel", QVariant::fromValue(control.get())}});
    QQuickItem* elapsed = korvane::testing::shownItem(scene.root.get(), "IslandElapsed");
    ASSERT_NE(elapsed, nullptr);
    EXPECT_EQ(gapAfter(elapsed->parentItem(), 0), 5);
}

}  // namespace
}  // namespace korvane
