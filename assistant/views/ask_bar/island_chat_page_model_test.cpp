#include "assistant/views/ask_bar/island_chat_page_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/ask_bar/ask_bar_view_model.h"
#include "assistant/views/ask_bar/island_chat_conversation_model.h"
#include "assistant/views/ask_bar/island_chat_history_model.h"
#include "assistant/views/ask_bar/island_chat_rows_model.h"
#include "assistant/views/testing/island_chat_page_fixture.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/png_bytes.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using ChatRowsRole = IslandChatRowsModel::Role;

std::string chatPagePng(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return ui::testing::pngBytes(image);
}

class IslandChatPageModelTest : public testing::IslandChatPageFixture {
protected:
    QVariant role(int row, ChatRowsRole which) {
        QAbstractListModel* rows = page().conversation()->rows();
        return rows->data(rows->index(row), which);
    }
};

TEST_F(IslandChatPageModelTest, TheHeaderNamesTheOpenChatOrFallsBackToChat) {
    EXPECT_EQ(page().title(), "Chat");
    EXPECT_FALSE(page().canStartNewChat());
    EXPECT_FALSE(page().showsStepButtons());

    const AssistantSessionRecord record = savedChat("Launch plan", mainQueue.now());
    chat->activeSessionID.set(record.id);
    EXPECT_EQ(page().title(), "Launch plan");

    // A session that is not (or no longer) in the store.
    chat->activeSessionID.set(Uuid::random());
    EXPECT_EQ(page().title(), "Chat");

    bar->navigation.showsHistory.set(true);
    EXPECT_EQ(page().title(), "Chat History");
    EXPECT_EQ(page().engineName(), "");
}

TEST_F(IslandChatPageModelTest, ShowingTheHistoryDropsTheConversationAndBackMakesAFreshOne) {
    QSignalSpy pages(&page(), &IslandChatPageModel::pageChanged);
    ASSERT_NE(page().conversation(), nullptr);
    EXPECT_EQ(page().history(), nullptr);
    page().toggleHistory();
    EXPECT_EQ(page().conversation(), nullptr);
    ASSERT_NE(page().history(), nullptr);
    page().history()->setQuery("launch");
    page().toggleHistory();
    page().toggleHistory();
    EXPECT_EQ(page().history()->query(), "") << "the search starts empty each time";
    EXPECT_EQ(pages.count(), 3);
}

TEST_F(IslandChatPageModelTest, StepButtonsFollowTheStepperAndSendOnlyAvailableSteps) {
    std::vector<IslandChatSteps::Direction> sent;
    Subscription watch = bar->navigation.stepper.requests.subscribe(
        [&](const auto& direction) { sent.push_back(*direction); });
    page().stepPrevious();
    EXPECT_TRUE(sent.empty());
    bar->navigation.stepper.available.set({.scrolls = true, .previous = true, .next = false});
    EXPECT_TRUE(page().showsStepButtons());
    page().stepPrevious();
    page().stepNext();
    EXPECT_EQ(sent, std::vector<IslandChatSteps::Direction>{IslandChatSteps::Direction::previous});
    EXPECT_EQ(page().previousHelp(), "Previous Question  Ctrl+Alt+\u2191");
    EXPECT_EQ(page().nextHelp(), "Next Question  Ctrl+Alt+\u2193");
    bar->navigation.showsHistory.set(true);
    EXPECT_FALSE(page().showsStepButtons());
}

TEST_F(IslandChatPageModelTest, TheFooterFollowsTheBarAndTheDictationShortcut) {
    QSignalSpy footers(&page(), &IslandChatPageModel::footerChanged);
    EXPECT_EQ(page().footerKind(), IslandChatPageModel::FooterKind::Hints);
    bar->isBusy.set(true);
    EXPECT_EQ(page().footerKind(), IslandChatPageModel::FooterKind::Busy);
    EXPECT_EQ(page().footerText(), "Korvane is finishing another answer…");
    page().composer()->setDraft("a");  // an edit clears the notice
    EXPECT_EQ(page().footerKind(), IslandChatPageModel::FooterKind::Hints);
    Shortcut shortcut;
    shortcut.keyCode = 2;
    shortcut.modifiers = {HotKeyModifier::control};
    shortcut.keyDisplay = "D";
    settings.shortcut.set(shortcut);
    const QList<IslandChatKeyHintRow> hints = page().footerHints();
    ASSERT_EQ(hints.size(), 3);
    EXPECT_EQ(hints[2].key, "Super+D");
    EXPECT_EQ(hints[2].caps, (QStringList{"Super", "D"}));
    EXPECT_EQ(footers.count(), 3);
}

