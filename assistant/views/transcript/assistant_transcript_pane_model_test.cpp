#include "assistant/views/transcript/assistant_transcript_pane_model.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "assistant/views/transcript/assistant_transcript_rows_model.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/png_bytes.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using CoordinatorKind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using AssistantTranscriptRowsModelRole = AssistantTranscriptRowsModel::Role;

std::string pngPreview(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return ui::testing::pngBytes(image);
}

class AssistantTranscriptPaneModelTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantTranscriptPaneModelTest() {
        ui::testing::testApplication();
        settings.assistantEngineID.set("remote:" + Uuid::random().toString());
    }

    void addLine(AssistantUtteranceSpeaker speaker, std::string text) {
        std::vector<AssistantUtterance> lines = panel->utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        panel->utterances.set(std::move(lines));
    }
    AssistantUtterance picture(AssistantScreenshot::Source source) {
        return AssistantUtterance::picture(
            AssistantScreenshot{.id = Uuid::random(),
                                .requestData = "jpeg",
                                .thumbnail = {{40, 80}, pngPreview(40, 80)},
                                .source = source},
            mainQueue.now());
    }
    void add(AssistantUtterance utterance) {
        std::vector<AssistantUtterance> lines = panel->utterances.get();
        lines.push_back(std::move(utterance));
        panel->utterances.set(std::move(lines));
    }
    QVariant role(int row, AssistantTranscriptRowsModelRole which) const {
        return model.rows()->data(model.rows()->index(row), which);
    }

    std::unique_ptr<AssistantCoordinator> panel = make(CoordinatorKind::panel);
    platform::ScreensSim screens;
    platform::PasteboardSim pasteboard;
    std::vector<AssistantScreenshot> opened;
    AssistantPanelInputs inputs{
        .coordinator = *panel,
        .settings = settings,
        .onClose = [] {},
        .displayID = [] { return std::optional<std::uint32_t>(1); },
        .screens = &screens,
        .pasteboard = &pasteboard,
        .showScreenshot = [this](const AssistantScreenshot& shot) { opened.push_back(shot); },
    };
    AssistantPanelViewState state;
    AssistantTranscriptPaneModel model{inputs, state};
};

TEST_F(AssistantTranscriptPaneModelTest, RowsFollowTheUtterancesInPlaceAndTellWhenTheLastChanges) {
    QAbstractListModel& rows = *model.rows();
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy last(&model, &AssistantTranscriptPaneModel::lastRowChanged);

    addLine(AssistantUtteranceSpeaker::them, "Where do we start?");
    addLine(AssistantUtteranceSpeaker::you, "With the budget.");
    add(picture(AssistantScreenshot::Source::imported));
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(last.count(), 3);
    EXPECT_EQ(role(0, AssistantTranscriptRowsModelRole::KindRole).toInt(),
              AssistantTranscriptRowsModel::Line);
    EXPECT_EQ(role(0, AssistantTranscriptRowsModelRole::OwnSideRole), false);
    EXPECT_EQ(role(1, AssistantTranscriptRowsModelRole::OwnSideRole), true);
    EXPECT_EQ(role(1, AssistantTranscriptRowsModelRole::TextRole), "With the budget.");
    EXPECT_EQ(role(1, AssistantTranscriptRowsModelRole::AnswerLabelRole), "Answer this question");
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::KindRole).toInt(),
              AssistantTranscriptRowsModel::Picture);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::CaptionRole), "Image");
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::AnswerLabelRole),
              "Answer what's in this image");
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::ThumbnailRole).value<QImage>().size(),
              QSize(40, 80));
    EXPECT_DOUBLE_EQ(role(2, AssistantTranscriptRowsModelRole::ThumbnailAspectRole).toDouble(), 2.0)
        << "tall and narrow";

    // A line taken out of the middle is one removal; the last row stays what it was.
    std::vector<AssistantUtterance> lines = panel->utterances.get();
    lines.erase(lines.begin() + 1);
    panel->utterances.set(lines);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.back().at(1).toInt(), 1);
    EXPECT_EQ(last.count(), 3);

    // A placeholder reads "Screenshot" while its picture loads, and changes in place when it has.
    AssistantUtterance placeholder =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "", mainQueue.now());
    placeholder.isScreenshotPlaceholder = true;
    placeholder.restoredScreenshotID = Uuid::random();
    panel->loadingScreenshotIDs.set({*placeholder.restoredScreenshotID});
    add(placeholder);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::KindRole).toInt(),
              AssistantTranscriptRowsModel::Placeholder);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::PlaceholderTitleRole), "Screenshot");
    const int changesBefore = static_cast<int>(changed.count());
    panel->loadingScreenshotIDs.set({});
    EXPECT_EQ(changed.count(), changesBefore + 1);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::PlaceholderTitleRole),
              "Screenshot (not saved)");
    lines = panel->utterances.get();
    lines[2].screenshot = picture(AssistantScreenshot::Source::screen).screenshot;
    panel->utterances.set(lines);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::KindRole).toInt(),
              AssistantTranscriptRowsModel::Picture);
    EXPECT_EQ(role(2, AssistantTranscriptRowsModelRole::CaptionRole), "Screenshot");
    EXPECT_EQ(last.count(), 5) << "the last row was replaced";
    EXPECT_EQ(reset.count(), 0) << "rows are never rebuilt wholesale";
}

