#include "assistant/services/assistant_series_digest.h"

#include <gtest/gtest.h>

#include "assistant/testing/session_store_fixture.h"

namespace korvane {
namespace {

namespace Digest = AssistantSeriesDigest;
using Items = std::vector<std::string>;

struct NotesCase {
    const char* name;
    const char* notes;
    std::optional<Items> items;
};

TEST(SeriesDigestActionItems, ReadsTheSectionsThatNameWhatIsOwed) {
    const NotesCase cases[] = {
        {"an owner in bold, and a bullet that says nothing is open",
         "### Summary\n- We met.\n\n### Action items\n- **Dana**: send the budget\n- None\n",
         Items{"**Dana**: send the budget"}},
        {"two hashes, bold and a colon around the heading",
         "## **Next Steps:**\n- Book the room\n* Ask legal", Items{"Book the room", "Ask legal"}},
        {"a count after the heading's words is another heading",
         "### Action items (3)\n- Book the room", std::nullopt},
        {"a section that owes nothing is read", "### Action items\n- None.", Items{}},
        {"nothing-open bullets in any case and marks",
         "### Follow-ups\n- _N/A_\n- **none**\n- -\n-   \n- Real one", Items{"Real one"}},
        {"numbered lines and other bullet characters are not items",
         "### Commitments\n1. First\n+ Second\n• Third\n-Fourth\n- Fifth", Items{"Fifth"}},
        {"paragraphs and blank lines stay in the section; another heading ends it",
         "# Follow up\nOwners agreed.\n\n  \t- indented item \t\n### Decisions\n- Not an item\n"
         "#### follow ups\n- Later item",
         Items{"indented item", "Later item"}},
        {"bullets outside a section", "- Loose item\n### Next steps", Items{}},
        {"no recognised heading", "### Summary\n- We met.", std::nullopt},
        {"empty notes", "", std::nullopt},
        {"a heading of hashes alone ends a section", "### Action items\n- One\n###\n- Two",
         Items{"One"}},
    };
    for (const NotesCase& c : cases)
        EXPECT_EQ(Digest::actionItems(c.notes), c.items) << c.name;
}

// Sessions of one series, saved in the archive and read back by the session store.
class SeriesDigestTest : public testing::SessionStoreFixture {
protected:
    static AssistantSessionRecord meeting(const char* started, const char* title,
                                          std::vector<AssistantSessionAnswer> answers) {
        AssistantSessionRecord session = record(started, 3, 0);
        session.mode = AssistantMode::meetingNotes;
        session.generatedTitle = title;
        session.answers = std::move(answers);
        return session;
    }
    static AssistantSessionAnswer answer(std::string text,
                                         std::optional<AssistantMeetingOutput> output) {
        return {.text = std::move(text), .model = "m", .meetingOutput = output};
    }

    std::vector<AssistantSessionRecord> savedAndReadBack(
        const std::vector<AssistantSessionRecord>& sessions) {
        writeArchive(sessions);
        auto store = open();
        return store->sessions.get();
    }
};

constexpr auto kNotes = AssistantMeetingOutput::notes;
constexpr auto kMinutes = AssistantMeetingOutput::minutes;

TEST_F(SeriesDigestTest, GathersTheItemsOfEachSessionsLastNotesNewestFirst) {
    const auto week1 = meeting("2026-05-04T09:00:00Z", "Sync 1",
                               {answer("### Action items\n- Draft the plan", kNotes)});
    // The last notes answer counts, even with minutes written after it.
    const auto week2 = meeting("2026-05-11T09:00:00Z", "Sync 2",
                               {answer("### Action items\n- Old item", kNotes),
                                answer("### Action items\n- Send the budget\n- Hire", kNotes),
                                answer("### Action items\n- From the minutes", kMinutes)});
    // Nothing open: read, no entry.
    const auto week3 =
        meeting("2026-05-18T09:00:00Z", "Sync 3", {answer("### Next steps\n- None.", kNotes)});
    // Its last notes have no such heading; the older notes are not looked at.
    const auto week4 =
        meeting("2026-05-25T09:00:00Z", "Sync 4",
                {answer("### Action items\n- Stale", kNotes), answer("Short notes.", kNotes)});
    // Without notes answers, the last answer of any kind is read.
    const auto week5 = meeting("2026-06-01T09:00:00Z", "",
                               {answer("### Action items\n- Stale", std::nullopt),
                                answer("### Action items\n- Ask legal", std::nullopt)});
    const auto unanswered = meeting("2026-06-08T09:00:00Z", "Sync 6", {});

    const auto sessions = savedAndReadBack({week3, week1, unanswered, week5, week2, week4});
    const Digest::Result digest = Digest::entries(sessions);

    const Digest::Result expected{
        .entries = {{week5.id, "Untitled meeting", week5.startedAt, {"Ask legal"}},
                    {week2.id, "Sync 2", week2.startedAt, {"Send the budget", "Hire"}},
                    {week1.id, "Sync 1", week1.startedAt, {"Draft the plan"}}},
        .readSessionCount = 4,
        .givenSessionCount = 6,
    };
    EXPECT_EQ(digest, expected);
}

TEST_F(SeriesDigestTest, TheTitleIsTheSessionsDisplayTitle) {
    auto named =
        meeting("2026-05-04T09:00:00Z", "Generated", {answer("## Action Items:\n- Plan", kNotes)});
    named.title = "  Weekly review ";
    auto fromCalendar = meeting("2026-05-05T09:00:00Z", "", {answer("# Next steps\n- Go", kNotes)});
    fromCalendar.generatedTitle.reset();
    fromCalendar.calendarEvent = CalendarEventSnapshot{.title = "Budget round"};

    const auto digest = Digest::entries(savedAndReadBack({named, fromCalendar}));
    ASSERT_EQ(digest.entries.size(), 2u);
    EXPECT_EQ(digest.entries[0].title, "Budget round");
    EXPECT_EQ(digest.entries[1].title, "Weekly review");
}

TEST(SeriesDigestEntries, NoSessionsGiveAnEmptyDigest) {
    EXPECT_EQ(Digest::entries({}), Digest::Result{});
}

}  // namespace
}  // namespace korvane
