// The island's dictation surfaces over an indicator, a microphone and a recorder's level: what
// the view model shows through a dictation, what the Dictate button sends for a click and a
// hold, and the Dictate button, strip and peek in the island's root view.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/indicator/hud_style.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_activity.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/strip/island_voice_level.h"
#include "island/views/testing/island_view_scene.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Action = IslandDictationAction;

IslandMetrics dictationMetricsAt(IslandEdge edge) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.edge = edge;
    IslandShapeStyle style = IslandShapeStyle::pill;
    if (edge == IslandEdge::top) {
        style = IslandShapeStyle::ridud;
        display.standInRidud = Rect{620, 868, 200, 32};
    }
    return IslandMetrics::make(display, style, 0, 0, true);
}

class IslandDictationViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler scheduler;
    IslandModel model{dictationMetricsAt(IslandEdge::top), scheduler};
    DictationIndicator indicator{scheduler};
    testing::MicrophoneServiceSim microphone;
    Observable<float> level{0.0f};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandDictationViewsTest, TheSurfacesFollowADictationFromStartToEnd) {
    IslandDictationViewModel dictation(model, indicator, actions, {&microphone, &level});
    EXPECT_EQ(dictation.phase(), IslandDictationViewModel::Idle);
    EXPECT_EQ(dictation.buttonMark(), IslandDictationViewModel::Waveform);
    EXPECT_EQ(dictation.buttonFill(), IslandDictationViewModel::Clear);
    microphone.isMuted.set(true);
    EXPECT_FALSE(dictation.muted()) << "the mute state shows only while recording";

    QSignalSpy changed(&dictation, &IslandDictationViewModel::changed);
    HUDStyle style;
    style.editing = true;
    style.label = "make it shorter";
    indicator.showRecording(style);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(dictation.phase(), IslandDictationViewModel::Recording);
    EXPECT_TRUE(dictation.muted());
    EXPECT_EQ(dictation.badgeKind(), IslandDictationViewModel::Muted);
    EXPECT_EQ(dictation.badgeText(), "Your microphone is muted");
    EXPECT_EQ(dictation.strip(32).leading, IslandDictationViewModel::LeadingMutedMicrophone);
    EXPECT_EQ(
        dictation.since().toMSecsSinceEpoch(),
        std::chrono::duration_cast<std::chrono::milliseconds>(scheduler.now().time_since_epoch())
            .count());
    EXPECT_EQ(dictation.tint(), QColor::fromRgbF(1.0f, 0.78f, 0.45f));
    EXPECT_EQ(dictation.buttonFill(), IslandDictationViewModel::Tint);
    EXPECT_EQ(dictation.buttonHelp(), "Listening \u2014 click to stop");

    microphone.isMuted.set(false);
    EXPECT_EQ(dictation.strip(32).leading, IslandDictationViewModel::LeadingBars);
    EXPECT_EQ(dictation.badgeText(), "\u201Cmake it shorter\u201D");
    ASSERT_NE(dictation.recorder(), nullptr);
    level.set(0.6f);
    EXPECT_DOUBLE_EQ(dictation.recorder()->level(), 0.6f);

    indicator.showProcessing();
    EXPECT_EQ(dictation.title(), "Editing\u2026");
    EXPECT_EQ(dictation.buttonMark(), IslandDictationViewModel::Dots);
    EXPECT_EQ(dictation.strip(32).trailing, IslandDictationViewModel::TrailingNone);
    EXPECT_FALSE(dictation.since().isValid());
}

