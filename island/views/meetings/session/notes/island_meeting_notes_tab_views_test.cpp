// The meeting session panel's Notes tab as it shows a thread of write-ups: a new answer in the
// thread on show (a rewrite, a follow-up) scrolls the thread until its top is at the top, and the
// write-up chooser opens over the notes and closes on its 0.15 s spring, the notes fading the other
// way and taking no input meanwhile; read from the shown tab on the test's animation clock.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/event_deadline.h"
#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using korvane::testing::itemsShownOrNot;
using korvane::testing::shownItem;

// `lines` lines of a write-up, each naming its number.
std::string writeUpText(const char* what, int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += "- " + std::string(what) + " point " + std::to_string(line) + "\n";
    return text;
}

class IslandMeetingNotesTabViewsTest : public korvane::testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingNotesTabViewsTest() {
        notes.text = writeUpText("Notes", 30);
        notes.model = "qwen";
        notes.meetingOutput = AssistantMeetingOutput::notes;
        notes.question = request(AssistantMeetingOutput::notes);
        minutes.text = writeUpText("Minutes", 5);
        minutes.model = "qwen";
        minutes.meetingOutput = AssistantMeetingOutput::minutes;
        showAnswers({notes, minutes});
        // The first thread, the notes, on show.
        navigation.browsedThread.set(0);
    }

    void show() {
        const std::string problem =
            scene.loadFile("qrc:/qt/qml/Korvane/Assistant/IslandMeetingNotesTab.qml", {460, 320},
                           {{"model", QVariant::fromValue(&tab)}, {"width", 460}, {"height", 320}});
        ASSERT_EQ(problem, "");
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    void showAnswers(std::vector<AssistantAnswer> answers) {
        AssistantConversation shown = meetings->currentConversation();
        shown.answers = std::move(answers);
        meetings->showConversation(shown);
    }

    // The thread's scrolling view: the one flickable whose content is taller than it.
    QQuickItem* threadView() const {
        return shownItem(scene.root.get(), "QQuickFlickable", [](QQuickItem* flick) {
            return flick->property("contentHeight").toReal() > flick->height();
        });
    }

    // The shown answer whose body reads `text`, as one block of the thread (its divider, origin
    // line and body).
    QQuickItem* answerBlock(const std::string& text) const {
        QQuickItem* body = shownItem(scene.root.get(), "AssistantAnswerView", [&](QQuickItem* item) {
            return item->property("text").toString().toStdString() == text;
        });
        return body ? body->parentItem() : nullptr;
    }

    const bool started_ = (ui::testing::testApplication(), true);
    std::unique_ptr<korvane::testing::SteppedAnimationClock> clock =
        std::make_unique<korvane::testing::SteppedAnimationClock>();
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim fileChooser;
    IslandMeetingNotesTabModel tab{
        {*meetings, settings, navigation, *sessions, mainQueue, pasteboard, fileChooser}};
    AssistantAnswer notes;
    AssistantAnswer minutes;
    korvane::testing::QmlScene scene;
};

TEST_F(IslandMeetingNotesTabViewsTest, ANewAnswerInTheThreadOnShowScrollsUntilItsTopIsAtTheTop) {
    show();
    QQuickItem* thread = threadView();
    ASSERT_NE(thread, nullptr) << "the notes do not overflow their view";
    EXPECT_EQ(thread->property("contentY").toReal(), 0) << "a thread shows from its top";

    AssistantAnswer shorter;
    shorter.text = writeUpText("Shorter", 30);
    shorter.model = "qwen";
    shorter.threadID = notes.thread();
    shorter.origin = AssistantRefinement::shorter;
    shorter.meetingOutput = AssistantMeetingOutput::notes;
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    showAnswers({notes, minutes, shorter});
    // The tab follows the rewrite's thread on the main queue's next turn.
    while (mainQueue.runPending() > 0) {
    }
    ASSERT_EQ(tab.shownAnswer()->id, shorter.id) << "the rewrite's thread stays on show";
    // The thread lays the rewrite out as it draws its next frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); },
                                korvane::testing::kEventDeadlineMs));
    korvane::testing::letMotionsEnd(*clock);

    QQuickItem* block = answerBlock(shorter.text);
    ASSERT_NE(block, nullptr);
    const double top = block->mapToItem(thread->property("contentItem").value<QQuickItem*>(),
                                        QPointF(0, 0))
                           .y();
    EXPECT_GT(top, 0);
    EXPECT_NEAR(thread->property("contentY").toReal(), top, 0.5)
        << "the rewrite's top stands at the top of the thread";
}

TEST_F(IslandMeetingNotesTabViewsTest, TheWriteUpChooserOpensAndClosesOnItsSpring) {
    show();
    const auto choosers = itemsShownOrNot(scene.root.get(), "IslandMeetingOutputChooser");
    ASSERT_EQ(choosers.size(), 1u);
    QQuickItem* chooser = choosers.front();
    EXPECT_FALSE(chooser->isVisible()) << "closed, the chooser is not drawn";
    QQuickItem* thread = threadView();
    ASSERT_NE(thread, nullptr);
    // What the chooser covers: the thread's part of the tab and the rest of the notes with it.
    QQuickItem* notesLayer = thread->parentItem()->parentItem();

    const QVariant spring = korvane::testing::springMotion(0.15);
    EXPECT_EQ(korvane::testing::observedMotion(
                  *clock, chooser, "opacity", [&] { navigation.choosingOutput.set(true); }, spring),
              spring)
        << "opening";
    EXPECT_FALSE(notesLayer->isVisible()) << "the notes are gone once the chooser is open";
    EXPECT_TRUE(chooser->isEnabled());

    EXPECT_TRUE(korvane::testing::fadesOutWithoutInput(
        *clock, chooser, [&] { navigation.choosingOutput.set(false); }))
        << "closing, the chooser takes no input while it fades";
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(korvane::testing::observedMotion(
                  *clock, notesLayer, "opacity", [&] { navigation.choosingOutput.set(true); },
                  spring),
              spring)
        << "the notes fade out on the same spring";
    EXPECT_EQ(korvane::testing::observedMotion(
                  *clock, chooser, "opacity", [&] { navigation.choosingOutput.set(false); },
                  spring),
              spring)
        << "closing";
    EXPECT_TRUE(notesLayer->isVisible() && notesLayer->isEnabled());
}

}  // namespace
}  // namespace korvane
