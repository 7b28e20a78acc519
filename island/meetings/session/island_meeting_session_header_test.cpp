// The session header over a real meetings coordinator and session store: which title it shows
// and when it may be renamed, the rename's states and what each stores, the time line, the guest
// and label counts, the recordings stepper and the label button.

#include "island/meetings/session/island_meeting_session_header.h"

#include <gtest/gtest.h>

#include <chrono>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/icu_defaults.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Header = IslandMeetingSessionHeader;

class IslandMeetingSessionHeaderTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingSessionHeaderTest() : meetings(make(AssistantCoordinatorKind::meetings)) {
        meetings->switchMode(AssistantMode::meetingNotes);
    }

    std::unique_ptr<Header> header(std::optional<IslandMeetingRecordings> recordings = {}) {
        return std::make_unique<Header>(IslandMeetingSessionHeaderInputs{
            .coordinator = *meetings,
            .sessions = *sessions,
            .settings = settings,
            .mainQueue = mainQueue,
            .labelPickerTarget = labelPickerTarget,
            .recordings = std::move(recordings),
        });
    }

    // A stored meeting session of `length` that starts now, opened in the coordinator.
    AssistantSessionRecord openStored(std::optional<std::string> title,
                                      std::optional<std::string> generatedTitle = std::nullopt,
                                      std::chrono::seconds length = 30min) {
        AssistantSessionRecord stored{.id = Uuid::random(),
                                      .startedAt = mainQueue.now(),
                                      .endedAt = mainQueue.now() + length};
        stored.mode = AssistantMode::meetingNotes;
        stored.title = std::move(title);
        stored.generatedTitle = std::move(generatedTitle);
        stored.lines.push_back(
            {AssistantSessionLine::Kind::them, "Hello", stored.startedAt, std::nullopt});
        EXPECT_TRUE(sessions->upsert(stored));
        meetings->openSession(stored);
        return stored;
    }
    std::optional<std::string> storedTitle(Uuid id) const { return sessions->session(id)->title; }

    CalendarEventSnapshot event(WallTime start) const {
        return CalendarEventSnapshot{.seriesID = "series-1",
                                     .occurrenceStart = start,
                                     .title = "Design review",
                                     .start = start,
                                     .end = start + 30min};
    }

    testing::ScopedIcuDefaults icu{"en_US", "UTC"};
    std::unique_ptr<AssistantCoordinator> meetings;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
};

TEST_F(IslandMeetingSessionHeaderTest, AStoredSessionShowsItsTrimmedTitleAndRenames) {
    openStored("  Quarterly planning  ");
    const auto shown = header();
    const Header::View& view = shown->view.get();
    EXPECT_EQ(view.title, "Quarterly planning");
    EXPECT_FALSE(view.untitled);
    EXPECT_TRUE(view.canRename);
    EXPECT_EQ(view.titleTooltip, "Rename");
}

TEST_F(IslandMeetingSessionHeaderTest, TheFallbackTitleOpensAnEmptyFieldFocusedOnTheNextTurn) {
    openStored(std::nullopt);
    const auto shown = header();
    EXPECT_EQ(shown->view.get().title, "Untitled meeting");
    EXPECT_TRUE(shown->view.get().untitled);

    shown->name.set("left over");
    shown->beginRename();
    EXPECT_TRUE(shown->renaming.get());
    EXPECT_EQ(shown->name.get(), "");
    EXPECT_FALSE(shown->nameFocused.get()) << "the field takes the focus once it exists";
    mainQueue.runPending();
    EXPECT_TRUE(shown->nameFocused.get());
}

TEST_F(IslandMeetingSessionHeaderTest, ReturnStoresThePrefilledNameAsTheSessionsOwnTitle) {
    const Uuid id = openStored(std::nullopt, "Weekly sync with Acme").id;
    const auto shown = header();
    shown->beginRename();
    EXPECT_EQ(shown->name.get(), "Weekly sync with Acme");
    shown->commitRename();
    EXPECT_FALSE(shown->renaming.get());
    EXPECT_EQ(storedTitle(id), "Weekly sync with Acme");
}