TEST_F(AssistantTranscriptPaneModelTest, LiveTextTouchesOnlyItsOwnLineAndTheEmptyState) {
    QSignalSpy rowsChanged(model.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy you(&model, &AssistantTranscriptPaneModel::youLiveTextChanged);
    QSignalSpy empty(&model, &AssistantTranscriptPaneModel::emptyStateChanged);

    EXPECT_TRUE(model.showsEmptyState());
    EXPECT_EQ(model.emptyText(), "Start listening to see the conversation here.");
    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->refreshCaptureIndexes();
    EXPECT_EQ(model.emptyText(), "Listening\u2026 the conversation will appear here.");

    panel->setVolatileText("So the", AssistantUtteranceSpeaker::you);
    panel->setVolatileText("So the plan", AssistantUtteranceSpeaker::you);
    EXPECT_EQ(model.youLiveText(), "So the plan");
    EXPECT_EQ(you.count(), 2);
    EXPECT_FALSE(model.showsEmptyState()) << "gone before any line is final";
    panel->setVolatileText("Is it", AssistantUtteranceSpeaker::them);
    EXPECT_EQ(model.themLiveText(), "Is it");
    EXPECT_EQ(rowsChanged.count() + inserted.count(), 0);
    EXPECT_EQ(model.youLiveLook().ownSide, true);
    EXPECT_EQ(model.themLiveLook().ownSide, false);
    EXPECT_EQ(model.themLiveLook().minimumSpacer, 64.0) << "a live line has no button";

    panel->youVolatile.set("");
    panel->themVolatile.set("");
    EXPECT_TRUE(model.showsEmptyState());
    EXPECT_GE(empty.count(), 2);
}

TEST_F(AssistantTranscriptPaneModelTest, TheListeningControlFollowsTheCoordinator) {
    const auto title = [&] { return model.listening().title.toStdString(); };
    QSignalSpy moved(&model, &AssistantTranscriptPaneModel::listeningChanged);
    EXPECT_EQ(title(), "Start Listening");
    EXPECT_FALSE(model.showsElapsed());

    addLine(AssistantUtteranceSpeaker::them, "Hello");
    EXPECT_EQ(title(), "Continue Listening");
    EXPECT_TRUE(model.listening().help.startsWith("Carry on where this transcript left off"));

    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->captureStartedAt.set({{AssistantMode::liveAnswers, mainQueue.now()}});
    panel->refreshCaptureIndexes();
    EXPECT_EQ(title(), "Stop");
    EXPECT_EQ(model.listening().capsuleFill.base, PanelColourBase::StopRed);
    {
        // ThemeColours reads the base as QML hands it on from the row.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Korvane.Ui

            QtObject {
                required property var pane
                readonly property bool stopRed:
                    Qt.colorEqual(ThemeColourRoles.panelColour(pane.listening.capsuleFill),
                                  ThemeColours.stopRed)
            }
        )",
                          QUrl());
        const std::unique_ptr<QObject> probe(component.createWithInitialProperties(
            {{QStringLiteral("pane"), QVariant::fromValue(&model)}}));
        ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
        EXPECT_TRUE(probe->property("stopRed").toBool());
    }
    EXPECT_TRUE(model.showsElapsed());
    EXPECT_EQ(
        model.elapsedSince().toMSecsSinceEpoch(),
        std::chrono::duration_cast<std::chrono::milliseconds>(mainQueue.now().time_since_epoch())
            .count());
    EXPECT_EQ(model.elapsedText(model.elapsedSince(), model.elapsedSince().addSecs(754)), "12:34");

    // Another conversation shown while the capture goes on: parked, without the elapsed time.
    panel->parkedCaptureModes.set({AssistantMode::liveAnswers});
    EXPECT_EQ(title(), "Listening");
    EXPECT_FALSE(model.showsElapsed());
    EXPECT_GT(moved.count(), 3);
}

