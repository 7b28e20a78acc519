#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QVariantMap>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "island/views/meetings/session/notes/island_meeting_notes_shape_picker_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Output = AssistantMeetingOutput;

// Lines of a planning meeting, a minute apart, long enough that a small window needs parts.
std::vector<AssistantUtterance> chooserMeetingLines(int count, WallTime start) {
    std::vector<AssistantUtterance> lines;
    for (int index = 0; index < count; ++index) {
        lines.push_back(AssistantUtterance::spoken(
            index % 2 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
            "Line " + std::to_string(index) +
                " of the quarterly planning discussion, with enough words in it to cost a few "
                "dozen tokens each time it is sent along.",
            start + std::chrono::minutes(index)));
    }
    return lines;
}

class IslandMeetingOutputChooserModelTest : public testing::AssistantCoordinatorFixture {
protected:
    void settle() {
        while (mainQueue.runPending() > 0) {
        }
    }

    void useRemoteMeetingModel(std::int64_t window) {
        RemoteModel model;
        model.name = "qwen";
        model.contextWindow = window;
        saveRemoteModel(settings, model);
        settings.assistantMeetingEngineID.set("remote:" + model.id.toString());
    }

    IslandWriteUpRow row(Output output) { return chooser.rows().at(static_cast<int>(output)); }

    std::shared_ptr<testing::QueuedScriptedEngine> engine =
        std::make_shared<testing::QueuedScriptedEngine>(
            testing::ScriptedPolishEngine::answering("Written notes"), mainQueue);
    // Set before the coordinator is made, which takes its engines from the fixture then.
    bool engineInstalled = (
        makeEngine = [this](std::string_view, Duration) { return engine; }, true);
    std::unique_ptr<AssistantCoordinator> meetings = make(AssistantCoordinatorKind::meetings);
    IslandMeetingsNavigation navigation;
    IslandMeetingOutputChooserModel chooser{*meetings, settings, navigation};
};

