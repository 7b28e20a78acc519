#include "assistant/views/sidebar/assistant_session_sidebar_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/labels/assistant_label_filter_row_model.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "assistant/views/sidebar/assistant_session_sidebar_rows.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/input/haptic_feedback_sim.h"
#include "settings/app_settings_assistant.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Row = AssistantSessionSidebarRows::Row;

struct SessionSidebarModelTest : testing::AssistantCoordinatorFixture {
    SessionSidebarModelTest() : coordinator(make(AssistantCoordinatorKind::panel)) {
        ui::testing::testApplication();
    }

    Uuid save(const char* title, std::vector<std::string> labels = {},
              const char* line = "line 0") {
        AssistantSessionRecord saved = record("2026-12-01T10:00:00Z");
        saved.title = title;
        saved.mode = AssistantMode::liveAnswers;
        saved.lines[0].text = line;
        if (!labels.empty())
            saved.labels = std::move(labels);
        sessions->upsert(saved);
        return saved.id;
    }

    AssistantSessionSidebarModel& model() {
        if (!made)
            made = std::make_unique<AssistantSessionSidebarModel>(
                *coordinator, settings, *sessions,
                AssistantSessionSidebarHost{
                    .labelFilter = filter, .selection = selection, .haptics = &haptics});
        return *made;
    }

    static QString id(Uuid uuid) { return QString::fromStdString(uuid.toString()); }

