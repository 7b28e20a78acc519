#include "platform/linux/files/calendars/calendar_source_vdir.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "core/files/atomic_file.h"
#include "core/files/home_path.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/text/ascii_text.h"
#include "platform/files/paths.h"
#include "platform/linux/files/internal/folder_change_watch.h"
#include "platform/linux/files/internal/ics_calendar_file.h"
#include "platform/linux/files/internal/ics_expansion_budget.h"
#include "platform/linux/files/internal/vdir_folder.h"

namespace korvane::platform {

// The adapter's own records, outside the anonymous namespace since its Impl holds them.
namespace vdir_source {

struct VdirCalendarFolder {
    CalendarSourceCalendar calendar;
    std::filesystem::path folder;
};

struct VdirCachedRange {
    WallTime from;
    WallTime to;
    std::set<std::string> ownAddresses;
    CalendarSourceCalendar calendar;
    std::vector<CalendarSourceEvent> occurrences;
};

struct VdirCachedFile {
    internal::VdirFileSignature signature;
    std::unique_ptr<internal::IcsCalendarFile> file;  // none: the file is left out
    std::optional<VdirCachedRange> lastRange;         // the last range asked of it
    std::uint64_t seenInFetch = 0;
};

// One range asked of the worker, and its answer once the worker has read every file for it.
struct VdirFetch {
    std::uint64_t number = 0;  // later fetches have larger numbers
    WallTime from;
    WallTime to;
    std::set<std::string> ownAddresses;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;  // under `mutex`
    std::vector<CalendarSourceEvent> occurrences;
};

// The answers of one range on the main thread: the last complete one, and what events() gave.
struct VdirRangeAnswers {
    std::vector<CalendarSourceEvent> last;
    std::uint64_t lastFetch = 0;  // the number of the fetch that gave `last`
    std::vector<CalendarSourceEvent> given;
};

}  // namespace vdir_source

using namespace vdir_source;

namespace {

namespace fs = std::filesystem;

const Logger& vdirCalendarLogger() {
    static const Logger logger("app.korvane", "Calendar");
    return logger;
}

// How deep calendars may sit under the root (account folders holding calendar folders).
constexpr int kMaxCalendarDepth = 3;

using internal::isIcsFile;
using internal::isReadableFolder;
using internal::vdirEntries;
using internal::VdirEntry;
using internal::vdirFirstLine;
using internal::vdirSignature;

// The calendar folders under `folder` (at most kMaxCalendarDepth deep), each watched by `watch`
// when one is given.
void vdirFindCalendars(const fs::path& folder, const std::string& relative, int depth,
                       std::vector<VdirCalendarFolder>& found, internal::FolderChangeWatch* watch) {
    if (watch)
        watch->watch(folder);
    const auto entries = vdirEntries(folder);
    std::vector<std::string> subfolders;
    bool holdsItems = false;
    for (const VdirEntry& entry : entries) {
        if (entry.isFolder)
            subfolders.push_back(entry.name);
        else if (isIcsFile(entry) || entry.name == "displayname")
            holdsItems = true;
    }
    if (depth > 0 && (holdsItems || subfolders.empty())) {
        const std::string name = folder.filename().string();
        std::string title = vdirFirstLine(folder / "displayname");
        const auto slash = relative.rfind('/');
        found.push_back(VdirCalendarFolder{
            CalendarSourceCalendar{
                .id = relative,
                .title = title.empty() ? name : std::move(title),
                .source = slash == std::string::npos ? std::string() : relative.substr(0, slash),
                .kind = CalendarSourceKind::local,
            },
            folder});
    }
    if (depth >= kMaxCalendarDepth)
        return;
    for (const std::string& name : subfolders)
        vdirFindCalendars(folder / name, relative.empty() ? name : relative + "/" + name, depth + 1,
                          found, watch);
}

// The ranges whose last answers are kept; a caller asks for a handful (today, the next hours).
constexpr std::size_t kKeptRanges = 32;

}  // namespace

VdirCalendarSourceOptions programVdirCalendarOptions(const Paths& paths) {
    const fs::path own = appSupportDirectory(paths);
    return VdirCalendarSourceOptions{
        .root = paths.dataHome() / "calendars",
        .consentFile = own / "calendar-access",
        .ownAddressesFile = own / "calendar-addresses",
        .home = paths.home(),
    };
}

// What the worker keeps: the files read so far. Only the worker thread touches it, but for the
// parse count tests read.
class VdirFileReader {
public:
    // Time is counted on `clock`, read from the worker thread.
    VdirFileReader(const VdirCalendarSourceOptions& options, const Clock& clock)
        : options_(options), clock_(clock) {}