TEST_F(IslandMeetingOutputChooserModelTest, RowsListTheFourKindsAndMarkTheMeetingsOwnOrTheDefault) {
    settings.assistantMeetingOutput.set(Output::minutes);
    const QList<IslandWriteUpRow> rows = chooser.rows();
    ASSERT_EQ(rows.size(), 4);
    const char* titles[] = {"Notes", "Full Minutes", "Transcript", "Chapters"};
    const char* symbols[] = {"list.clipboard", "checkmark.circle.fill", "text.quote",
                             "list.bullet.indent"};
    for (int index = 0; index < 4; ++index) {
        const IslandWriteUpRow& shown = rows.at(index);
        EXPECT_EQ(shown.title, titles[index]);
        EXPECT_EQ(shown.symbol, symbols[index]);
        EXPECT_EQ(shown.marked, index == 1);
        EXPECT_EQ(shown.badge, "") << "no lines: no passes";
    }
    EXPECT_EQ(rows.at(0).line, "Summary, decisions and action items — the outcome of the session");
    EXPECT_FALSE(chooser.showsNotesShape()) << "the default kind is minutes";

    // QML reads the rows' fields by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("chooser"), &chooser);
    QQmlExpression fields(
        engine.rootContext(), nullptr,
        QStringLiteral("chooser.rows[1].title + '|' + chooser.rows[1].symbol + "
                       "'|' + chooser.rows[1].marked + '|' + chooser.rows[1].badge"));
    EXPECT_EQ(fields.evaluate().toString(),
              QStringLiteral("Full Minutes|checkmark.circle.fill|true|"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    // The meeting's own setup wins over the settings, and notes bring the shape picker.
    meetings->setMeetingOutput(Output::notes);
    EXPECT_TRUE(row(Output::notes).marked);
    EXPECT_FALSE(row(Output::minutes).marked);
    EXPECT_TRUE(chooser.showsNotesShape());
}

TEST_F(IslandMeetingOutputChooserModelTest, LongMeetingsShowTheirPassesInBadgeAndTooltip) {
    meetings->utterances.set(chooserMeetingLines(3, mainQueue.now()));
    for (const Output output : allAssistantMeetingOutputs) {
        EXPECT_EQ(row(output).badge, "");
        EXPECT_EQ(row(output).help.toStdString(), request(output));
    }

    useRemoteMeetingModel(2048);
    meetings->utterances.set(chooserMeetingLines(40, mainQueue.now()));
    const std::int64_t notesPasses = meetings->passCount(Output::notes);
    ASSERT_GE(notesPasses, 3) << "two parts or more and the merge";
    const QString passes = QString::number(notesPasses);
    EXPECT_EQ(row(Output::notes).badge, passes + " passes");
    EXPECT_EQ(row(Output::notes).help.toStdString(),
              request(Output::notes) + " — read in " + passes.toStdString() +
                  " passes, because it's longer than this model's context. A model with a "
                  "larger window does it in one.");
    // Minutes have no merge pass: as many passes as parts.
    EXPECT_EQ(row(Output::minutes).badge,
              QString::number(meetings->passCount(Output::minutes)) + " passes");
}

TEST_F(IslandMeetingOutputChooserModelTest, EachKindIsCountedOncePerChangeHoweverOftenRowsRedraw) {
    meetings->utterances.set(chooserMeetingLines(20, mainQueue.now()));
    int redraws = 0;
    QObject::connect(&chooser, &IslandMeetingOutputChooserModel::rowsChanged,
                     [&redraws] { ++redraws; });
    for (int redraw = 0; redraw < 50; ++redraw)
        chooser.rows();
    EXPECT_EQ(chooser.passCountsForTest().countsMadeForTest(), 4u);

    // A new line, another engine and a setup change each count every kind again, once.
    std::vector<AssistantUtterance> lines = meetings->utterances.get();
    lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them, "One more.",
                                               mainQueue.now()));
    meetings->utterances.set(lines);
    for (int redraw = 0; redraw < 10; ++redraw)
        chooser.rows();
    EXPECT_EQ(chooser.passCountsForTest().countsMadeForTest(), 8u);
    useRemoteMeetingModel(4096);
    chooser.rows();
    chooser.rows();
    EXPECT_EQ(chooser.passCountsForTest().countsMadeForTest(), 12u);
    meetings->setGuests({"Ann", "Bob"});
    chooser.rows();
    EXPECT_EQ(chooser.passCountsForTest().countsMadeForTest(), 16u);
    EXPECT_GE(redraws, 3) << "each change tells the view to redraw";
}

TEST_F(IslandMeetingOutputChooserModelTest, RowsAreEnabledOnlyWhileAWriteUpCanStart) {
    EXPECT_FALSE(canWriteUp(*meetings)) << "no lines, no capture";
    EXPECT_FALSE(chooser.rowsEnabled());
    navigation.choosingOutput.set(true);
    chooser.choose(0);
    EXPECT_TRUE(navigation.choosingOutput.get()) << "a disabled row does nothing";
    EXPECT_TRUE(meetings->answers.get().empty());

    meetings->utterances.set(chooserMeetingLines(2, mainQueue.now()));
    EXPECT_TRUE(chooser.rowsEnabled());
    meetings->answering.set({AssistantMode::meetingNotes});
    EXPECT_FALSE(chooser.rowsEnabled()) << "a write-up is being made in the mode";
    meetings->answering.set({AssistantMode::liveAnswers});
    EXPECT_TRUE(chooser.rowsEnabled()) << "another mode's answer does not count";

    // A capture with nothing said yet may start a write-up; the coordinator refuses it.
    meetings->utterances.set({});
    meetings->answering.set({});
    meetings->captureModes.set({AssistantMode::meetingNotes});
    ASSERT_TRUE(chooser.rowsEnabled());
    chooser.choose(static_cast<int>(Output::chapters));
    EXPECT_FALSE(navigation.choosingOutput.get()) << "the card closes anyway";
    EXPECT_EQ(meetings->statusMessage.get(),
              std::optional<std::string>("Nothing has been said yet."));
    EXPECT_EQ(meetings->meetingSetup.get()->output, Output::chapters)
        << "the row stores its kind even when the write is refused";
}