    std::vector<Row> sessionRows() {
        std::vector<Row> rows;
        for (const Row& row : model().rows()->shown())
            if (!row.isDay)
                rows.push_back(row);
        return rows;
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    Observable<AssistantLabelFilter> filter;
    Observable<AssistantSessionSelection> selection;
    platform::HapticFeedbackSim haptics;
    std::unique_ptr<AssistantSessionSidebarModel> made;
};

TEST_F(SessionSidebarModelTest, AModeWithoutSessionsShowsOnlyTheEmptyTextAndTheSavingNotice) {
    settings.assistantSessionHistoryEnabled.set(false);
    EXPECT_FALSE(model().showsSelectRow());
    EXPECT_FALSE(model().showsSearch());
    EXPECT_EQ(model().listState(), 0);
    EXPECT_EQ(model().listText(),
              "No sessions yet — conversations appear here as you use the assistant.");
    EXPECT_TRUE(model().savingOff());
    settings.assistantSessionHistoryEnabled.set(true);
    EXPECT_FALSE(model().savingOff());
    // The unlabeled filter keeps the search field and says why nothing shows.
    filter.set(AssistantLabelFilter::unlabeled());
    EXPECT_TRUE(model().showsSearch());
    EXPECT_EQ(model().listState(), 2);
    EXPECT_EQ(model().listText(), "Every session in this tab is filed under a label.");
}

TEST_F(SessionSidebarModelTest, SearchMarksTheEscapedTitleAndShowsAQueryWithPlaceholdersAsTyped) {
    save("<b>Budget</b> & plans", {"Acme"});
    save("Weekly sync", {}, "we talked about the budget again");
    model().setQuery(QStringLiteral("budget"));
    const std::vector<Row> rows = sessionRows();
    ASSERT_EQ(rows.size(), 2u);
    const Row& budget = rows[0].title == "Weekly sync" ? rows[1] : rows[0];
    const Row& sync = rows[0].title == "Weekly sync" ? rows[0] : rows[1];
    // The title's own markup is shown as text; only the mark is markup.
    EXPECT_TRUE(budget.titleMarkup.contains("&lt;b&gt;"));
    EXPECT_FALSE(budget.titleMarkup.contains("<b>"));
    EXPECT_TRUE(budget.titleMarkup.contains("background-color"));
    EXPECT_TRUE(budget.snippetMarkup.isEmpty());
    // A hit outside the title shows its excerpt with where it was found.
    EXPECT_EQ(sync.snippetSymbol, "text.bubble");
    EXPECT_TRUE(sync.snippetSpoken.startsWith("Found in the transcript: "));
    EXPECT_TRUE(sync.snippetMarkup.contains("budget"));

    model().setQuery(QStringLiteral("%1 {0} <i>"));
    EXPECT_EQ(model().listState(), 2);
    EXPECT_EQ(model().listText(), QStringLiteral("No sessions match “%1 {0} <i>”."));
    // Without a search nothing is marked.
    model().clearQuery();
    for (const Row& row : sessionRows())
        EXPECT_TRUE(row.titleMarkup.isEmpty());
}

TEST_F(SessionSidebarModelTest, TickingKeepsTheRowsAndTellsTheViewOnlyTheirDataChanged) {
    const Uuid a = save("A");
    save("B");
    model();
    QSignalSpy resets(model().rows(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(model().rows(), &QAbstractItemModel::dataChanged);
    model().click(id(a), false, true);
    model().setHovered(id(a), true);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GE(changes.count(), 1);
    EXPECT_TRUE(sessionRows()[1].selected || sessionRows()[0].selected);
    EXPECT_EQ(haptics.levelChanges, 1);
    // A new session changes the rows: the list is rebuilt.
    save("C");
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(SessionSidebarModelTest, TheBottomBarFollowsSelectModeTheConfirmationAndTheUndo) {
    const Uuid a = save("A");
    const Uuid live = save("Live");
    coordinator->capturingSessionIDs.set({live});
    EXPECT_EQ(model().bottomBar(), 0);
    model().beginSelecting();
    EXPECT_EQ(model().bottomBar(), 1);
    EXPECT_EQ(model().selectedText(), "Selected: 0");
    EXPECT_FALSE(model().hasTicks());
    model().click(id(live), false, false);
    EXPECT_TRUE(model().hasTicks());
    EXPECT_FALSE(model().canDeleteSelected());
    model().click(id(a), false, false);
    model().commandDeletePressed();
    EXPECT_EQ(model().bottomBar(), 2);
    EXPECT_TRUE(model().keepsRecording());
    model().deleteSelected();
    EXPECT_EQ(model().bottomBar(), 3);
    EXPECT_EQ(model().deletedText(), "Deleted: 1");
    EXPECT_EQ(sessionRows().size(), 1u);
    model().undoDeletion();
    EXPECT_EQ(model().bottomBar(), 0);
    EXPECT_EQ(sessionRows().size(), 2u);
}

TEST_F(SessionSidebarModelTest, RenamingThroughTheRowStoresTheTypedName) {
    const Uuid a = save("Old name");
    model().startRename(id(a));
    ASSERT_TRUE(sessionRows()[0].renaming);
    EXPECT_EQ(model().renameText(), "Old name");
    model().setRenameText(QStringLiteral("New name"));
    model().commitRename(id(a));
    EXPECT_EQ(sessions->session(a)->title, "New name");
    EXPECT_EQ(sessionRows()[0].title, "New name");
    EXPECT_FALSE(sessionRows()[0].renaming);
}

TEST_F(SessionSidebarModelTest, ARowShowsItsStartTwoColouredLabelsAndCountsTheOthers) {
    const Uuid a = save("Planning", {"Acme", "Budget", "Q3"});
    model().setQuery(QStringLiteral("acme"));
    const Row row = sessionRows()[0];
    EXPECT_FALSE(row.time.isEmpty());
    ASSERT_EQ(row.labelChips.size(), 2);
    const QVariantMap first = row.labelChips[0].toMap();
    EXPECT_EQ(first["spoken"].toString(), "Acme");
    // The term is marked in the label; the dot takes the label's palette colour.
    EXPECT_TRUE(first["name"].toString().contains("background-color"));
    EXPECT_EQ(first["color"].value<QColor>(),
              AssistantLabelPalette::colorAt(
                  labelColorIndex(settings, "Acme", AssistantMode::liveAnswers), true));
    EXPECT_EQ(row.moreLabels, "+1");
    EXPECT_EQ(row.helpText, "Open this session");
    EXPECT_TRUE(row.hasMenu);
    // In select mode the menu is gone and the help says how to tick.
    model().click(id(a), false, true);
    EXPECT_FALSE(sessionRows()[0].hasMenu);
    EXPECT_EQ(sessionRows()[0].helpText, "Selected — click to unselect");
}

TEST_F(SessionSidebarModelTest, ARecordingRowSaysSoDimsItsPointersDeleteAndIsDeletedByName) {
    const Uuid live = save("");
    coordinator->capturingSessionIDs.set({live});
    Row row = sessionRows()[0];
    EXPECT_TRUE(row.recording);
    EXPECT_FALSE(row.canDelete) << "the menu's and the hover bar's Delete are dimmed";
    EXPECT_EQ(row.detailKind, AssistantSessionSidebarRows::DetailKind::Status);
    EXPECT_TRUE(row.detailMarkup.contains("Recording — named when the session ends"));
    // The accessibility action "Delete", offered while recording too, deletes it undoably.
    model().setHovered(id(live), true);
    model().deleteSession(id(live));
    EXPECT_FALSE(sessions->session(live));
    EXPECT_TRUE(sessionRows().empty());
    ASSERT_TRUE(sessions->undoableDeletion.get());
    EXPECT_EQ(model().bottomBar(), 3) << "the undo bar";
    model().undoDeletion();
    EXPECT_TRUE(sessions->session(live));
    ASSERT_EQ(sessionRows().size(), 1u);
    coordinator->capturingSessionIDs.set({});
    EXPECT_TRUE(sessionRows()[0].canDelete);
}

TEST_F(SessionSidebarModelTest, AChipClickChangesTheHostsFilter) {
    save("A", {"Acme"});
    save("B");
    model().setWidth(250);
    ASSERT_TRUE(model().showsFilterRow());
    model().filterRow()->click(QStringLiteral("\x01unlabeled"));
    EXPECT_EQ(filter.get(), AssistantLabelFilter::unlabeled());
    EXPECT_EQ(sessionRows().size(), 1u);
}

// A saved session's row as drawn: its text column is at least 32 high, a title alone standing in
// its middle, so the row, padded 5 above and below, is 42 high; a row of more lines is as high as
// they are.
TEST_F(SessionSidebarModelTest, ARowsTextColumnIsAtLeast32High) {
    const Uuid alone = save("Weekly sync");
    AssistantSessionRecord summarised = record("2026-12-01T11:00:00Z");
    summarised.title = "Budget review";
    summarised.mode = AssistantMode::liveAnswers;
    summarised.summary = "What to cut, who decides, and when the plan is due.";
    summarised.labels = std::vector<std::string>{"Finance"};
    sessions->upsert(summarised);
    testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(scene.loadFile(
                  "qrc:/qt/qml/Korvane/Assistant/AssistantSessionSidebar.qml", {260, 400},
                  {{"viewModel", QVariant::fromValue(&model())}, {"width", 260}, {"height", 400}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, testing::kEventDeadlineMs));
    const auto rowOf = [&](Uuid session) -> QQuickItem* {
        QQuickItem* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QQuickItem* row : testing::shownItems(scene.root.get(), "SessionRow"))
                    if (row->property("sessionID").toString() == id(session))
                        found = row;
                return found != nullptr;
            },
            testing::kEventDeadlineMs));
        return found;
    };
    QQuickItem* aloneRow = rowOf(alone);
    QQuickItem* fullRow = rowOf(summarised.id);
    const auto textsOf = [](QQuickItem* row) {
        return row ? row->findChild<QQuickItem*>(QStringLiteral("sessionRowTexts")) : nullptr;
    };
    QQuickItem* aloneTexts = textsOf(aloneRow);
    QQuickItem* lines = aloneTexts && !aloneTexts->childItems().empty()
                            ? aloneTexts->childItems().front()
                            : nullptr;
    QQuickItem* fullTexts = textsOf(fullRow);
    using testing::valueOf;
    testing::expectItemValues({
        {"a title alone has a text column 32 high", [&] { return valueOf(aloneTexts, "height"); },
         32},
        {"its title stands in the column's middle",
         [&] { return testing::placeIn(lines, aloneTexts).center().y(); }, 16},
        {"the row is 42 high, padded 5 above and below",
         [&] { return valueOf(aloneRow, "height"); }, 42},
        {"a row of more lines is as high as they are",
         [&] {
             return fullTexts && !fullTexts->childItems().empty() &&
                    valueOf(fullTexts, "height").toDouble() > 32 &&
                    valueOf(fullTexts, "height") ==
                        valueOf(fullTexts->childItems().front(), "implicitHeight");
         },
         true},
    });
}

}  // namespace
}  // namespace korvane