// The strip shows the mark and the trailing item the view model names for each step of a
// dictation: the muted microphone or the voice bars and the clock while recording, the thinking
// dots while processing, with the mode's symbol for a clean-up or a translation.
TEST_F(IslandDictationViewsTest, TheStripShowsTheMarksOfEachStep) {
    IslandDictationViewModel dictation(model, indicator, actions, {&microphone, &level});
    testing::QmlScene scene;
    const auto problem =
        scene.load("import Korvane.Island\nIslandDictationStrip { reduceMotion: true }\n",
                   {240, 32}, {{"dictation", QVariant::fromValue(&dictation)}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.root->setWidth(240);
    // The names of the marks shown on the left and of the items visible on the right.
    auto shown = [&] {
        QStringList names;
        for (QQuickItem* item : scene.root->findChildren<QQuickItem*>()) {
            const QString type = QString::fromUtf8(item->metaObject()->className());
            const QString symbol = item->property("symbol").toString();
            if (type.startsWith("IslandVoiceBars") || type.startsWith("IslandThinkingDots") ||
                symbol == "mic.slash.fill" || symbol == "checkmark.circle.fill") {
                if (item->parentItem()->property("shown").toBool())
                    names << (symbol.isEmpty() ? type.section('_', 0, 0) : symbol);
            } else if ((type.startsWith("IslandElapsed") || symbol == "globe" ||
                        symbol == "sparkles") &&
                       item->isVisible()) {
                names << (symbol.isEmpty() ? type.section('_', 0, 0) : symbol);
            }
        }
        names.sort();
        return names;
    };
    HUDStyle cleanup;
    cleanup.cleanup = true;
    HUDStyle translating;
    translating.translating = true;
    const struct {
        const char* step;
        std::function<void()> take;
        QStringList marks;
    } steps[] = {
        {"muted",
         [&] {
             microphone.isMuted.set(true);
             indicator.showRecording({});
         },
         {"IslandElapsed", "mic.slash.fill"}},
        {"recording", [&] { microphone.isMuted.set(false); }, {"IslandElapsed", "IslandVoiceBars"}},
        {"processing", [&] { indicator.showProcessing(); }, {"IslandThinkingDots"}},
        {"cleanup", [&] { indicator.showProcessing(cleanup); }, {"IslandThinkingDots", "sparkles"}},
        {"translating",
         [&] { indicator.showProcessing(translating); },
         {"IslandThinkingDots", "globe"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(shown(), step.marks);
    }
}

TEST_F(IslandDictationViewsTest, TheButtonSwallowsTheClickThatEndsALongPress) {
    IslandDictationViewModel dictation(model, indicator, actions);
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations, std::vector<Action>{Action::toggle});

    requests.assistant.dictations.clear();
    dictation.longPress();
    scheduler.advanceBy(999ms);
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations, std::vector<Action>{Action::quickControls})
        << "the release of the hold does not toggle";
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations,
              (std::vector<Action>{Action::quickControls, Action::toggle}))
        << "the next click does";

    requests.assistant.dictations.clear();
    dictation.longPress();
    scheduler.advanceBy(1s);
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations,
              (std::vector<Action>{Action::quickControls, Action::toggle}))
        << "a click a second after the hold toggles";

    // Let go two seconds after Quick Controls opened, the release starts no dictation; a click of
    // its own after it does.
    requests.assistant.dictations.clear();
    dictation.longPress();
    scheduler.advanceBy(2s);
    dictation.released();
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations, std::vector<Action>{Action::quickControls})
        << "the release of a long hold does not toggle";
    scheduler.advanceBy(1s);
    dictation.released();
    dictation.click();
    EXPECT_EQ(requests.assistant.dictations,
              (std::vector<Action>{Action::quickControls, Action::toggle}));

    requests.assistant.dictations.clear();
    dictation.stop();
    dictation.cancel();
    dictation.openQuickControls();
    EXPECT_EQ(requests.assistant.dictations,
              (std::vector<Action>{Action::stop, Action::cancel, Action::quickControls}));
}

