#include "assistant/sidebar/assistant_session_sidebar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "assistant/sidebar/assistant_session_sidebar_texts.h"
#include "assistant/sidebar/session_row_content.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "platform/sim/input/haptic_feedback_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Click = AssistantSessionSidebar::Click;

// The day of a session's start as its ISO date, so that the groups read plainly.
std::string isoDay(WallTime moment) {
    const auto days = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{days};
    return std::to_string(static_cast<int>(date.year())) + "-" +
           std::to_string(static_cast<unsigned>(date.month())) + "-" +
           std::to_string(static_cast<unsigned>(date.day()));
}

struct SessionSidebarTest : testing::AssistantCoordinatorFixture {
    SessionSidebarTest() : coordinator(make(AssistantCoordinatorKind::panel)) {}

    // A saved session of the panel's live answers; `hours` after 2026-12-01 00:00 UTC.
    Uuid save(const char* title, int hours, std::vector<std::string> labels = {},
              AssistantMode mode = AssistantMode::liveAnswers) {
        AssistantSessionRecord saved = record("2026-12-01T00:00:00Z");
        saved.startedAt += std::chrono::hours(hours);
        saved.endedAt = saved.startedAt + 30min;
        if (title)
            saved.title = title;
        saved.mode = mode;
        if (!labels.empty())
            saved.labels = std::move(labels);
        sessions->upsert(saved);
        return saved.id;
    }

    AssistantSessionSidebar& sidebar() {
        if (!made) {
            AssistantSessionSidebarHost host{.labelFilter = filter, .selection = selection};
            host.onEditLabelsForSelection = [this](std::vector<Uuid> ids) { labelled = ids; };
            host.acceptsShortcuts = [this] { return shortcuts; };
            host.sessionDeleted = [this](Uuid id) {
                // Told while the session is still saved.
                told.push_back({id, sessions->session(id).has_value()});
            };
            host.recordingSessionIDs = [this] { return recording; };
            host.haptics = &haptics;
            made = std::make_unique<AssistantSessionSidebar>(
                *coordinator, *sessions, std::move(host), [] { return WallTime{}; },
                [](WallTime moment) { return isoDay(moment); });
        }
        return *made;
    }

    std::vector<Uuid> visible() { return sidebar().listing().visibleIDs; }

    std::unique_ptr<AssistantCoordinator> coordinator;
    Observable<AssistantLabelFilter> filter;
    Observable<AssistantSessionSelection> selection;
    std::optional<std::vector<Uuid>> labelled;
    bool shortcuts = true;
    std::vector<std::pair<Uuid, bool>> told;
    std::set<Uuid> recording;
    platform::HapticFeedbackSim haptics;
    std::unique_ptr<AssistantSessionSidebar> made;
};

TEST_F(SessionSidebarTest, ListsTheModesSessionsNewestFirstInRunsOfOneDay) {
    const Uuid morning = save("Morning", 9, {"Acme"});
    const Uuid evening = save("Evening", 20);
    const Uuid nextDay = save("Next day", 30);
    save("A chat", 10, {}, AssistantMode::chat);
    const AssistantSidebarListing& listing = sidebar().listing();
    EXPECT_EQ(listing.modeSessionCount, 3u);
    EXPECT_EQ(listing.unlabeledCount, 2);
    EXPECT_EQ(listing.visibleIDs, (std::vector<Uuid>{nextDay, evening, morning}));
    ASSERT_EQ(listing.dayGroups.size(), 2u);
    EXPECT_EQ(listing.dayGroups[0].label, "2026-12-2");
    EXPECT_EQ(listing.dayGroups[1].label, "2026-12-1");
    EXPECT_EQ(listing.dayGroups[1].sessions.size(), 2u);

    // The label filter and the search narrow the list, not the counts.
    filter.set(AssistantLabelFilter::named("ACME"));
    EXPECT_EQ(visible(), std::vector<Uuid>{morning});
    filter.set(AssistantLabelFilter::all());
    sidebar().setQuery("  evening\n");
    EXPECT_EQ(sidebar().listing().term, "evening");
    EXPECT_EQ(visible(), std::vector<Uuid>{evening});
    EXPECT_EQ(sidebar().listing().modeSessionCount, 3u);
    // Spaces alone are no search.
    sidebar().setQuery("   ");
    EXPECT_EQ(sidebar().listing().term, "");
    EXPECT_EQ(visible().size(), 3u);
}