TEST_F(IslandChatPageModelTest, RowsListLinesAndAnswersWithPicturesAndPlaceholders) {
    AssistantUtterance question = line("Which steps are risky?", 30);
    AssistantUtterance picture =
        AssistantUtterance::picture({.id = Uuid::random(),
                                     .thumbnail = {{40, 20}, chatPagePng(40, 20)},
                                     .source = AssistantScreenshot::Source::imported},
                                    mainQueue.now() - std::chrono::seconds(20));
    AssistantUtterance broken =
        AssistantUtterance::picture({.id = Uuid::random(), .thumbnail = {{40, 20}, "not a png"}},
                                    mainQueue.now() - std::chrono::seconds(20));
    AssistantUtterance loading = line("", 20);
    loading.isScreenshotPlaceholder = true;
    loading.restoredScreenshotID = Uuid::random();
    chat->loadingScreenshotIDs.set({*loading.restoredScreenshotID});
    chat->utterances.set({question, picture, broken, loading});
    chat->answers.set({answer("The **migration**.", 25)});

    using Kind = IslandChatRowsModel::Kind;
    const struct {
        Kind kind;
        const char* label;
    } expected[] = {{Kind::Message, ""},
                    {Kind::Reply, ""},
                    {Kind::Picture, "Image"},
                    {Kind::Missing, "Screenshot (not saved)"},
                    {Kind::Missing, "Screenshot"}};
    ASSERT_EQ(page().conversation()->rows()->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(role(row, IslandChatRowsModel::KindRole).toInt(),
                  static_cast<int>(expected[row].kind))
            << row;
        EXPECT_EQ(role(row, IslandChatRowsModel::LabelRole).toString(), expected[row].label) << row;
    }
    EXPECT_DOUBLE_EQ(role(2, IslandChatRowsModel::ThumbnailAspectRole).toDouble(), 0.5);
    EXPECT_TRUE(role(1, IslandChatRowsModel::MetaRole).toString().endsWith(" \u00b7 gpt-4o"));
    EXPECT_FALSE(page().conversation()->showsPlaceholder());

    // The picture comes back: its placeholder's title says it is no longer being read.
    chat->loadingScreenshotIDs.set({});
    EXPECT_EQ(role(4, IslandChatRowsModel::LabelRole).toString(), "Screenshot (not saved)");
    page().conversation()->removePicture(QString::fromStdString(picture.id.toString()));
    EXPECT_EQ(page().conversation()->rows()->rowCount(), 4);
}

TEST_F(IslandChatPageModelTest, AStreamingAnswerRebuildsNoRowAndAnEditRebuildsOnlyItsOwn) {
    chat->utterances.set({line("First?", 50), line("Second?", 30)});
    chat->answers.set({answer("One.", 40), answer("Two.", 20)});
    IslandChatConversationModel& conversation = *page().conversation();
    const std::size_t before = conversation.rowsForTest().changedRowsForTest();
    QSignalSpy inserted(conversation.rows(), &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 50; ++i)
        chat->liveProgress.set(
            {{AssistantMode::chat, AssistantLiveProgress{.activity = std::nullopt,
                                                         .text = std::string(i + 1, 'x'),
                                                         .retry = std::nullopt}}});
    EXPECT_EQ(conversation.rowsForTest().changedRowsForTest(), before);
    EXPECT_EQ(inserted.count(), 0);

    std::vector<AssistantAnswer> edited = chat->answers.get();
    edited[0].date += std::chrono::seconds(1);  // the date alone: no redraw
    chat->answers.set(edited);
    EXPECT_EQ(conversation.rowsForTest().changedRowsForTest(), before);
    edited[0].text = "One, edited.";
    chat->answers.set(edited);
    EXPECT_EQ(conversation.rowsForTest().changedRowsForTest(), before + 1);
}