TEST_F(AssistantTranscriptPaneModelTest,
       CaptureButtonsStoreTheirKindAndCarryTheHintOfTheStoredOne) {
    const auto help = [&](int i) { return model.captureButtons().at(i).help.toStdString(); };
    settings.assistantCaptureTarget.set(ScreenshotTargetKind::screen);
    const std::string plainWindow =
        "Capture the window in front so the assistant can see the task in it";
    EXPECT_EQ(help(1), plainWindow);
    EXPECT_GE(help(0).size(),
              std::string("Capture the screen so the assistant can see the task on it").size());

    QSignalSpy buttons(&model, &AssistantTranscriptPaneModel::captureButtonsChanged);
    settings.assistantEngineID.set("builtin");
    model.capture(1);  // refused by the on-device model, but the kind is stored first
    EXPECT_EQ(settings.assistantCaptureTarget.get(), ScreenshotTargetKind::frontWindow);
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_EQ(help(0), "Capture the screen so the assistant can see the task on it");
    EXPECT_FALSE(model.statusMessage().isEmpty());

    // The screen of the panel's display; the buttons rest while it is taken.
    settings.assistantEngineID.set("remote:" + Uuid::random().toString());
    screens.setScreens({{{0, 0, 1000, 600}, {0, 0, 1000, 560}}});
    screenGrabber.display = {0, 0, 1000, 600};
    model.capture(0);
    EXPECT_FALSE(model.captureEnabled());
    model.capture(0);
    renderQueue.runAll();
    mainQueue.runPending();
    EXPECT_TRUE(model.captureEnabled());
    EXPECT_EQ(screenGrabber.grabs, 1);
    ASSERT_EQ(screenGrabber.namedDisplays.size(), 1u);
    EXPECT_EQ(screenGrabber.namedDisplays.back(), (platform::ScreenRect{0, 0, 1000, 600}))
        << "the panel's display is named";
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_EQ(panel->utterances.get()[0].screenshot->pixelSize, (platform::PictureSize{1000, 600}));
}

TEST_F(AssistantTranscriptPaneModelTest, RowActionsAnswerOpenRemoveAndCopy) {
    addLine(AssistantUtteranceSpeaker::them, "What's the deadline?");
    add(picture(AssistantScreenshot::Source::screen));

    model.openScreenshot(0);
    model.openScreenshot(1);
    ASSERT_EQ(opened.size(), 1u) << "only a picture opens";
    EXPECT_EQ(opened[0].id, panel->utterances.get()[1].screenshot->id);

    model.copyTranscript();
    EXPECT_EQ(pasteboard.text(), AssistantCoordinator::transcriptText(panel->utterances.get()));

    QSignalSpy disabled(&model, &AssistantTranscriptPaneModel::answerDisabledChanged);
    model.answerRow(0);
    EXPECT_TRUE(model.answerDisabled()) << "the run of the line has started";
    EXPECT_EQ(model.answerSymbolColour().opacity, 0.3);
    EXPECT_GE(disabled.count(), 1);
    const auto tokens = panel->answeringTokens.get();
    model.answerRow(1);  // nothing while an answer runs
    EXPECT_EQ(panel->answeringTokens.get(), tokens);

    model.removeScreenshot(0);  // a spoken line is not a picture
    EXPECT_EQ(panel->utterances.get().size(), 2u);
    model.removeScreenshot(1);
    EXPECT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_EQ(model.rows()->rowCount(), 1);
    model.removeScreenshot(7);  // gone rows do nothing
}