TEST_F(IslandDictationViewsTest, QuickControlsMakeTheIdleButtonAWhiteSelectedDisc) {
    IslandDictationViewModel dictation(model, indicator, actions);
    model.show(IslandTab::quickControls);
    EXPECT_TRUE(dictation.buttonSelected());
    EXPECT_EQ(dictation.buttonFill(), IslandDictationViewModel::White);
    EXPECT_TRUE(dictation.buttonBlack());
    indicator.showRecording({});
    EXPECT_FALSE(dictation.buttonSelected());
    EXPECT_EQ(dictation.buttonFill(), IslandDictationViewModel::Tint)
        << "a running dictation takes the tint";
}

// The first visible item under `item` (itself included) whose QML type starts with `type`.

void clickDictationItem(QQuickWindow& window, QQuickItem* item) {
    const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

TEST_F(IslandDictationViewsTest, ThePeekHangsFromItsEdgeAndItsButtonsStopAndCancel) {
    for (IslandEdge edge : {IslandEdge::top, IslandEdge::bottom}) {
        IslandModel island(dictationMetricsAt(edge), scheduler);
        IslandViewModel root(island, IslandViewParts{.dictation = &indicator,
                                                     .microphone = &microphone,
                                                     .dictationLevel = &level});
        root.setActions(requests.record());
        indicator.showRecording({});
        IslandActivity activity;
        activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
        activity.ridudCarries = true;
        root.setActivity(activity);
        island.presentation.set(IslandPresentation::peek);
        ASSERT_EQ(root.peek()->kind(), IslandRootPeek::Dictation);
        ASSERT_FALSE(root.peek()->source().isEmpty()) << "the dictation's peek is built";

        testing::QmlScene scene;
        const auto problem = testing::showIslandView(scene, root);
        ASSERT_TRUE(problem.empty()) << problem;
        QQuickItem* stop = testing::waitForShownItem(scene, "IslandProminentCapsule");
        ASSERT_NE(stop, nullptr);
        QQuickItem* title = testing::shownItem(
            scene.root.get(), "QQuickText",
            [](QQuickItem* text) { return text->property("text").toString() == "Listening"; });
        ASSERT_NE(title, nullptr);
        QQuickItem* bars = testing::shownItem(scene.root.get(), "IslandVoiceBars");
        ASSERT_NE(bars, nullptr) << "the strip of the peek shows the bars";
        const double barsY = bars->mapToScene({0, 0}).y();
        const double titleY = title->mapToScene({0, 0}).y();
        if (edge == IslandEdge::top)
            EXPECT_LT(barsY, titleY) << "the strip touches the top edge";
        else
            EXPECT_GT(barsY, titleY) << "the strip touches the bottom edge";

        ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *stop));
        requests.assistant.dictations.clear();
        clickDictationItem(scene.window, stop);
        QQuickItem* cancel = testing::shownItem(scene.root.get(), "IslandRoundButton");
        ASSERT_NE(cancel, nullptr);
        clickDictationItem(scene.window, cancel);
        EXPECT_EQ(requests.assistant.dictations,
                  (std::vector<Action>{Action::stop, Action::cancel}));

        indicator.showProcessing();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return testing::shownItem(scene.root.get(), "IslandProminentCapsule") == nullptr;
            },
            korvane::testing::kEventDeadlineMs))
            << "Stop and Cancel only while recording";
        indicator.showRecording({});
    }
}

TEST_F(IslandDictationViewsTest, TheDictateButtonInTheOpenIslandTogglesAndHoldsForQuickControls) {
    IslandViewModel root(model, IslandViewParts{.dictation = &indicator});
    root.setActions(requests.record());
    model.show(IslandTab::home);
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandDictateButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *button));
    clickDictationItem(scene.window, button);
    EXPECT_EQ(requests.assistant.dictations, std::vector<Action>{Action::toggle});

    requests.assistant.dictations.clear();
    const QPoint centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.assistant.dictations.empty(); },
                                korvane::testing::kEventDeadlineMs));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, centre);
    QTest::qWait(50);
    EXPECT_EQ(requests.assistant.dictations, std::vector<Action>{Action::quickControls})
        << "the hold opens Quick Controls and its release does not toggle";
}

}  // namespace
}  // namespace korvane
