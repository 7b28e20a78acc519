// The day's rows of the Meetings page: statuses, matching by the same
// occurrence, attachable recordings, unscheduled rows, the capture's row,
// ordering, ids and the row chosen to show. Days are counted in New York's time
// zone; the day is 10 March 2026.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <locale>

#include "core/testing/icu_defaults.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {
namespace {

using namespace std::chrono;
using Row = IslandMeetingRow;
using Agenda = IslandMeetingAgenda;

// Hour and minute of 10 March 2026 in New York (EDT, UTC-4).
WallTime rowsAt(int hour, int minute = 0, int second = 0) {
    return sys_days(2026y / March / 10) + hours(hour + 4) + minutes(minute) + seconds(second);
}

CalendarEvent rowsMeeting(std::string series, WallTime start, minutes length = 30min,
                          std::string title = "Meeting") {
    CalendarEvent event;
    event.seriesID = std::move(series);
    event.start = start;
    event.end = start + length;
    event.title = std::move(title);
    return event;
}

struct RowsSessionSpec {
    Uuid id = Uuid::random();
    WallTime startedAt;
    WallTime endedAt;
    std::optional<std::string> series{};
    std::optional<WallTime> occurrenceStart{};
    std::string title = "Recording";
};

class IslandMeetingAgendaRowsTest : public ::testing::Test {
protected:
    Uuid add(RowsSessionSpec spec) {
        specs.push_back(std::move(spec));
        return specs.back().id;
    }
    Uuid addFiled(WallTime start, const CalendarEvent& under, duration<double> offset = 0s) {
        return add({.startedAt = start,
                    .endedAt = start + 20min,
                    .series = under.seriesID,
                    .occurrenceStart = under.start + duration_cast<WallTime::duration>(offset)});
    }
    Uuid addUnfiled(WallTime start, WallTime end) {
        return add({.startedAt = start, .endedAt = end});
    }
    std::vector<Row> build(const std::vector<CalendarEvent>& events,
                           const std::optional<Agenda::Capture>& capture = std::nullopt,
                           WallTime day = rowsAt(12)) {
        std::vector<Agenda::SavedSession> sessions;
        for (const RowsSessionSpec& spec : specs) {
            Agenda::SavedSession& session = sessions.emplace_back(Agenda::SavedSession{
                spec.id, spec.startedAt, spec.endedAt, std::nullopt, spec.title, spec.endedAt});
            if (spec.series)
                session.filedUnder = Agenda::Occurrence{*spec.series, *spec.occurrenceStart};
        }
        return Agenda::rows(day, events, sessions, capture, now, calendar);
    }
    const Row* find(const std::vector<Row>& rows, const std::string& id) {
        for (const Row& row : rows) {
            if (row.id == id)
                return &row;
        }
        return nullptr;
    }

    MeetingDayCalendar calendar{"America/New_York"};
    WallTime now = rowsAt(12);
    std::vector<RowsSessionSpec> specs;
};

TEST_F(IslandMeetingAgendaRowsTest, GivesEachMeetingItsStatusByTheFirstRuleThatApplies) {
    const CalendarEvent ended = rowsMeeting("ended", rowsAt(9));
    const CalendarEvent endsNow = rowsMeeting("ends-now", rowsAt(11, 30));
    const CalendarEvent startsNow = rowsMeeting("starts-now", rowsAt(12));
    const CalendarEvent coming = rowsMeeting("coming", rowsAt(15));
    const CalendarEvent recorded = rowsMeeting("recorded", rowsAt(8));
    const Uuid older = addFiled(rowsAt(8), recorded);
    const Uuid newer = addFiled(rowsAt(8, 5), recorded, 59s);
    const Uuid farOff = addFiled(rowsAt(8, 2), recorded, 60s);  // not the same occurrence

    const auto rows = build({coming, ended, endsNow, startsNow, recorded});
    ASSERT_EQ(rows.size(), 6u);
    const auto statusOf = [&](const CalendarEvent& event) {
        const Row* row = find(rows, "event:" + calendarEventID(event));
        return row ? row->status : Row::Status{Row::Now{}};
    };
    EXPECT_EQ(statusOf(ended), Row::Status{Row::Missed{}});
    EXPECT_EQ(statusOf(endsNow), Row::Status{Row::Missed{}}) << "an end equal to now has ended";
    EXPECT_EQ(statusOf(startsNow), Row::Status{Row::Now{}});
    EXPECT_EQ(statusOf(coming), Row::Status{Row::Upcoming{}});
    EXPECT_EQ(statusOf(recorded), (Row::Status{Row::Recorded{{newer, older}}}))
        << "newest start first, 59 s off still the same occurrence";
    const Row* own = find(rows, "session:" + farOff.toString());
    ASSERT_NE(own, nullptr) << "60 s off is another occurrence: the session has its own row";
    EXPECT_EQ(own->source, Row::Source{Row::Unscheduled{farOff}});
    EXPECT_EQ(own->status, Row::Status{Row::Recorded{{farOff}}});
}

TEST_F(IslandMeetingAgendaRowsTest, OffersTheUnfiledSessionsAroundAMissedMeeting) {
    const CalendarEvent missed = rowsMeeting("missed", rowsAt(9));  // 9:00 to 9:30
    const CalendarEvent other = rowsMeeting("other", rowsAt(7));
    addUnfiled(rowsAt(7), rowsAt(8, 30));                            // ended exactly 1800 s before
    const Uuid justAfter = addUnfiled(rowsAt(7), rowsAt(8, 30, 1));  // a moment later
    const Uuid inside = addUnfiled(rowsAt(9, 5), rowsAt(9, 20));
    addUnfiled(rowsAt(10), rowsAt(10, 10));  // starts exactly 1800 s after
    const Uuid justBefore = addUnfiled(rowsAt(9, 59, 59), rowsAt(10, 30));
    addFiled(rowsAt(9, 10), other);  // filed elsewhere: never attachable

    const auto rows = build({missed, other});
    const Row* row = find(rows, "event:" + calendarEventID(missed));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->status, (Row::Status{Row::Missed{{justAfter, inside, justBefore}}}));
    EXPECT_TRUE(row->recordings().empty());
}

