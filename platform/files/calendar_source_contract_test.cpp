// The calendar source's contract, over the sim and over the vdir adapter on real folders: access
// is asked for before anything is read, ranges select the events that overlap them, and a change
// reaches the observers once.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/time/iso8601.h"
#include "platform/files/calendar_source.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace calendar_source_contract {

using namespace std::chrono_literals;

WallTime contractAt(const char* text) {
    return *parseIso8601(text);
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    CalendarSource& port() { return source; }
    void addEvent(const std::string& uid, const char* start, const char* end) {
        CalendarSourceEvent event;
        event.externalID = uid;
        event.eventID = uid;
        event.itemID = "work/" + uid + ".ics";
        event.start = contractAt(start);
        event.end = contractAt(end);
        event.calendar = CalendarSourceCalendar{"work", "work", "", CalendarSourceKind::local};
        source.eventList.push_back(event);
        source.calendarList = {*event.calendar};
    }
    void changeAndSettle() { source.notifyChange(); }

    CalendarSourceSim source;
};

struct VdirBackend {
    static constexpr const char* kName = "Vdir";
    VdirBackend()
        : source(queue, VdirCalendarSourceOptions{.root = folder.path() / "calendars",
                                                  .consentFile = folder.path() / "consent",
                                                  .ownAddressesFile = folder.path() / "addresses",
                                                  .answerWait = korvane::testing::kEventDeadline}) {
        std::filesystem::create_directories(folder.path() / "calendars" / "work");
    }
    CalendarSource& port() { return source; }
    void addEvent(const std::string& uid, const char* start, const char* end) {
        const auto compact = [](const char* iso) {
            std::string text = iso;
            std::erase(text, '-');
            std::erase(text, ':');
            return text;
        };
        std::ofstream(folder.path() / "calendars" / "work" / (uid + ".ics")) << fmt::format(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\n"
            "UID:{}\r\nDTSTART:{}\r\nDTEND:{}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
            uid, compact(start), compact(end));
    }
    // Waits for the kernel's events to reach the main queue, then lets the burst go quiet.
    void changeAndSettle() {
        for (int i = 0; i < 200 && queue.pendingTimerCount() == 0; ++i) {
            std::this_thread::sleep_for(10ms);
            queue.runPending();
        }
        queue.advanceBy(1s);
    }

    testing::TempFolder folder;
    ManualScheduler queue;
    VdirCalendarSource source;
};

template <class Backend>
class CalendarSourceContractTest : public testing::PortContractTest<Backend> {
protected:
    std::optional<CalendarAuthorization> askForAccess() {
        std::optional<CalendarAuthorization> answer;
        this->port().requestAccess([&](CalendarAuthorization a) { answer = a; });
        return answer;
    }
    std::vector<CalendarSourceEvent> fetch(const char* from, const char* to) {
        return this->port().events(contractAt(from), contractAt(to));
    }
};

using Backends = ::testing::Types<SimBackend, VdirBackend>;
TYPED_TEST_SUITE(CalendarSourceContractTest, Backends, testing::BackendNames);

TYPED_TEST(CalendarSourceContractTest, NothingIsReadUntilAccessIsGranted) {
    this->backend().addEvent("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    EXPECT_EQ(this->port().authorization(), CalendarAuthorization::notDetermined);
    EXPECT_TRUE(this->port().calendars().empty());
    EXPECT_TRUE(this->fetch("2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").empty());
    EXPECT_EQ(this->askForAccess(), CalendarAuthorization::granted);
    EXPECT_EQ(this->port().authorization(), CalendarAuthorization::granted);
    EXPECT_EQ(
        this->port().calendars(),
        (std::vector<CalendarSourceCalendar>{{"work", "work", "", CalendarSourceKind::local}}));
    EXPECT_EQ(this->fetch("2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z").size(), 1u);
    EXPECT_TRUE(std::filesystem::path(this->port().calendarFolder()).is_absolute())
        << "the settings name where the calendars are read";
}

TYPED_TEST(CalendarSourceContractTest, ARangeGivesTheEventsThatOverlapIt) {
    this->backend().addEvent("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    this->backend().addEvent("b", "2026-03-20T12:00:00Z", "2026-03-20T12:00:00Z");
    ASSERT_EQ(this->askForAccess(), CalendarAuthorization::granted);
    const auto ids = [&](const char* from, const char* to) {
        std::vector<std::string> found;
        for (const auto& event : this->fetch(from, to))
            found.push_back(event.externalID.value_or("?"));
        return found;
    };
    EXPECT_EQ(ids("2026-03-20T10:30:00Z", "2026-03-20T10:31:00Z"), std::vector<std::string>{"a"});
    EXPECT_EQ(ids("2026-03-20T11:00:00Z", "2026-03-20T12:00:00Z"), std::vector<std::string>{})
        << "an event that ends when the range starts, one that starts when it ends";
    EXPECT_EQ(ids("2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z"), std::vector<std::string>{"b"})
        << "a zero-length event at the range's start";
    EXPECT_EQ(ids("2026-03-20T13:00:00Z", "2026-03-20T12:00:00Z"), std::vector<std::string>{});
}

TYPED_TEST(CalendarSourceContractTest, AChangeReachesEachObserverOnce) {
    ASSERT_EQ(this->askForAccess(), CalendarAuthorization::granted);
    int first = 0, second = 0;
    auto one = this->port().observeChanges([&] { ++first; });
    auto two = this->port().observeChanges([&] { ++second; });
    this->backend().addEvent("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    this->backend().addEvent("b", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    this->backend().changeAndSettle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    two.reset();
    this->backend().addEvent("c", "2026-03-20T14:00:00Z", "2026-03-20T15:00:00Z");
    this->backend().changeAndSettle();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

}  // namespace calendar_source_contract
}  // namespace korvane::platform