TEST_F(SessionSidebarTest, ARedrawAtTheSameRevisionVisitsNoSessionAgain) {
    for (int i = 0; i < 20; ++i)
        save(("Session " + std::to_string(i)).c_str(), i);
    sidebar().setQuery("Session 1");
    EXPECT_EQ(visible().size(), 11u);
    const std::size_t searched = sessions->searchedRecordsForTest();
    const std::size_t visited = made->visitedRecordsForTest();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(made->listing().visibleIDs.size(), 11u);
    EXPECT_EQ(sessions->searchedRecordsForTest(), searched);
    EXPECT_EQ(made->visitedRecordsForTest(), visited);
    // A change of the store is a new revision: listed again.
    save("Session 20", 21);
    EXPECT_EQ(made->listing().visibleIDs.size(), 11u);
    EXPECT_EQ(made->visitedRecordsForTest(), visited + 21);
}

TEST_F(SessionSidebarTest, SearchTextIsMatchedLiterallyAndShownAsTypedWhenNothingMatches) {
    save("Budget 50% cut (draft)", 1);
    save("a+b [x]", 2);
    const std::pair<const char*, std::size_t> searches[] = {
        {"50%", 1}, {"(draft)", 1}, {"[x]", 1}, {"a+b", 1}, {".*", 0}, {"%1", 0}, {"\\d", 0},
    };
    for (const auto& [query, hits] : searches) {
        sidebar().setQuery(query);
        EXPECT_EQ(visible().size(), hits) << query;
    }
    // Filled once: the query's own placeholders stay as typed.
    EXPECT_EQ(assistantSidebarNoMatchText(AssistantLabelFilter::all(), "%1 {} %@"),
              "No sessions match “%1 {} %@”.");
}

