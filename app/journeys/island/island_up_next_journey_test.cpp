// The Up Next widget on the island's Home page as a user meets it: a calendar folder on the
// desktop (the vdir layout, one .ics file holding a meeting in ten minutes with its meeting
// link), the widget offering to connect the calendar, the meeting shown once it is connected, and
// its Join button, named in its tip, handing the link to the desktop's URL opener: a stand-in
// xdg-open first on the program's PATH that writes down what it was given. A meeting four minutes
// away is announced as the island folds: the drawn ridud at the top of the screen carries its
// meeting-soon strip.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kMeetingLink = "https://meet.google.com/abc-defg-hij";

// `moment` as an iCalendar UTC date-time ("20260320T151000Z").
std::string icsTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class IslandUpNextJourney : public Journey {
protected:
    void prepareHome() override {
        const fs::path calendar = home() / ".local/share/calendars/work";
        fs::create_directories(calendar);
        const auto start = std::chrono::system_clock::now() + meetingIn();
        std::ofstream(calendar / "design-review.ics")
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane journeys//EN\r\n"
               "BEGIN:VEVENT\r\nUID:design-review@journey\r\n"
            << "DTSTAMP:" << icsTime(start - 1h) << "\r\n"
            << "DTSTART:" << icsTime(start) << "\r\n"
            << "DTEND:" << icsTime(start + 30min) << "\r\n"
            << "SUMMARY:Design review\r\nURL:" << kMeetingLink
            << "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

        fs::create_directories(openerFolder());
        const fs::path opener = openerFolder() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened().string()
                              << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    std::vector<std::string> programVariables() const override {
        const char* path = std::getenv("PATH");
        return {"PATH=" + openerFolder().string() + ":" + (path ? path : "/usr/bin:/bin")};
    }

    // How far ahead the calendar's one meeting starts.
    virtual std::chrono::minutes meetingIn() const { return 10min; }
    fs::path openerFolder() const { return home() / "opener"; }
    fs::path opened() const { return home() / "opened.txt"; }
};

TEST_F(IslandUpNextJourney, JoinsTheNextMeetingThroughItsLink) {
    ASSERT_TRUE(hoverIslandOpen());
    // The calendar is not connected yet: the widget asks for it.
    ASSERT_TRUE(waitForShownNamed("Connect Calendar"));
    ASSERT_TRUE(clickNamed("Connect Calendar"));
    ASSERT_TRUE(waitForText("Design review")) << "the meeting did not show once connected";
    note("the Up Next widget shows the meeting in ten minutes");

    // The Join capsule names itself in its tip as the pointer rests on it.
    const auto join = stillFrameOf([] { return accessibleFrame("Korvane", "Join"); }, "Join");
    ASSERT_TRUE(join);
    input().glideTo(join->centreX(), join->centreY());
    EXPECT_TRUE(waitFor(
        [] {
            for (const ShownObject& tip : accessibleToolTips("Korvane"))
                if (tip.name == "Join")
                    return true;
            return false;
        },
        "Join's tip shows"));

    ASSERT_TRUE(clickNamed("Join"));
    // The opener records each address it is given on a line of its own.
    const std::string linkAlone = std::string(kMeetingLink).append("\n");
    ASSERT_TRUE(waitFor([&] { return readAll(opened()) == linkAlone; },
                        "the desktop's opener was given the meeting link alone"))
        << readAll(opened());
    note("Join handed the link to the URL opener");
    ASSERT_TRUE(alive("joining the meeting"));
    finish();
}

// The same calendar with the meeting close enough for the island to announce it.
class IslandMeetingSoonJourney : public IslandUpNextJourney {
protected:
    std::chrono::minutes meetingIn() const override { return 4min; }
};

TEST_F(IslandMeetingSoonJourney, TheFoldedIslandCarriesTheMeetingSoonStrip) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Connect Calendar"));
    ASSERT_TRUE(clickNamed("Connect Calendar"));
    ASSERT_TRUE(waitForText("Design review")) << "the meeting did not show once connected";
    ASSERT_TRUE(leaveIslandFolded());
    // The strip is read by the meeting's title; with its minutes left it is wider than a symbol.
    const auto stripAtTheTop = [] {
        for (const ShownObject& shown : accessibleObjectsNamed("Korvane", {"Design review"}))
            if (shown.name == "Design review" && shown.frame.y < 40 && shown.frame.width > 100)
                return true;
        return false;
    };
    EXPECT_TRUE(waitFor(stripAtTheTop, "the folded island carries the meeting-soon strip"));
    ASSERT_TRUE(alive("the folded island announcing a meeting"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