TEST_F(IslandMeetingAgendaRowsTest, ListsSessionsOnTheDayTheyStartedUnlessTheirMeetingIsListed) {
    const CalendarEvent yesterdays = rowsMeeting("yesterday", rowsAt(9) - 24h);
    const CalendarEvent todays = rowsMeeting("today", rowsAt(9));
    // Filed under yesterday's meeting but started today: its own row today.
    const Uuid lateFiling = addFiled(rowsAt(10), yesterdays);
    // Started yesterday, filed under today's meeting: counted in today's row
    // only.
    const Uuid early = addFiled(rowsAt(9) - 20h, todays);
    addUnfiled(rowsAt(9) - 20h,
               rowsAt(9) - 19h);  // yesterday's unfiled session: not today
    add({.startedAt = rowsAt(0), .endedAt = rowsAt(0, 30), .title = "Just after midnight"});
    add({.startedAt = rowsAt(0) - 1s, .endedAt = rowsAt(0, 30), .title = "Just before midnight"});

    auto rows = build({todays});
    std::vector<std::string> titles;
    for (const Row& row : rows)
        titles.push_back(row.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Just after midnight", "Meeting", "Recording"}));
    EXPECT_EQ(find(rows, "event:" + calendarEventID(todays))->status,
              Row::Status{Row::Recorded{{early}}});
    EXPECT_NE(find(rows, "session:" + lateFiling.toString()), nullptr);

    // On yesterday's page the late filing counts under yesterday's meeting.
    now = rowsAt(12) - 24h;
    rows = build({yesterdays}, std::nullopt, rowsAt(12) - 24h);
    EXPECT_EQ(find(rows, "event:" + calendarEventID(yesterdays))->status,
              Row::Status{Row::Recorded{{lateFiling}}});
}

TEST_F(IslandMeetingAgendaRowsTest, TheCaptureShowsOnItsMeetingItsSessionOrARowOfItsOwn) {
    const CalendarEvent listed = rowsMeeting("listed", rowsAt(11, 50));
    const Uuid earlier = addFiled(rowsAt(11, 50), listed);
    const Uuid captured = addUnfiled(rowsAt(11, 55), rowsAt(11, 58));

    // A capture for the listed meeting: that row records, sessions filed earlier
    // are hidden and the capture's own session has no row.
    Agenda::Capture forMeeting{.startedAt = rowsAt(11, 55),
                               .seriesID = "listed",
                               .occurrenceStart = listed.start + 30s,
                               .title = "Listed",
                               .sessionID = captured};
    auto rows = build({listed}, forMeeting);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].status, Row::Status{Row::Recording{rowsAt(11, 55)}});
    (void)earlier;

    // Its session saved but tied to no listed meeting: the session's row records.
    Agenda::Capture unscheduled{.startedAt = rowsAt(11, 55), .sessionID = captured};
    rows = build({}, unscheduled);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, "session:" + captured.toString());
    EXPECT_EQ(rows[1].status, Row::Status{Row::Recording{rowsAt(11, 55)}});

    // No session yet: the capture's own row, with the placeholder title.
    Agenda::Capture fresh{.startedAt = rowsAt(11, 59)};
    rows = build({}, fresh);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "recording");
    EXPECT_EQ(rows[2].title, "Untitled meeting");
    EXPECT_EQ(rows[2].source, Row::Source{Row::Unscheduled{}});
    EXPECT_EQ(rows[2].end, now);

    // A capture begun yesterday adds nothing today.
    Agenda::Capture yesterdays{.startedAt = rowsAt(23) - 24h};
    EXPECT_EQ(build({}, yesterdays).size(), 2u);
}