TEST_F(SessionSidebarTest, TheNoMatchTextFollowsTheFilterAndWhetherTheQueryIsBlank) {
    struct Case {
        AssistantLabelFilter filter;
        const char* query;
        const char* text;
    };
    const Case cases[] = {
        {AssistantLabelFilter::all(), " x ", "No sessions match “ x ”."},
        {AssistantLabelFilter::all(), "", "No sessions match “”."},
        {AssistantLabelFilter::unlabeled(), " ",
         "Every session in this tab is filed under a label."},
        {AssistantLabelFilter::unlabeled(), "x", "No unlabeled sessions match “x”."},
        {AssistantLabelFilter::named("Acme"), "", "Nothing is labeled “Acme” yet."},
        {AssistantLabelFilter::named("Acme"), "x", "No sessions match “x”."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assistantSidebarNoMatchText(c.filter, c.query), c.text) << c.query;
    EXPECT_EQ(assistantSidebarSelectedText(3), "Selected: 3");
    EXPECT_EQ(assistantSidebarDeletedText(2), "Deleted: 2");
}

TEST_F(SessionSidebarTest, APlainClickOpensAndCtrlOrShiftClicksTickWithOnePulse) {
    const Uuid a = save("A", 3);
    const Uuid b = save("B", 2);
    const Uuid c = save("C", 1);
    sidebar().click(a, {});
    EXPECT_EQ(coordinator->activeSessionID.get(), a);
    EXPECT_FALSE(selection.get().isActive);

    sidebar().click(b, {.shift = false, .command = true});
    EXPECT_TRUE(selection.get().isActive);
    EXPECT_EQ(selection.get().ids, std::set<Uuid>{b});
    EXPECT_EQ(haptics.levelChanges, 1);
    // Shift is read before Ctrl: a range from the anchor.
    sidebar().click(c, {.shift = true, .command = true});
    EXPECT_EQ(selection.get().ids, (std::set<Uuid>{b, c}));
    // A second range from the same anchor replaces the first.
    sidebar().click(a, {.shift = true});
    EXPECT_EQ(selection.get().ids, (std::set<Uuid>{a, b}));
    // In select mode a plain click toggles and opens nothing.
    sidebar().click(a, {});
    EXPECT_EQ(selection.get().ids, std::set<Uuid>{b});
    EXPECT_EQ(haptics.levelChanges, 1);

    // An anchor the filter hides: Shift-click toggles.
    sidebar().endSelecting();
    sidebar().click(c, {.shift = true});
    filter.set(AssistantLabelFilter::unlabeled());
    sessions->setLabels({"Hidden"}, c);
    sidebar().click(a, {.shift = true});
    EXPECT_EQ(selection.get().ids, (std::set<Uuid>{a, c}));
    EXPECT_EQ(selection.get().anchor, a);
}

TEST_F(SessionSidebarTest, RenamingStoresOnlyTheRowStillBeingRenamed) {
    const Uuid untitled = save(nullptr, 1);
    const Uuid named = save("Quarterly review", 2);
    sidebar().startRename(untitled);
    EXPECT_EQ(sidebar().renameText(), "");
    sidebar().startRename(named);
    EXPECT_EQ(sidebar().renamingID(), named);
    EXPECT_EQ(sidebar().renameText(), "Quarterly review");
    sidebar().setRenameText("  Q4 review \n");
    // Escape, then the focus loss that follows it: nothing is stored.
    sidebar().cancelRename();
    sidebar().commitRename(named);
    EXPECT_EQ(sessions->session(named)->title, "Quarterly review");

    sidebar().startRename(named);
    sidebar().setRenameText("  Q4 review \n");
    sidebar().commitRename(untitled);
    EXPECT_EQ(sidebar().renamingID(), named);
    sidebar().commitRename(named);
    EXPECT_EQ(sessions->session(named)->title, "Q4 review");
    EXPECT_EQ(sidebar().renamingID(), std::nullopt);

    // A blank name clears the session's own title; a selecting click ends a rename unstored.
    sidebar().startRename(named);
    sidebar().setRenameText("   ");
    sidebar().commitRename(named);
    EXPECT_EQ(sessions->session(named)->title, std::nullopt);
    sidebar().startRename(untitled);
    sidebar().setRenameText("Kept?");
    sidebar().click(untitled, {.command = true});
    EXPECT_EQ(sidebar().renamingID(), std::nullopt);
    EXPECT_EQ(sessions->session(untitled)->title, std::nullopt);
}

TEST_F(SessionSidebarTest, TheFilterFallsBackWhenItsLabelIsGoneOrTheModeChanges) {
    const Uuid acme = save("A", 1, {"Acme"});
    const Uuid beta = save("B", 2, {"Beta"});
    sidebar();
    filter.set(AssistantLabelFilter::named("ACME"));
    sessions->setLabels({"Beta", "Delta"}, beta);
    // Differing only in case: kept.
    EXPECT_EQ(filter.get(), AssistantLabelFilter::named("ACME"));
    sessions->deleteLabel("Acme", AssistantMode::liveAnswers);
    EXPECT_EQ(filter.get(), AssistantLabelFilter::all());
    // A punctuation-only name is no label: it lists nothing, falls back at the next change of
    // the labels and loses no session.
    filter.set(AssistantLabelFilter::named("?!"));
    EXPECT_TRUE(visible().empty());
    sessions->setLabels({"Gamma"}, acme);
    EXPECT_EQ(filter.get(), AssistantLabelFilter::all());
    EXPECT_EQ(visible().size(), 2u);

    filter.set(AssistantLabelFilter::unlabeled());
    coordinator->mode.set(AssistantMode::meetingNotes);
    EXPECT_EQ(filter.get(), AssistantLabelFilter::all());
}

// A row's Delete takes its session at once, undoably, the coordinators told while it is still
// saved; a session still recording (on any surface, or in the sidebar's own coordinator) goes
// too, for only a screen reader's Delete is offered then.
TEST_F(SessionSidebarTest, DeletingARowTellsTheCoordinatorsFirstInEveryState) {
    const Uuid elsewhere = save("Recorded elsewhere", 3);
    const Uuid here = save("Recorded here", 2);
    const Uuid done = save("Done", 1);
    recording = {elsewhere};
    coordinator->capturingSessionIDs.set({here});
    for (const Uuid id : {elsewhere, here, done}) {
        SCOPED_TRACE(sessions->session(id)->title.value_or(""));
        told.clear();
        sidebar().setHovered(true, id);
        sidebar().deleteSession(id);
        EXPECT_EQ(told, (std::vector<std::pair<Uuid, bool>>{{id, true}}));
        EXPECT_FALSE(sessions->session(id));
        EXPECT_EQ(sidebar().hoveredID(), std::nullopt);
        ASSERT_TRUE(sessions->undoableDeletion.get());
        sidebar().undoDeletion();
        EXPECT_TRUE(sessions->session(id));
    }
}

TEST_F(SessionSidebarTest, TheFilingSuggestionFilesUnderTheMeetingFirstThenTheSeries) {
    const Uuid id = save("Sync", 1);
    CalendarEventSnapshot meeting;
    meeting.title = "Acme weekly";
    meeting.binding = CalendarBinding::matched;
    sessions->setSuggestedCalendarEvent(meeting, id);
    sessions->setGeneratedTitle("Sync", "A summary.", "Acme", id);
    const auto shown = [&] { return sessionRowContent(*sessions->session(id), "", {}).suggestion; };
    ASSERT_EQ(shown()->kind, SessionRowSuggestion::Kind::meeting);

    // Dismissing the meeting leaves the series; accepting the meeting files the session, with
    // the accepted binding, and its badge names the meeting under the session's own title.
    sidebar().dismissFilingSuggestion(id);
    EXPECT_FALSE(sessions->session(id)->suggestedCalendarEvent);
    ASSERT_EQ(shown()->kind, SessionRowSuggestion::Kind::series);
    sessions->setSuggestedCalendarEvent(meeting, id);
    sidebar().acceptFilingSuggestion(id);
    const AssistantSessionRecord filed = *sessions->session(id);
    ASSERT_TRUE(filed.calendarEvent);
    EXPECT_EQ(filed.calendarEvent->binding, CalendarBinding::manual);
    EXPECT_EQ(sessionRowContent(filed, "", {}).calendarBadge, "Acme weekly");
    EXPECT_EQ(filed.suggestedLabel, "Acme");

    sidebar().acceptFilingSuggestion(id);
    EXPECT_EQ(sessions->session(id)->labels, std::vector<std::string>{"Acme"});
    EXPECT_FALSE(shown());
    // Nothing left to accept or dismiss: nothing changes.
    sidebar().dismissFilingSuggestion(id);
    sidebar().acceptFilingSuggestion(Uuid::random());
    EXPECT_EQ(sessions->session(id)->labels, std::vector<std::string>{"Acme"});
}

TEST_F(SessionSidebarTest, AcceptingASeriesNeverAddsAFourthOrASecondCopyOfTheLabel) {
    // Proposed while unlabelled, then given three labels one by one in the label editor.
    const Uuid full = save("Full", 1);
    sessions->setGeneratedTitle("Full", "", "Acme", full);
    for (const char* label : {"A", "B", "C"})
        sessions->toggleLabel(label, full);
    ASSERT_EQ(sessions->session(full)->suggestedLabel, "Acme");
    sidebar().acceptFilingSuggestion(full);
    EXPECT_FALSE(sessions->session(full)->suggestedLabel);
    EXPECT_EQ(sessions->session(full)->labels, (std::vector<std::string>{"A", "B", "C"}));

    // Labelled by hand in another letter case after the proposal: the chip stays, and accepting
    // keeps the one label.
    const Uuid byHand = save("By hand", 2);
    sessions->setGeneratedTitle("By hand", "", "Acme", byHand);
    sessions->toggleLabel("acme", byHand);
    ASSERT_TRUE(sessionRowContent(*sessions->session(byHand), "", {}).suggestion);
    sidebar().acceptFilingSuggestion(byHand);
    EXPECT_EQ(sessions->session(byHand)->labels, std::vector<std::string>{"acme"})
        << "accepting never takes a label off";
    EXPECT_FALSE(sessionRowContent(*sessions->session(byHand), "", {}).suggestion);

    // The bulk label add of a selection clears the proposal.
    const Uuid bulk = save("Bulk", 3);
    sessions->setGeneratedTitle("Bulk", "", "Acme", bulk);
    sessions->addLabel("Other", {bulk});
    EXPECT_FALSE(sessionRowContent(*sessions->session(bulk), "", {}).suggestion);
}

TEST_F(SessionSidebarTest, BulkDeletionConfirmsKeepsRecordingSessionsAndLeavesSelectMode) {
    const Uuid live = save("Live", 3);
    const Uuid a = save("A", 2);
    const Uuid b = save("B", 1);
    recording = {live};
    sidebar().beginSelecting(std::nullopt);
    EXPECT_TRUE(selection.get().ids.empty());
    // Only a recording session ticked: labels yes, delete no, Ctrl+Delete nothing.
    sidebar().click(live, {});
    sidebar().editLabelsForSelection();
    EXPECT_EQ(labelled, std::vector<Uuid>{live});
    sidebar().commandDeletePressed();
    EXPECT_FALSE(sidebar().confirmingBulkDelete());

    sidebar().click(a, {});
    sidebar().click(b, {});
    // Shortcuts the host holds back do nothing.
    shortcuts = false;
    sidebar().commandDeletePressed();
    EXPECT_FALSE(sidebar().confirmingBulkDelete());
    sidebar().escapePressed();
    EXPECT_TRUE(sidebar().selecting());
    shortcuts = true;
    sidebar().commandDeletePressed();
    EXPECT_TRUE(sidebar().confirmingBulkDelete());
    EXPECT_EQ(sidebar().partition().kept, std::vector<Uuid>{live});

    sidebar().deleteSelected();
    EXPECT_EQ(told, (std::vector<std::pair<Uuid, bool>>{{a, true}, {b, true}}));
    EXPECT_TRUE(sessions->session(live));
    EXPECT_FALSE(sessions->session(a));
    EXPECT_FALSE(sidebar().selecting());
    EXPECT_FALSE(sidebar().confirmingBulkDelete());
    EXPECT_EQ(selection.get(), AssistantSessionSelection{});
    EXPECT_EQ(sessions->undoableDeletion.get()->records.size(), 2u);
}

TEST_F(SessionSidebarTest, TickedSessionsTheFilterHidesAreDeletedToo) {
    const Uuid shown = save("Shown", 2, {"Acme"});
    const Uuid hidden = save("Hidden", 1);
    sidebar().tickAllVisible();
    filter.set(AssistantLabelFilter::named("Acme"));
    EXPECT_EQ(visible(), std::vector<Uuid>{shown});
    sidebar().tickAllVisible();
    EXPECT_EQ(selection.get().ids, (std::set<Uuid>{shown, hidden}));
    EXPECT_EQ(selection.get().anchor, shown);
    sidebar().askToDeleteSelected();
    sidebar().deleteSelected();
    EXPECT_FALSE(sessions->session(hidden));
    EXPECT_FALSE(sessions->session(shown));
}

TEST_F(SessionSidebarTest, TheConfirmationClosesWhenTheTicksEmptyAndEscapeLeavesSelectMode) {
    const Uuid a = save("A", 2);
    const Uuid b = save("B", 1);
    sidebar().click(a, {.command = true});
    sidebar().askToDeleteSelected();
    ASSERT_TRUE(sidebar().confirmingBulkDelete());
    sidebar().click(a, {});
    EXPECT_FALSE(sidebar().confirmingBulkDelete());
    EXPECT_TRUE(sidebar().selecting());

    // Deleted elsewhere: pruned from the ticks, the anchor cleared, the confirmation closed.
    sidebar().click(b, {});
    sidebar().askToDeleteSelected();
    sessions->deleteSession(b);
    EXPECT_TRUE(selection.get().ids.empty());
    EXPECT_EQ(selection.get().anchor, std::nullopt);
    EXPECT_FALSE(sidebar().confirmingBulkDelete());
    EXPECT_TRUE(sidebar().selecting());
    sidebar().escapePressed();
    EXPECT_FALSE(sidebar().selecting());
}

TEST_F(SessionSidebarTest, TwoDeletionsWithinTheWindowUndoOnlyTheSecond) {
    const Uuid first = save("First", 2);
    const Uuid second = save("Second", 1);
    sidebar().deleteSession(first);
    mainQueue.advanceBy(3s);
    sidebar().deleteSession(second);
    EXPECT_EQ(sessions->undoableDeletion.get()->records.size(), 1u);
    sidebar().undoDeletion();
    EXPECT_TRUE(sessions->session(second));
    EXPECT_FALSE(sessions->session(first));
    sidebar().deleteSession(second);
    mainQueue.advanceBy(AssistantSessionStore::kUndoWindow);
    EXPECT_FALSE(sessions->undoableDeletion.get());
}

TEST_F(SessionSidebarTest, NewSessionNeedsSomethingToSaveAndNeverRunsInSelectMode) {
    sidebar();
    EXPECT_FALSE(made->canStartNewSession());
    showSpoken(*coordinator, "Hello there");
    EXPECT_TRUE(made->canStartNewSession());
    made->beginSelecting(std::nullopt);
    EXPECT_FALSE(made->canStartNewSession());
}

}  // namespace
}  // namespace korvane