TEST_F(IslandMeetingOutputChooserModelTest, ChoosingAKindStoresItWritesANewThreadAndCloses) {
    meetings->utterances.set(chooserMeetingLines(4, mainQueue.now()));
    navigation.choosingOutput.set(true);
    chooser.choose(static_cast<int>(Output::notes));
    EXPECT_FALSE(navigation.choosingOutput.get());
    EXPECT_TRUE(meetings->answering.get().contains(AssistantMode::meetingNotes));
    settle();
    ASSERT_EQ(meetings->answers.get().size(), 1u);
    EXPECT_EQ(meetings->answers.get()[0].meetingOutput, Output::notes);

    // Notes again while notes exist: a second thread; then minutes, a third.
    chooser.choose(static_cast<int>(Output::notes));
    settle();
    chooser.choose(static_cast<int>(Output::minutes));
    settle();
    const std::vector<AssistantAnswer>& answers = meetings->answers.get();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(AssistantAnswer::threads(answers).size(), 3u);
    EXPECT_EQ(answers[2].meetingOutput, Output::minutes);
    EXPECT_EQ(meetings->meetingSetup.get()->output, Output::minutes);
    EXPECT_TRUE(row(Output::minutes).marked);
    EXPECT_FALSE(chooser.showsNotesShape());
}

TEST_F(IslandMeetingOutputChooserModelTest, TheShapePickerMarksTheChosenShapeAndSetsIt) {
    auto* picker = qobject_cast<IslandMeetingNotesShapePickerModel*>(chooser.notesShape());
    ASSERT_NE(picker, nullptr);
    settings.assistantNotesFormat.set(AssistantNotesFormat::lecture);
    QList<IslandChipRow> chips = picker->chips();
    ASSERT_EQ(chips.size(), 6);
    const char* titles[] = {"Detect Automatically", "Meeting",   "Lecture or Talk",
                            "One-on-One",           "Interview", "Sales or Customer Call"};
    const char* symbols[] = {"wand.and.stars", "person.3",  "graduationcap",
                             "person.2",       "briefcase", "chart.line.uptrend.xyaxis"};
    for (int index = 0; index < 6; ++index) {
        const auto chip = chips.at(index);
        EXPECT_EQ(chip.title, titles[index]);
        EXPECT_EQ(chip.symbol, symbols[index]);
        EXPECT_EQ(chip.marked, index == 2)
            << "a meeting without its own setup marks the settings' shape";
    }
    // QML reads the chips' fields by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("picker"), picker);
    QQmlExpression fields(
        engine.rootContext(), nullptr,
        QStringLiteral("picker.chips[2].title + '|' + picker.chips[2].symbol + "
                       "'|' + picker.chips[2].marked + '|' + picker.chips[1].marked"));
    EXPECT_EQ(fields.evaluate().toString(),
              QStringLiteral("Lecture or Talk|graduationcap|true|false"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    navigation.choosingOutput.set(true);
    picker->choose(0);
    EXPECT_EQ(meetings->meetingSetup.get()->notesFormat, AssistantNotesFormat::automatic);
    EXPECT_TRUE(picker->chips().at(0).marked)
        << "automatic is marked while the shape is left to detection";
    EXPECT_TRUE(navigation.choosingOutput.get()) << "the chooser stays open";
}

TEST(IslandMeetingWriteUpHelpTest, ProgressLinePrefersTheRetryThenTheActivity) {
    struct Case {
        std::optional<AssistantLiveProgress> progress;
        std::string line;
    } cases[] = {
        {std::nullopt, "Thinking…"},
        {AssistantLiveProgress{}, "Thinking…"},
        {AssistantLiveProgress{.activity = "Reading part 2/3", .text = "so far"},
         "Reading part 2/3"},
        {AssistantLiveProgress{.activity = "Reading", .text = "", .retry = "Retrying in 5 s"},
         "Retrying in 5 s"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(answerProgressLine(item.progress), item.line);
}

}  // namespace
}  // namespace korvane