TEST_F(AssistantTranscriptPaneModelTest, ThePaneLoadsWithEveryKindOfRowWithoutWarnings) {
    addLine(AssistantUtteranceSpeaker::them,
            "Can you walk me through the numbers of the third quarter?");
    addLine(AssistantUtteranceSpeaker::you, "Sure.");
    add(picture(AssistantScreenshot::Source::screen));
    AssistantUtterance placeholder =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::you, "", mainQueue.now());
    placeholder.isScreenshotPlaceholder = true;
    add(placeholder);
    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->captureStartedAt.set({{AssistantMode::liveAnswers, mainQueue.now()}});
    panel->refreshCaptureIndexes();
    panel->setVolatileText("And the", AssistantUtteranceSpeaker::them);
    panel->setVolatileText("Let me", AssistantUtteranceSpeaker::you);
    panel->statusMessage.set("Preparing speech recognition\u2026");

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    QList<QQmlError> warnings;
    QObject::connect(&engine, &QQmlEngine::warnings,
                     [&](const QList<QQmlError>& list) { warnings.append(list); });
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantTranscriptPane.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> pane(component.createWithInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue(&model)},
         {QStringLiteral("width"), 300},
         {QStringLiteral("height"), 500}}));
    ASSERT_TRUE(pane) << component.errorString().toStdString();
    QCoreApplication::processEvents();
    addLine(AssistantUtteranceSpeaker::them, "One more line.");
    panel->setVolatileText("And the plan", AssistantUtteranceSpeaker::them);
    QCoreApplication::processEvents();
    for (const QQmlError& warning : warnings)
        ADD_FAILURE() << warning.toString().toStdString();
}