TEST_F(IslandChatPageModelTest, CopyWritesTheAnswerAndShowsCopiedForASecondAndAHalf) {
    const AssistantAnswer made = answer("Ship **Tuesday**.", 10);
    chat->answers.set({made});
    page().conversation()->copyAnswer(QString::fromStdString(made.id.toString()));
    EXPECT_EQ(pasteboard.text(), "Ship **Tuesday**.");
    EXPECT_TRUE(role(0, IslandChatRowsModel::CopiedRole).toBool());
    mainQueue.advanceBy(std::chrono::milliseconds(1500));
    EXPECT_FALSE(role(0, IslandChatRowsModel::CopiedRole).toBool());
}

TEST_F(IslandChatPageModelTest, TheConversationReopensAtTheSavedOffsetOnlyInTheSameChat) {
    const Uuid session = Uuid::random();
    chat->activeSessionID.set(session);
    bar->navigation.reading = {session, 240, false};
    EXPECT_FALSE(page().conversation()->startsAtLatest());
    EXPECT_DOUBLE_EQ(page().conversation()->startOffset(), 240);
    page().toggleHistory();
    chat->activeSessionID.set(Uuid::random());
    page().toggleHistory();
    EXPECT_TRUE(page().conversation()->startsAtLatest());
}

TEST_F(IslandChatPageModelTest, ScrollingNotifiesTheViewOnlyWhenTheLatestButtonChanges) {
    chat->utterances.set({line("First?", 50), line("Second?", 30)});
    chat->answers.set({answer("One.", 40), answer("Two.", 20)});
    IslandChatConversationModel& conversation = *page().conversation();
    const int before = conversation.notificationsForTest();
    for (int top = 1100; top >= 0; --top)
        conversation.placeChanged(top, 300, 1400);
    EXPECT_EQ(conversation.notificationsForTest(), before + 1);
    EXPECT_TRUE(conversation.showsLatest());
}

TEST_F(IslandChatPageModelTest, TheHistorySearchesGroupsAndOpensAChat) {
    bar->navigation.showsHistory.set(true);
    EXPECT_EQ(page().history()->emptyText(), "No chats yet");
    const AssistantSessionRecord launch =
        savedChat("Launch plan", mainQueue.now() - std::chrono::hours(1), "What to cut.");
    savedChat("Hiring", mainQueue.now() - std::chrono::hours(2));
    savedChat("Launch day", mainQueue.now() - std::chrono::hours(50));
    IslandChatHistoryModel& history = *page().history();
    EXPECT_EQ(history.emptyText(), "");

    history.setQuery("  zebra ");
    EXPECT_TRUE(history.showsClear());
    EXPECT_EQ(history.emptyText(), "No chats match “zebra”.");
    history.openFirst();
    EXPECT_TRUE(bar->navigation.showsHistory.get());

    history.setQuery("launch");
    std::vector<IslandChatHistoryModel::RowKind> kinds;
    for (const IslandChatHistoryRow& row : history.rows())
        kinds.push_back(static_cast<IslandChatHistoryModel::RowKind>(row.kind));
    using Kind = IslandChatHistoryModel::RowKind;
    EXPECT_EQ(kinds, (std::vector{Kind::Day, Kind::Chat, Kind::Day, Kind::Chat}));
    EXPECT_TRUE(history.rows()[1].title.contains("Launch"));
    EXPECT_EQ(history.rows()[1].id, QString::fromStdString(launch.id.toString()));

    history.openFirst();
    EXPECT_EQ(chat->activeSessionID.get(), launch.id);
    EXPECT_FALSE(bar->navigation.showsHistory.get());
}

TEST_F(IslandChatPageModelTest, ASessionDeletedWhileItsChatIsOpenLeavesTheDraftAndPictures) {
    const AssistantSessionRecord record = savedChat("Launch plan", mainQueue.now());
    chat->activeSessionID.set(record.id);
    bar->draft.set("and then?");
    bar->attachments.set({AssistantScreenshot{.id = Uuid::random()}});
    EXPECT_EQ(page().title(), "Launch plan");
    sessions->deleteSession(record.id);
    AssistantCoordinator::sessionDeleted(record.id, {chat.get()});
    mainQueue.runPending();
    EXPECT_EQ(page().title(), "Chat");
    EXPECT_EQ(bar->draft.get(), "and then?");
    EXPECT_EQ(bar->attachments.get().size(), 1u);
}