    // Every occurrence of every file for the fetch's range, within the limits; rounds that reach
    // the fetch's own bound go on where they stopped (the files read keep their answer).
    void read(VdirFetch& fetch) {
        for (;;) {
            internal::IcsExpansionBudget budget(options_.limits, clock_, &stopping);
            auto found = readRound(fetch, budget);
            if (found || stopping.load()) {
                fetch.occurrences = std::move(found).value_or(std::vector<CalendarSourceEvent>{});
                return;
            }
        }
    }

    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> parsed{0};

private:
    // None when the fetch's bound ended the round before every file was read.
    std::optional<std::vector<CalendarSourceEvent>> readRound(
        VdirFetch& fetch, internal::IcsExpansionBudget& budget) {
        std::vector<CalendarSourceEvent> found;
        std::vector<VdirCalendarFolder> calendars;
        vdirFindCalendars(options_.root, "", 0, calendars, nullptr);
        ++fetchNumber_;
        std::size_t filesRead = 0;
        for (const VdirCalendarFolder& calendar : calendars) {
            for (const VdirEntry& entry : vdirEntries(calendar.folder)) {
                if (!isIcsFile(entry))
                    continue;
                const fs::path path = calendar.folder / entry.name;
                VdirCachedFile* cached = file(path);
                if (!cached || !cached->file)
                    continue;
                // The same range over an unchanged file gives the same occurrences: the day's
                // meetings and the range of an upcoming list are asked for again and again.
                if (!cached->lastRange || cached->lastRange->from != fetch.from ||
                    cached->lastRange->to != fetch.to ||
                    cached->lastRange->ownAddresses != fetch.ownAddresses ||
                    cached->lastRange->calendar != calendar.calendar) {
                    const std::string itemID = calendar.calendar.id + "/" + entry.name;
                    auto occurrences = cached->file->occurrences(fetch.from, fetch.to, itemID,
                                                                 fetch.ownAddresses, budget);
                    // A fetch's bound reached within its first file is that file's doing.
                    const bool ownDoing =
                        budget.fileOverBound() ||
                        (budget.bound() == internal::IcsExpansionBudget::Bound::fetch &&
                         filesRead == 0);
                    if (ownDoing) {
                        skip(*cached, entry.name, budget.bound());
                        if (!budget.fileOverBound())
                            return std::nullopt;
                        continue;
                    }
                    if (budget.exhausted())
                        return std::nullopt;
                    ++filesRead;
                    for (CalendarSourceEvent& event : occurrences)
                        event.calendar = calendar.calendar;
                    cached->lastRange = VdirCachedRange{fetch.from, fetch.to, fetch.ownAddresses,
                                                        calendar.calendar, std::move(occurrences)};
                } else if (!budget.occurrencesKept(cached->lastRange->occurrences.size())) {
                    // Past the occurrences one fetch may hold: this file does not fit.
                    skip(*cached, entry.name, internal::IcsExpansionBudget::Bound::fetch);
                    continue;
                }
                found.insert(found.end(), cached->lastRange->occurrences.begin(),
                             cached->lastRange->occurrences.end());
            }
        }
        // Files no fetch saw this time are gone.
        std::erase_if(files_,
                      [&](const auto& entry) { return entry.second.seenInFetch != fetchNumber_; });
        return found;
    }

    // Leaves the file out until it changes, and says so once.
    void skip(VdirCachedFile& cached, const std::string& name,
              internal::IcsExpansionBudget::Bound bound) {
        vdirCalendarLogger().warning(
            "calendar file {} skipped: it asks for more work than a calendar file may ({})",
            privateValue(name), boundName(bound));
        cached.file.reset();
        cached.lastRange.reset();
    }

    static const char* boundName(internal::IcsExpansionBudget::Bound bound) {
        using Bound = internal::IcsExpansionBudget::Bound;
        switch (bound) {
            case Bound::rule:
                return "a rule";
            case Bound::event:
                return "an event";
            case Bound::file:
                return "the file";
            default:
                return "the fetch";
        }
    }

