#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using CalendarPersonRSVP = CalendarPerson::RSVP;
using enum AssistantNotesFormat;

const AssistantWorkspace kMeeting = AssistantWorkspace::shown(AssistantMode::meetingNotes);

CalendarPerson attendee(std::optional<std::string> name,
                        CalendarPersonRSVP rsvp = CalendarPersonRSVP::accepted) {
    return CalendarPerson{.rsvp = rsvp, .name = std::move(name)};
}

class MeetingSetupTest : public testing::AssistantCoordinatorFixture {
protected:
    MeetingSetupTest() : meetings(make(Kind::meetings)) {}

    // Gives the shown meeting a line and saves it; the session's id.
    Uuid saveShownMeeting() {
        AssistantConversation shown = meetings->currentConversation();
        shown.utterances.push_back(AssistantUtterance::spoken(AssistantUtteranceSpeaker::them,
                                                              "Shall we start?", mainQueue.now()));
        meetings->showConversation(shown);
        meetings->saveConversation(kMeeting);
        return *meetings->activeSessionID.get();
    }
    std::optional<AssistantSessionRecord> saved(Uuid id) const { return sessions->session(id); }

    CalendarEvent weekly() const {
        const WallTime start = mainQueue.now() + 10min;
        return CalendarEvent{
            .seriesID = "series-1",
            .occurrenceID = "occurrence-7",
            .start = start,
            .end = start + 30min,
            .isAllDay = false,
            .status = CalendarEvent::Status::confirmed,
            .attendees = std::vector{attendee("Zoe"), attendee(" Ann "),
                                     attendee(std::nullopt, CalendarPersonRSVP::pending),
                                     attendee("Dan", CalendarPersonRSVP::declined)},
            .title = "Weekly sync",
            .isRecurring = true,
            .organizer = attendee("Zoe"),
            .conferenceURL = "https://meet.example/abc",
            .calendarTitle = "Work",
        };
    }

    std::unique_ptr<AssistantCoordinator> meetings;
};

TEST_F(MeetingSetupTest, AnUnchangingEditOfASetupChangesAndWritesNothing) {
    const Uuid id = saveShownMeeting();
    meetings->setNotesFormat(lecture);
    // Someone else changes the stored setup; a no-op edit must not write over it.
    AssistantMeetingSetup elsewhere;
    elsewhere.notesFormat = interview;
    sessions->setMeetingSetup(elsewhere, id);
    int announced = 0;
    const auto subscription = meetings->meetingSetup.subscribe([&](const auto&) { ++announced; });
    const auto revision = sessions->revision();

    meetings->setNotesFormat(lecture);
    meetings->updateMeetingSetup([](AssistantMeetingSetup&) {});
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(sessions->revision(), revision);
    EXPECT_EQ(saved(id)->meetingSetup->notesFormat, interview);
}

TEST_F(MeetingSetupTest, TheFirstEditFreezesAWholeSetupEvenWhenItEqualsTheDefaults) {
    settings.assistantNotesFormat.set(meeting);
    settings.assistantMeetingRole.set("Host");
    settings.assistantMeetingAttendees.set("Ann, Bob");
    const Uuid id = saveShownMeeting();
    meetings->resetMeetingSetup();  // the first save stored the defaults; start from none
    ASSERT_TRUE(meetings->isMeetingSetupEmpty());
    ASSERT_FALSE(saved(id)->meetingSetup.has_value());

    meetings->setNotesFormat(meeting);
    const AssistantMeetingSetup expected = defaultMeetingSetup(settings);
    EXPECT_EQ(meetings->meetingSetup.get(), expected);
    EXPECT_EQ(meetings->conversation(kMeeting).meetingSetup, expected);
    EXPECT_EQ(saved(id)->meetingSetup, expected);

    // Later changes of the settings no longer reach the frozen setup.
    settings.assistantMeetingRole.set("Guest");
    EXPECT_EQ(meetings->meetingSetup.get()->role, "Host");
}