TEST_F(IslandChatPageModelTest, TheComposerListsEachPictureByItsIdAndNamesEachCaptureButton) {
    const AssistantScreenshot captured{.id = Uuid::random(),
                                       .source = AssistantScreenshot::Source::screen};
    const AssistantScreenshot imported{.id = Uuid::random(),
                                       .source = AssistantScreenshot::Source::imported};
    bar->attachments.set({captured, imported});
    AskBarViewModel& composer = *page().composer();
    const QList<AskBarAttachmentRow> rows = composer.attachments();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (AskBarAttachmentRow{.id = QString::fromStdString(captured.id.toString()),
                                            .label = "Screenshot"}));
    EXPECT_EQ(rows[1], (AskBarAttachmentRow{.id = QString::fromStdString(imported.id.toString()),
                                            .label = "Image"}));
    composer.removeAttachment(rows[0].id);
    ASSERT_EQ(composer.attachments().size(), 1);
    EXPECT_EQ(composer.attachments()[0].id, rows[1].id);

    using Kind = AskBarViewModel::CaptureKind;
    EXPECT_EQ(composer.captureLabel(Kind::Screen), "Capture Screen");
    EXPECT_EQ(composer.captureLabel(Kind::FrontWindow), "Capture Front Window");
    EXPECT_EQ(composer.captureHelp(Kind::Screen),
              "Capture the screen so Korvane can see what's on it");
    EXPECT_EQ(composer.captureHelp(Kind::FrontWindow),
              "Capture the window in front so Korvane can see what's in it");
}

// The conversation as QML draws it: it opens at the latest message, a step to the previous
// question scrolls up to that row, and the latest button's jump brings the bottom back.
TEST_F(IslandChatPageModelTest, TheDrawnConversationScrollsWhereTheStepsAndTheLatestButtonSay) {
    std::vector<AssistantUtterance> lines;
    std::vector<AssistantAnswer> answers;
    for (int i = 0; i < 6; ++i) {
        lines.push_back(line("Question " + std::to_string(i) + "?", 600 - i * 100));
        std::string text(400, 'a');
        text.append(" ").append(std::to_string(i));
        answers.push_back(answer(text, 590 - i * 100));
    }
    chat->utterances.set(lines);
    chat->answers.set(answers);
    korvane::testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Assistant/IslandChatConversation.qml", QSize(400, 300),
                       {{QStringLiteral("viewModel"), QVariant::fromValue(page().conversation())},
                        {QStringLiteral("width"), 400},
                        {QStringLiteral("height"), 300}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* view = scene.root.get();
    auto* list = view->findChild<QObject*>(QStringLiteral("islandChatConversationList"));
    ASSERT_NE(list, nullptr);
    const auto contentY = [&] { return list->property("contentY").toDouble(); };
    const auto end = [&] {
        return list->property("contentHeight").toDouble() - list->property("height").toDouble();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->navigation.stepper.available.get().scrolls; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_NEAR(contentY(), end(), 1) << "it opens at the latest message";
    EXPECT_FALSE(page().conversation()->showsLatest());

    ASSERT_TRUE(bar->navigation.stepper.requestIfAvailable(IslandChatSteps::Direction::previous));
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentY() < end() - 100; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page().conversation()->showsLatest(); },
                                korvane::testing::kEventDeadlineMs));

    mainQueue.advanceBy(std::chrono::seconds(1));  // the step's animation is over
    page().conversation()->jumpToLatest();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(contentY() - end()) < 1; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page().conversation()->showsLatest(); },
                                korvane::testing::kEventDeadlineMs));
}