    // The parsed file at `path`, parsed again only when it changed; none when it is gone. Its
    // `file` is none when the file is left out.
    VdirCachedFile* file(const fs::path& path) {
        const auto signature = vdirSignature(path);
        if (!signature)
            return nullptr;
        auto& cached = files_[path.string()];
        cached.seenInFetch = fetchNumber_;
        if (cached.signature == *signature)  // a new entry's zero signature matches no file
            return &cached;
        cached.signature = *signature;
        cached.file.reset();
        cached.lastRange.reset();
        ++parsed;
        auto text = readFile(path, internal::kMaxVdirFileBytes);
        if (!text) {
            vdirCalendarLogger().warning("calendar file {} left out: {}",
                                         privateValue(path.filename().string()), text.error().code);
            return nullptr;
        }
        std::vector<std::string> problems;
        cached.file = internal::IcsCalendarFile::parse(*text, problems, clock_);
        for (const std::string& problem : problems)
            vdirCalendarLogger().warning("calendar file {}: {}",
                                         privateValue(path.filename().string()), problem);
        return &cached;
    }

    const VdirCalendarSourceOptions& options_;
    const Clock& clock_;
    std::map<std::string, VdirCachedFile> files_;
    std::uint64_t fetchNumber_ = 0;
};

struct VdirCalendarSource::Impl {
    Scheduler& mainQueue;
    VdirCalendarSourceOptions options;
    std::vector<std::shared_ptr<std::function<void()>>> observers;
    std::unique_ptr<internal::FolderChangeWatch> watch;
    // The last answers of the ranges asked for lately.
    std::map<std::pair<WallTime, WallTime>, VdirRangeAnswers> answers;
    // Fetches posted to the worker and not finished yet.
    std::atomic<std::size_t> fetchesUnderWay{0};
    std::uint64_t fetchCount = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The main queue's clock: the program's steady clock, a test's own in tests.
    VdirFileReader reader{options, mainQueue.clock()};
    // Last: destroyed first, once the reader is told to stop, so its tasks end quickly.
    SerialQueue worker{"app.korvane.calendar-reader"};

    Impl(Scheduler& queue, VdirCalendarSourceOptions given)
        : mainQueue(queue), options(std::move(given)) {}
    ~Impl() {
        *alive = false;
        reader.stopping = true;
    }

    bool consented() const {
        std::error_code error;
        return fs::exists(fs::symlink_status(options.consentFile, error));
    }

    CalendarAuthorization authorization() const {
        if (!consented())
            return CalendarAuthorization::notDetermined;
        return isReadableFolder(options.root) ? CalendarAuthorization::granted
                                              : CalendarAuthorization::denied;
    }

    std::vector<VdirCalendarFolder> calendarFolders() {
        std::vector<VdirCalendarFolder> found;
        if (authorization() != CalendarAuthorization::granted)
            return found;
        vdirFindCalendars(options.root, "", 0, found, watch.get());
        return found;
    }

    std::set<std::string> ownAddresses() const {
        std::set<std::string> addresses;
        auto text = readFile(options.ownAddressesFile, 64 * 1024);
        if (!text)
            return addresses;
        std::string_view rest = *text;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            std::string line = asciiLowercased(trimmedAscii(rest.substr(0, end)));
            if (line.starts_with("mailto:"))
                line.erase(0, 7);
            if (!line.empty() && !line.starts_with('#'))
                addresses.insert(std::move(line));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        return addresses;
    }

    std::vector<CalendarSourceEvent> events(WallTime from, WallTime to) {
        if (to <= from || authorization() != CalendarAuthorization::granted)
            return {};
        auto fetch = std::make_shared<VdirFetch>();
        fetch->number = ++fetchCount;
        fetch->from = from;
        fetch->to = to;
        fetch->ownAddresses = ownAddresses();
        // Waiting behind other fetches would only add their time to this one's.
        const bool workerIdle = fetchesUnderWay == 0;
        ++fetchesUnderWay;
        worker.post([this, fetch, alive = std::weak_ptr<bool>(alive)] {
            reader.read(*fetch);
            --fetchesUnderWay;
            {
                const std::lock_guard lock(fetch->mutex);
                fetch->done = true;
            }
            fetch->finished.notify_all();
            mainQueue.post([this, fetch, alive] {
                if (const auto held = alive.lock(); held && *held)
                    answered(*fetch);
            });
        });
        if (workerIdle) {
            std::unique_lock lock(fetch->mutex);
            fetch->finished.wait_for(lock, options.answerWait, [&] { return fetch->done; });
        }
        if (answers.size() > kKeptRanges && !answers.contains({from, to}))
            answers.clear();
        VdirRangeAnswers& range = answers[{from, to}];
        const std::lock_guard lock(fetch->mutex);
        if (fetch->done) {
            range.last = fetch->occurrences;
            range.lastFetch = fetch->number;
        }
        range.given = range.last;
        return range.given;
    }