TEST_F(IslandMeetingSessionHeaderTest, EachWayOutOfTheFieldStoresWhatItShould) {
    struct Case {
        const char* name;
        std::string typed;
        bool escape;
        bool switchSession;
        std::optional<std::string> stored;
        std::string shownTitle;
    };
    const Case cases[] = {
        {"Return", "  Retro  ", false, false, "Retro", "Retro"},
        {"blanks clear the title", " \n ", false, false, std::nullopt, "Old generated"},
        {"Escape keeps the title", "Typed", true, false, "Own", "Own"},
        {"a switch keeps the title", "Typed", false, true, "Own", "Own"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const Uuid id = openStored("Own", "Old generated").id;
        const auto shown = header();
        shown->beginRename();
        shown->name.set(item.typed);
        if (item.escape)
            shown->cancelRename();
        if (item.switchSession) {
            const Uuid other = openStored("Other").id;
            EXPECT_FALSE(shown->renaming.get());
            meetings->openSession(*sessions->session(id));
            (void)other;
        }
        // Return, or the focus leaving the field: after Escape or a switch nothing is left.
        shown->commitRename();
        shown->commitRename();
        EXPECT_EQ(storedTitle(id), item.stored);
        EXPECT_EQ(shown->view.get().title, item.shownTitle);
    }
}

TEST_F(IslandMeetingSessionHeaderTest, ACaptureWithoutARecordIsNamedByItsEventAndCannotRename) {
    const auto shown = header();
    EXPECT_EQ(shown->view.get().title, "Untitled meeting");
    EXPECT_TRUE(shown->view.get().untitled);
    EXPECT_FALSE(shown->view.get().canRename);
    EXPECT_EQ(shown->view.get().timeText, std::nullopt) << "no record and no lines: no start";

    meetings->calendarEvent.set(event(mainQueue.now() + 9h));
    const Header::View& view = shown->view.get();
    EXPECT_EQ(view.title, "Design review");
    EXPECT_FALSE(view.untitled);
    EXPECT_FALSE(view.canRename);
    EXPECT_EQ(view.titleTooltip, "Design review");
    shown->beginRename();
    EXPECT_FALSE(shown->renaming.get());
}

TEST_F(IslandMeetingSessionHeaderTest, TheTimeLineNamesTheDayOnlyWhenItIsNotToday) {
    // The fixture's queue starts at noon of 1 June 2026.
    const auto shown = header();
    const WallTime nine = mainQueue.now() - 3h;
    meetings->calendarEvent.set(event(nine));
    EXPECT_EQ(shown->view.get().timeText, "9:00\u202FAM \u2013 9:30\u202FAM");
    meetings->calendarEvent.set(event(nine - 24h));
    EXPECT_EQ(shown->view.get().timeText, "May 31, 2026 \u00B7 9:00\u202FAM \u2013 9:30\u202FAM");
}

TEST_F(IslandMeetingSessionHeaderTest, AStoredSessionAddsItsDurationFromAMinuteOn) {
    struct Case {
        std::chrono::seconds length;
        const char* text;
    };
    const Case cases[] = {{45s, "12:00\u202FPM"}, {90s, "12:00\u202FPM \u00B7 2 min"}};
    for (const Case& item : cases) {
        openStored("Standup", std::nullopt, item.length);
        EXPECT_EQ(header()->view.get().timeText, item.text) << item.length.count();
    }
    // A capture that the store does not hold counts from its first line to its last.
    meetings->newConversation();
    AssistantConversation shown = meetings->currentConversation();
    shown.sessionID.reset();
    for (const auto at : {0min, 5min})
        shown.utterances.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                              "Line", mainQueue.now() + at));
    meetings->showConversation(shown);
    EXPECT_EQ(header()->view.get().timeText, "12:00\u202FPM \u00B7 5 min");
}