TEST_F(IslandMeetingAgendaRowsTest, SortsByStartThenEndKeepingTheOrderTheyWereMade) {
    const CalendarEvent a = rowsMeeting("a", rowsAt(10), 60min, "A");
    const CalendarEvent b = rowsMeeting("b", rowsAt(10), 30min, "B");
    const CalendarEvent c = rowsMeeting("c", rowsAt(10), 30min, "C");
    add({.startedAt = rowsAt(10), .endedAt = rowsAt(10, 30), .title = "S"});
    add({.startedAt = rowsAt(9), .endedAt = rowsAt(9) - 1h, .title = "Ends before it starts"});
    const auto rows = build({a, b, c});
    std::vector<std::string> order;
    for (const Row& row : rows)
        order.push_back(row.title);
    EXPECT_EQ(order, (std::vector<std::string>{"Ends before it starts", "B", "C", "S", "A"}));
    EXPECT_EQ(rows[0].end, rows[0].start) << "an end before the start is the start";
}

TEST_F(IslandMeetingAgendaRowsTest, RowIDsWriteTheStartAlikeInEveryLocale) {
    CalendarEvent whole = rowsMeeting("series", rowsAt(9));
    whole.occurrenceID = "occurrence-1";
    CalendarEvent fractional = rowsMeeting("series-2", rowsAt(9) + milliseconds(250));
    const double wholeSeconds = secondsSinceCalendarReferenceDate(whole.start);
    const std::string expectedWhole =
        "event:occurrence-1@" + std::to_string(static_cast<long long>(wholeSeconds)) + ".0";

    // A comma as the decimal point, in C++ streams and in ICU.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    korvane::testing::ScopedIcuDefaults defaults("de_DE", "Europe/Berlin");
    const auto rows = build({whole, fractional});
    std::locale::global(previous);

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, expectedWhole);
    EXPECT_EQ(rows[1].id,
              "event:series-2@" + std::to_string(static_cast<long long>(wholeSeconds)) + ".25");
    const Uuid session = add({.startedAt = rowsAt(11), .endedAt = rowsAt(11, 30)});
    const auto again = build({whole});
    EXPECT_EQ(again[0].id, expectedWhole) << "the same occurrence keeps its id";
    EXPECT_EQ(again[1].id, "session:" + session.toString());
    EXPECT_EQ(again[1].id.size(), 8u + 36u);
}

TEST_F(IslandMeetingAgendaRowsTest, ChoosesTheDefaultRowAndTheRowOfAFocus) {
    EXPECT_EQ(Agenda::defaultRowID({}), std::nullopt) << "an empty day";
    EXPECT_TRUE(build({}).empty());

    const CalendarEvent missedOne = rowsMeeting("m1", rowsAt(8));
    const CalendarEvent missedTwo = rowsMeeting("m2", rowsAt(9));
    auto rows = build({missedOne, missedTwo});
    EXPECT_EQ(Agenda::defaultRowID(rows), "event:" + calendarEventID(missedTwo))
        << "only missed meetings: the last row";

    // Started the day before, so it has no row of its own: only a missed meeting
    // offers it.
    const Uuid offered = addUnfiled(rowsAt(8) - 24h, rowsAt(7, 50));
    rows = build({missedOne});
    EXPECT_EQ(rows[0].status, Row::Status{Row::Missed{{offered}}});
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{offered}, rows), std::nullopt);

    specs.clear();
    const CalendarEvent done = rowsMeeting("done", rowsAt(7));
    const Uuid first = addFiled(rowsAt(7), done);
    const Uuid unscheduled = addUnfiled(rowsAt(10), rowsAt(10, 30));
    rows = build({done, missedTwo});
    EXPECT_EQ(Agenda::defaultRowID(rows), "session:" + unscheduled.toString())
        << "finished recordings: the last row with one";
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{first}, rows), "event:" + calendarEventID(done));
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{unscheduled}, rows),
              "session:" + unscheduled.toString());
    using Event = IslandMeetingFocus::Event;
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{Event{"done", rowsAt(7) + 59s}}, rows),
              "event:" + calendarEventID(done));
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{Event{"done", rowsAt(7) + 60s}}, rows),
              std::nullopt);
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{IslandMeetingFocus::Recording{}}, rows),
              std::nullopt);

    const CalendarEvent coming = rowsMeeting("coming", rowsAt(14));
    const CalendarEvent underWay = rowsMeeting("under-way", rowsAt(11, 45));
    rows = build({done, coming, underWay});
    EXPECT_EQ(Agenda::defaultRowID(rows), "event:" + calendarEventID(underWay))
        << "under way before coming";
    rows = build({done, coming});
    EXPECT_EQ(Agenda::defaultRowID(rows), "event:" + calendarEventID(coming));
    rows = build({done, coming, underWay}, Agenda::Capture{.startedAt = rowsAt(11)});
    EXPECT_EQ(Agenda::defaultRowID(rows), "recording") << "a recording first of all";
    EXPECT_EQ(Agenda::rowID(IslandMeetingFocus{IslandMeetingFocus::Recording{}}, rows),
              "recording");
}

}  // namespace
}  // namespace korvane
