#pragma once

// VdirCalendarSource: the user's calendars as iCalendar folders (the vdir layout that sync tools
// such as vdirsyncer keep: one folder per calendar, one .ics file per event, a "displayname" file
// with the calendar's title), read with libical and never written. A calendar's id is its folder
// path under the root, its title the displayname file's first line (else the folder's name), its
// source the folder that holds it (empty at the root). The user is an attendee whose address is
// in the own-addresses file (one address a line; none: nobody).
//
// Access: not determined until the user connects the calendar, which the program records in the
// consent file; then granted while the root is a readable folder, denied when it is not. Files
// parsed once stay parsed until they change (by size, time or inode), so a fetch over unchanged
// files parses none again. A file that is not a complete calendar, or an event without a start,
// is left out and logged once (the file's name as a private value). Changes in the folders reach
// the observers as one call per burst.
//
// The files are read and expanded on a worker thread of the source's own, within the bounds of
// CalendarReadLimits: a file whose rules, events or own work go past them is skipped, and logged
// once, until it changes. events() waits for the worker up to `answerWait` when nothing else
// keeps it busy; past that, or while it is busy, it answers the last complete result of the same
// range (empty when there is none), and when the late result differs from that answer the
// observers hear of a change, as they would of a file.
//
// Main thread only (the worker never calls out).

#include <cstddef>
#include <filesystem>
#include <memory>

#include "core/time/clock.h"
#include "platform/files/calendar_source.h"
#include "platform/linux/files/calendars/calendar_read_limits.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class Paths;

struct VdirCalendarSourceOptions {
    std::filesystem::path root;
    std::filesystem::path consentFile;
    std::filesystem::path ownAddressesFile;
    // The user's home folder, which the texts naming the root write "~"; none: they write it whole.
    std::filesystem::path home;
    // How long a burst of changes may go quiet before the observers hear of it.
    Duration changeQuietTime = std::chrono::milliseconds(300);
    // How long events() waits for the worker's answer on the calling (main) thread.
    Duration answerWait = std::chrono::milliseconds(200);
    // The bounds of the work a fetch may take; tests make them small.
    CalendarReadLimits limits;
};

// The program's folders: `$XDG_DATA_HOME/calendars`, and "calendar-access" and
// "calendar-addresses" in the program's data folder.
VdirCalendarSourceOptions programVdirCalendarOptions(const Paths& paths);

class VdirCalendarSource final : public CalendarSource {
public:
    VdirCalendarSource(Scheduler& mainQueue, VdirCalendarSourceOptions options);
    ~VdirCalendarSource() override;

    CalendarAuthorization authorization() const override;
    void requestAccess(std::function<void(CalendarAuthorization)> done) override;
    std::vector<CalendarSourceCalendar> calendars() override;
    std::vector<CalendarSourceEvent> events(WallTime from, WallTime to) override;
    Subscription observeChanges(std::function<void()> changed) override;
    // The root folder.
    std::string calendarFolder() const override;
    std::string shownCalendarFolder() const override;

    // How many files were parsed since the source was made.
    std::size_t filesParsedForTest() const;
    // Waits until the worker has finished the fetches asked for, and runs their answers on the
    // main queue's pending tasks as the caller drains it.
    bool waitForWorkerForTest(std::chrono::milliseconds limit);
    // Holds the worker until the returned call lets it go, so that a test sees a fetch come late.
    std::function<void()> holdWorkerForTest();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korvane::platform