TEST_F(AssistantTranscriptPaneModelTest, TheListKeepsToItsEndAnimatedForLinesAtOnceForLiveText) {
    for (int i = 0; i < 40; ++i)
        addLine(i % 2 == 0 ? AssistantUtteranceSpeaker::them : AssistantUtteranceSpeaker::you,
                "Line " + std::to_string(i));
    korvane::testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Assistant/AssistantTranscriptPane.qml", QSize(300, 300),
                       {{QStringLiteral("viewModel"), QVariant::fromValue(&model)},
                        {QStringLiteral("width"), 300},
                        {QStringLiteral("height"), 300}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* pane = scene.root.get();
    auto* list = pane->findChild<QObject*>(QStringLiteral("assistantTranscriptList"));
    ASSERT_NE(list, nullptr);
    const auto contentY = [&] { return list->property("contentY").toDouble(); };
    // The end anchor's bottom edge on the bottom of the visible area.
    const auto atEnd = [&] {
        const double end = list->property("originY").toDouble() +
                           list->property("contentHeight").toDouble() -
                           list->property("height").toDouble();
        return std::abs(contentY() - end) < 1;
    };
    QCoreApplication::processEvents();
    const double shownAt = contentY();
    EXPECT_FALSE(atEnd()) << "nothing scrolls when the pane is first shown";

    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->refreshCaptureIndexes();
    panel->setVolatileText("Still talking", AssistantUtteranceSpeaker::them);
    EXPECT_TRUE(atEnd()) << "a live text scrolls to the end at once";

    list->setProperty("contentY", shownAt);
    addLine(AssistantUtteranceSpeaker::you, "A new final line");
    EXPECT_FALSE(atEnd()) << "a new line scrolls with an animation";
    EXPECT_TRUE(QTest::qWaitFor([&] { return atEnd(); }, korvane::testing::kEventDeadlineMs));
}

// The list's scroll handle shows only while it scrolls: shown at all times, it had stood the
// list's whole height beside an empty transcript, with nothing to scroll.
TEST_F(AssistantTranscriptPaneModelTest, TheScrollHandleShowsOnlyWhileTheListScrolls) {
    korvane::testing::QmlScene scene;
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Assistant/AssistantTranscriptPane.qml", QSize(300, 300),
                       {{QStringLiteral("viewModel"), QVariant::fromValue(&model)},
                        {QStringLiteral("width"), 300},
                        {QStringLiteral("height"), 300}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    const auto bars = korvane::testing::itemsShownOrNot(scene.root.get(), "QQuickScrollBar");
    ASSERT_EQ(bars.size(), 1u);
    QQuickItem* bar = bars.front();
    const auto handleOpacity = [&] {
        auto* handle = bar->property("contentItem").value<QQuickItem*>();
        return handle ? handle->opacity() : -1.0;
    };
    EXPECT_EQ(handleOpacity(), 0.0) << "an empty transcript shows a scroll handle";

    for (int i = 0; i < 40; ++i)
        addLine(AssistantUtteranceSpeaker::them, "Line " + std::to_string(i));
    auto* list = scene.root->findChild<QQuickItem*>(QStringLiteral("assistantTranscriptList"));
    ASSERT_NE(list, nullptr);
    // Once the list has glided to its new end, a flick back up the transcript.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const double end = list->property("originY").toDouble() +
                               list->property("contentHeight").toDouble() - list->height();
            return std::abs(list->property("contentY").toDouble() - end) < 1;
        },
        korvane::testing::kEventDeadlineMs));
    QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 2000));
    ASSERT_TRUE(list->property("flicking").toBool()) << "the list does not flick";
    EXPECT_TRUE(QTest::qWaitFor([&] { return handleOpacity() > 0; },
                                korvane::testing::kEventDeadlineMs))
        << "a long transcript scrolled shows no scroll handle";
}

// The listening button's tip shows the help of the face the button has when the tip opens, and
// follows it while open: a face that changed within the tip's delay (a press turning Start
// listening into Stop) is the one the tip tells of.
TEST_F(AssistantTranscriptPaneModelTest, TheListeningTipFollowsTheButtonsFace) {
    korvane::testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Assistant/AssistantListeningControl.qml",
                             QSize(300, 120),
                             {{QStringLiteral("viewModel"), QVariant::fromValue(&model)},
                              {QStringLiteral("y"), 70}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* button = korvane::testing::shownItem(scene.root.get(), "IslandButton");
    ASSERT_NE(button, nullptr);
    // The text of the tip shown in the window, wherever its popup is placed; empty while none.
    const auto shownTip = [&]() -> std::string {
        QQuickItem* tip =
            korvane::testing::shownItem(scene.window.contentItem(), "QQuickPopupItem");
        QQuickItem* text = tip ? korvane::testing::shownItem(tip, "QQuickText") : nullptr;
        return text ? text->property("text").toString().toStdString() : "";
    };
    const std::string startHelp = model.listening().help.toStdString();

    QTest::mouseMove(
        &scene.window,
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->property("hovered").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    ASSERT_EQ(shownTip(), "") << "the tip waits for its delay";
    // The face changes in place (a line heard turns it to Continue listening; a press that
    // starts a capture also shows the time beside it, which moves the button).
    addLine(AssistantUtteranceSpeaker::them, "Hello");
    const std::string continueHelp = model.listening().help.toStdString();
    ASSERT_NE(continueHelp, startHelp);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownTip() != ""; }, korvane::testing::kEventDeadlineMs))
        << "no tip opened";
    EXPECT_EQ(shownTip(), continueHelp);

    // The transcript is cleared while the tip is open: it follows the face back.
    panel->utterances.set({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == startHelp; },
                                korvane::testing::kEventDeadlineMs))
        << shownTip();
}

}  // namespace
}  // namespace korvane