// The list of earlier chats comes in over the conversation on the chat's spring of 0.18 s, and
// gives way to a fresh conversation on it again at Escape. The page going out takes no input and
// keeps its model until it has faded out.
TEST_F(IslandChatPageModelTest, TheHistoryAndTheConversationCrossFadeOnTheChatsSpring) {
    korvane::testing::QmlScene scene;
    ASSERT_NO_FATAL_FAILURE(showChatView(scene));
    korvane::testing::SteppedAnimationClock clock;
    // The conversation's own motions, opening at its latest message, end first.
    QCoreApplication::processEvents();
    clock.run(5000);
    std::vector<QQuickItem*> pageSlots;
    for (QQuickItem* item : scene.root->findChildren<QQuickItem*>())
        if (item->property("place").isValid())
            pageSlots.push_back(item);
    ASSERT_EQ(pageSlots.size(), 2u);
    QQuickItem* conversation = pageSlots[0]->opacity() == 1 ? pageSlots[0] : pageSlots[1];
    QQuickItem* history = conversation == pageSlots[0] ? pageSlots[1] : pageSlots[0];
    const auto shows = [](QQuickItem* slot, const char* type) {
        auto* item = slot->property("item").value<QQuickItem*>();
        return item != nullptr && korvane::testing::isOfType(item, type);
    };
    ASSERT_TRUE(shows(conversation, "IslandChatConversation"));
    const QVariant spring = korvane::testing::springMotion(0.18);
    const auto fadeIn = [&](QQuickItem* slot, const std::function<void()>& change) {
        return korvane::testing::observedMotion(clock, slot, "opacity", change, spring);
    };
    const QPointer<QObject> leftConversation = page().conversation();
    korvane::testing::expectItemValues({
        {"Chat History fades the list in on the spring of 0.18 s",
         [&] { return fadeIn(history, [&] { page().toggleHistory(); }); }, spring},
        {"it shows the list", [&] { return shows(history, "IslandChatHistoryList"); }, true},
        {"the conversation has faded out", [&] { return conversation->opacity(); }, 0},
        {"and gone", [&] { return conversation->property("item").value<QObject*>() == nullptr; },
         true},
        {"Escape fades a conversation back in on the same spring",
         [&] { return fadeIn(conversation, [&] { bar->cancel(); }); }, spring},
        {"a fresh one", [&] { return shows(conversation, "IslandChatConversation"); }, true},
        {"the list has faded out", [&] { return history->opacity(); }, 0},
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(leftConversation, nullptr) << "the conversation that faded out is kept";

    // Its model outlives the frames the conversation fades out over.
    QPointer<QObject> fadingModel;
    EXPECT_TRUE(korvane::testing::fadesOutWithoutInput(clock, conversation, [&] {
        fadingModel = page().conversation();
        page().toggleHistory();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(fadingModel, nullptr) << "the conversation fading out lost its model";
    })) << "the conversation vanished at once or took input as it faded";
    EXPECT_TRUE(history->isEnabled());
}

// A search that matches no chat leaves the search field at the top of the list's card, with
// the message under its line.
TEST_F(IslandChatPageModelTest, ASearchMatchingNoChatKeepsTheFieldAtTheTopOfTheList) {
    savedChat("Launch plan", mainQueue.now() - std::chrono::hours(1));
    korvane::testing::QmlScene scene;
    ASSERT_NO_FATAL_FAILURE(showChatView(scene));
    korvane::testing::SteppedAnimationClock clock;
    page().toggleHistory();
    korvane::testing::letMotionsEnd(clock);
    QQuickItem* list = korvane::testing::shownItem(scene.root.get(), "IslandChatHistoryList");
    ASSERT_NE(list, nullptr);
    QQuickItem* field = korvane::testing::namedItem(list, QStringLiteral("Search Chats"));
    ASSERT_NE(field, nullptr);
    const auto place = [&] { return field->mapToItem(list, QPointF(0, 0)).y() + field->height(); };
    const double listed = place();
    page().history()->setQuery(QStringLiteral("zzz"));
    // Drawn, so that the card has laid out again.
    (void)scene.window.grabWindow();
    QQuickItem* message = korvane::testing::shownItem(list, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString().startsWith(QStringLiteral("No chats match"));
    });
    ASSERT_NE(message, nullptr) << "no message for the search";
    EXPECT_EQ(place(), listed) << "the field moved as the list emptied";
    EXPECT_LT(message->mapToItem(list, QPointF(0, 0)).y(), listed + 3 * field->height())
        << "the message stands far under the field";
}

TEST_F(IslandChatPageModelTest, TheDrawnTitleTakesTheWidthOfEachNewTitle) {
    korvane::testing::QmlScene scene;
    ASSERT_NO_FATAL_FAILURE(showChatView(scene));
    QQuickItem* view = scene.root.get();
    auto* title = view->findChild<QQuickItem*>(QStringLiteral("islandChatTitle"));
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->property("text").toString(), "Chat");

    // The first question of a new chat names it: the row has room for the whole title.
    const AssistantSessionRecord record = savedChat("Launch plan review", mainQueue.now());
    chat->activeSessionID.set(record.id);
    ASSERT_EQ(title->property("text").toString(), "Launch plan review");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !title->property("truncated").toBool(); },
                                korvane::testing::kEventDeadlineMs))
        << "drawn " << title->width() << " wide for a title of " << title->implicitWidth();
}

}  // namespace
}  // namespace korvane