TEST_F(IslandMeetingSessionHeaderTest, ASessionOfAnotherDayTellsItsDateWithTheTime) {
    openStored("Retro", std::nullopt, 45min);
    const auto shown = header();
    mainQueue.advanceBy(24h);
    shown->redraw();  // nothing it observes changed: the day did
    EXPECT_EQ(shown->view.get().timeText, "Jun 1, 2026, 12:00\u202FPM \u00B7 45 min");
}

TEST_F(IslandMeetingSessionHeaderTest, TheIconFollowsWhetherTheCoordinatorCaptures) {
    const auto shown = header();
    EXPECT_FALSE(shown->view.get().capturing);
    meetings->captureModes.set({AssistantMode::meetingNotes});
    EXPECT_TRUE(shown->view.get().capturing);
    meetings->captureModes.set({});
    EXPECT_FALSE(shown->view.get().capturing);
}

TEST_F(IslandMeetingSessionHeaderTest, GuestsComeFromTheSessionsSetupElseTheDefaults) {
    const auto shown = header();
    EXPECT_EQ(shown->view.get().guestCount, 0);
    settings.assistantMeetingAttendees.set("Ann, Bob");
    EXPECT_EQ(shown->view.get().guestCount, 2) << "no setup of its own: the defaults count";
    meetings->setGuests({"Ann", "Bob", "Cleo"});
    EXPECT_EQ(shown->view.get().guestCount, 3);
    EXPECT_EQ(shown->view.get().guestsAccessibilityText, "Guests: 3");
}

TEST_F(IslandMeetingSessionHeaderTest, TwoLabelsShowAsChipsAndTheRestAsACount) {
    const auto shown = header();
    setLabelColor(settings, "Acme", AssistantMode::meetingNotes, -1);
    setLabelColor(settings, "Q3", AssistantMode::meetingNotes, 9);
    meetings->sessionLabels.set({"Acme", "Q3"});
    EXPECT_EQ(shown->view.get().labelChips,
              (std::vector<Header::LabelChip>{{"Acme", 7}, {"Q3", 1}}));
    EXPECT_EQ(shown->view.get().moreLabelsText, "");
    meetings->sessionLabels.set({"Acme", "Q3", "Hiring"});
    EXPECT_EQ(shown->view.get().labelChips.size(), 2u);
    EXPECT_EQ(shown->view.get().moreLabelsText, "+1");
}

TEST_F(IslandMeetingSessionHeaderTest, TheStepperNeverLeavesTheRecordings) {
    std::vector<int> selected;
    const auto select = [&](int index) { selected.push_back(index); };
    EXPECT_EQ(header()->view.get().stepper, std::nullopt);

    const auto first = header(IslandMeetingRecordings{0, 3, select});
    EXPECT_EQ(first->view.get().stepper,
              (Header::Stepper{.countText = "1/3", .canGoBack = false, .canGoForward = true}));
    first->showPreviousRecording();
    first->showNextRecording();
    const auto last = header(IslandMeetingRecordings{2, 3, select});
    EXPECT_EQ(last->view.get().stepper,
              (Header::Stepper{.countText = "3/3", .canGoBack = true, .canGoForward = false}));
    last->showNextRecording();
    last->showPreviousRecording();
    EXPECT_EQ(selected, (std::vector<int>{1, 1}));
}

TEST_F(IslandMeetingSessionHeaderTest, TheLabelButtonNeedsHistoryOrASession) {
    settings.assistantSessionHistoryEnabled.set(false);
    const auto shown = header();
    EXPECT_FALSE(shown->view.get().canLabel);
    shown->openLabelPicker();
    EXPECT_EQ(labelPickerTarget.get(), std::nullopt);

    settings.assistantSessionHistoryEnabled.set(true);
    EXPECT_TRUE(shown->view.get().canLabel) << "history on: enabled without a session";
    shown->openLabelPicker();
    EXPECT_EQ(labelPickerTarget.get(), AssistantLabelTarget::liveConversation());
}

TEST_F(IslandMeetingSessionHeaderTest, AFocusRequestAfterTheHeaderIsGoneDoesNothing) {
    openStored("Own");
    header()->beginRename();  // the header goes before its posted focus request runs
    mainQueue.runPending();
}

}  // namespace
}  // namespace korvane