    // The worker's answer reaches the main thread: kept as the range's last, and when events()
    // gave something else meanwhile, its callers hear of a change.
    void answered(VdirFetch& fetch) {
        VdirRangeAnswers& range = answers[{fetch.from, fetch.to}];
        if (fetch.number <= range.lastFetch)
            return;  // a later fetch answered already
        range.last = std::move(fetch.occurrences);
        range.lastFetch = fetch.number;
        if (range.last != range.given)
            notifyObservers();
    }

    void notifyObservers() {
        const auto current = observers;
        for (const auto& observer : current)
            (*observer)();
    }

    void changed() {
        // The walk adds watches on folders made since the last one.
        if (authorization() == CalendarAuthorization::granted)
            calendarFolders();
        notifyObservers();
    }
};

VdirCalendarSource::VdirCalendarSource(Scheduler& mainQueue, VdirCalendarSourceOptions options)
    : impl_(std::make_unique<Impl>(mainQueue, std::move(options))) {}

VdirCalendarSource::~VdirCalendarSource() = default;

CalendarAuthorization VdirCalendarSource::authorization() const {
    return impl_->authorization();
}

void VdirCalendarSource::requestAccess(std::function<void(CalendarAuthorization)> done) {
    if (!impl_->consented()) {
        std::error_code error;
        fs::create_directories(impl_->options.consentFile.parent_path(), error);
        // Readable by the user alone, as every file the program keeps of its own.
        auto written = writeFileAtomically(impl_->options.consentFile, "granted\n",
                                           {.permissions = kOwnerOnlyFilePermissions});
        if (!written)
            vdirCalendarLogger().error("Calendar access request failed: {}",
                                       privateValue(written.error().message));
    }
    const CalendarAuthorization now = impl_->authorization();
    if (now == CalendarAuthorization::granted)
        impl_->calendarFolders();  // watches the folders from now on
    done(now);
}

std::string VdirCalendarSource::calendarFolder() const {
    return impl_->options.root.string();
}

std::string VdirCalendarSource::shownCalendarFolder() const {
    return shortenedHomePath(calendarFolder(), impl_->options.home.string());
}

std::vector<CalendarSourceCalendar> VdirCalendarSource::calendars() {
    std::vector<CalendarSourceCalendar> calendars;
    for (VdirCalendarFolder& folder : impl_->calendarFolders())
        calendars.push_back(std::move(folder.calendar));
    return calendars;
}

std::vector<CalendarSourceEvent> VdirCalendarSource::events(WallTime from, WallTime to) {
    return impl_->events(from, to);
}

Subscription VdirCalendarSource::observeChanges(std::function<void()> changed) {
    if (!impl_->watch) {
        impl_->watch = std::make_unique<internal::FolderChangeWatch>(
            impl_->mainQueue, impl_->options.changeQuietTime,
            [impl = impl_.get()] { impl->changed(); });
        impl_->watch->watch(impl_->options.root);
        if (impl_->authorization() == CalendarAuthorization::granted)
            impl_->calendarFolders();
    }
    auto callback = std::make_shared<std::function<void()>>(std::move(changed));
    impl_->observers.push_back(callback);
    return Subscription([impl = impl_.get(), weak = std::weak_ptr(callback)] {
        std::erase_if(impl->observers, [&](const auto& held) { return held == weak.lock(); });
    });
}

std::size_t VdirCalendarSource::filesParsedForTest() const {
    return impl_->reader.parsed;
}

bool VdirCalendarSource::waitForWorkerForTest(std::chrono::milliseconds limit) {
    return impl_->worker.waitForQueuedTasks(limit);
}

std::function<void()> VdirCalendarSource::holdWorkerForTest() {
    auto gate = std::make_shared<std::promise<void>>();
    impl_->worker.post([held = gate->get_future().share()] { held.wait(); });
    return [gate, once = std::make_shared<std::once_flag>()] {
        std::call_once(*once, [&] { gate->set_value(); });
    };
}

}  // namespace korvane::platform