TEST_F(MeetingSetupTest, FieldEditsReachTheConversationAndItsSession) {
    const Uuid id = saveShownMeeting();
    meetings->setMeetingOutput(AssistantMeetingOutput::minutes);
    meetings->setGuests({"Ann", "Bob"});
    meetings->updateMeetingSetup([](AssistantMeetingSetup& setup) { setup.role = "Chair"; });
    const AssistantMeetingSetup now = *meetings->meetingSetup.get();
    EXPECT_EQ(now.output, AssistantMeetingOutput::minutes);
    EXPECT_EQ(now.guests, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(now.role, "Chair");
    EXPECT_EQ(saved(id)->meetingSetup, now);

    meetings->resetMeetingSetup();
    EXPECT_TRUE(meetings->isMeetingSetupEmpty());
    EXPECT_FALSE(saved(id)->meetingSetup.has_value());
}

TEST_F(MeetingSetupTest, AttachingTakesASnapshotAndTheGuestsAndFilesTheSession) {
    const Uuid id = saveShownMeeting();
    AssistantConversation withRemoved = meetings->currentConversation();
    withRemoved.calendarAttendeesRemoved = {"Zoe"};
    meetings->store(withRemoved, kMeeting);

    const CalendarEvent event = weekly();
    meetings->attachCalendarEvent(event, CalendarBinding::started);

    const CalendarEventSnapshot expected{
        .seriesID = "series-1",
        .occurrenceID = "occurrence-7",
        .occurrenceStart = event.start,
        .title = "Weekly sync",
        .start = event.start,
        .end = event.end,
        .isRecurring = true,
        .organizer = event.organizer,
        .attendees = *event.attendees,
        .conferenceURL = "https://meet.example/abc",
        .calendarTitle = "Work",
        .binding = CalendarBinding::started,
        .capturedAt = mainQueue.now(),
    };
    EXPECT_EQ(meetings->calendarEvent.get(), expected);
    EXPECT_TRUE(meetings->currentConversation().calendarAttendeesRemoved.empty());
    const AssistantMeetingSetup setup = *meetings->meetingSetup.get();
    EXPECT_EQ(setup.guests, (std::vector<std::string>{"Zoe", "Ann"}));
    EXPECT_TRUE(setup.guestsFromCalendar);
    EXPECT_TRUE(setup.guestsArePartial) << "one invitee has no name";
    EXPECT_EQ(setup.guestsInvited, 3);
    const auto record = saved(id);
    EXPECT_EQ(record->calendarEvent, expected);
    EXPECT_EQ(record->meetingSetup, setup);
}

TEST_F(MeetingSetupTest, AnEventWithoutAttendeesIsSnapshottedWithAnEmptyList) {
    CalendarEvent event = weekly();
    event.attendees.reset();
    meetings->setGuests({"Typed"});
    meetings->attachCalendarEvent(event, CalendarBinding::manual);
    ASSERT_TRUE(meetings->calendarEvent.get().has_value());
    EXPECT_TRUE(meetings->calendarEvent.get()->attendees.empty());
    EXPECT_EQ(meetings->calendarEvent.get()->binding, CalendarBinding::manual);
    EXPECT_EQ(meetings->meetingSetup.get()->guests, std::vector<std::string>{"Typed"});
}

TEST_F(MeetingSetupTest, AllDeclinedKeepsTypedGuestsUntilAReloadEmptiesThem) {
    meetings->setGuests({"Typed"});
    const AssistantMeetingSetup before = *meetings->meetingSetup.get();
    CalendarEvent event = weekly();
    event.attendees = std::vector{attendee("Dan", CalendarPersonRSVP::declined)};
    meetings->attachCalendarEvent(event, CalendarBinding::matched);
    EXPECT_EQ(meetings->meetingSetup.get(), before);

    AssistantConversation withRemoved = meetings->currentConversation();
    withRemoved.calendarAttendeesRemoved = {"Typed"};
    meetings->store(withRemoved, kMeeting);
    meetings->reloadCalendarAttendees();
    const AssistantMeetingSetup reloaded = *meetings->meetingSetup.get();
    EXPECT_TRUE(reloaded.guests.empty());
    EXPECT_FALSE(reloaded.guestsFromCalendar);
    EXPECT_EQ(reloaded.guestsInvited, 0);
    EXPECT_TRUE(meetings->currentConversation().calendarAttendeesRemoved.empty());
}

TEST_F(MeetingSetupTest, DetachingKeepsTheNamesButNotTheirCalendarMarks) {
    const Uuid id = saveShownMeeting();
    meetings->attachCalendarEvent(weekly(), CalendarBinding::manual);
    meetings->detachCalendarEvent();
    EXPECT_FALSE(meetings->calendarEvent.get().has_value());
    const AssistantMeetingSetup setup = *meetings->meetingSetup.get();
    EXPECT_EQ(setup.guests, (std::vector<std::string>{"Zoe", "Ann"}));
    EXPECT_FALSE(setup.guestsFromCalendar);
    EXPECT_FALSE(setup.guestsArePartial);
    EXPECT_EQ(setup.guestsInvited, 0);
    EXPECT_FALSE(saved(id)->calendarEvent.has_value());

    const auto revision = sessions->revision();
    meetings->reloadCalendarAttendees();
    EXPECT_EQ(sessions->revision(), revision) << "nothing attached, nothing to reload";
}

TEST_F(MeetingSetupTest, SavingAsDefaultLeavesDetectionAndCalendarFactsOut) {
    meetings->attachCalendarEvent(weekly(), CalendarBinding::started);
    meetings->updateMeetingSetup([](AssistantMeetingSetup& setup) {
        setup.detectedFormat = lecture;
        setup.notesFormat = interview;
        setup.background = "Quarterly plans";
    });
    const std::optional<AssistantMeetingSetup> shown = meetings->meetingSetup.get();
    meetings->saveMeetingSetupAsDefault();

    EXPECT_EQ(meetings->meetingSetup.get(), shown) << "the conversation keeps its own";
    EXPECT_EQ(settings.assistantNotesFormat.get(), interview);
    EXPECT_EQ(settings.assistantMeetingAttendees.get(), "Zoe, Ann");
    EXPECT_EQ(settings.assistantMeetingContext.get(), "Quarterly plans");
    const AssistantMeetingSetup defaults = defaultMeetingSetup(settings);
    EXPECT_FALSE(defaults.detectedFormat.has_value());
    EXPECT_FALSE(defaults.guestsFromCalendar);
    EXPECT_FALSE(defaults.guestsArePartial);
    EXPECT_EQ(defaults.guestsInvited, 0);
}

TEST_F(MeetingSetupTest, StartingAMeetingStartsOverWhenTheShownOneHasContent) {
    const Uuid oldID = saveShownMeeting();
    const Uuid oldToken = meetings->currentConversation().token;
    meetings->startMeeting(weekly());

    EXPECT_NE(meetings->currentConversation().token, oldToken);
    EXPECT_TRUE(meetings->utterances.get().empty());
    ASSERT_TRUE(meetings->calendarEvent.get().has_value());
    EXPECT_EQ(meetings->calendarEvent.get()->binding, CalendarBinding::started);
    EXPECT_FALSE(saved(oldID)->calendarEvent.has_value()) << "the old session is not filed";

    // An empty conversation is filed as it is.
    const Uuid token = meetings->currentConversation().token;
    meetings->startMeeting(weekly(), CalendarBinding::manual);
    EXPECT_EQ(meetings->currentConversation().token, token);
    EXPECT_EQ(meetings->calendarEvent.get()->binding, CalendarBinding::manual);
}

TEST_F(MeetingSetupTest, StartingCaptureWithoutAnEventNeverReusesAnEarlierMeeting) {
    meetings->attachCalendarEvent(weekly(), CalendarBinding::started);
    const Uuid filed = meetings->currentConversation().token;
    meetings->startMeetingCapture();
    EXPECT_NE(meetings->currentConversation().token, filed);
    EXPECT_FALSE(meetings->calendarEvent.get().has_value());

    // A fresh conversation is used as it is.
    const Uuid fresh = meetings->currentConversation().token;
    meetings->startMeetingCapture();
    EXPECT_EQ(meetings->currentConversation().token, fresh);
}

TEST_F(MeetingSetupTest, StartingCaptureWhileTheMeetingCapturesDoesNothing) {
    saveShownMeeting();
    meetings->captureModes.set({AssistantMode::meetingNotes});
    const AssistantConversation before = meetings->currentConversation();
    meetings->startMeetingCapture();
    EXPECT_EQ(meetings->currentConversation().token, before.token);
    EXPECT_EQ(meetings->utterances.get(), before.utterances);
}

}  // namespace
}  // namespace korvane
