#include "platform/linux/calendar_source_vdir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/ascii_text.h"
#include "core/atomic_file.h"
#include "core/logger.h"
#include "core/scheduler.h"
#include "platform/linux/internal/folder_change_watch.h"
#include "platform/linux/internal/ics_calendar_file.h"
#include "platform/paths.h"

namespace korvane::platform {

// The adapter's own records, outside the anonymous namespace since its Impl holds them.
namespace vdir_source {

// What tells a changed file from the one parsed before.
struct VdirFileSignature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const VdirFileSignature&) const = default;
};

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
    VdirFileSignature signature;
    std::unique_ptr<internal::IcsCalendarFile> file;  // none: the file is left out
    std::optional<VdirCachedRange> lastRange;         // the last range asked of it
    std::uint64_t seenInFetch = 0;
};

}  // namespace vdir_source

using namespace vdir_source;

namespace {

namespace fs = std::filesystem;

const Logger& vdirCalendarLogger() {
    static const Logger logger("app.korvane", "Calendar");
    return logger;
}

// Far above any real event file; a larger one is left out rather than read whole.
constexpr std::size_t kMaxCalendarFileBytes = 16 * 1024 * 1024;
// How deep calendars may sit under the root (account folders holding calendar folders).
constexpr int kMaxCalendarDepth = 3;

std::optional<VdirFileSignature> vdirSignature(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return VdirFileSignature{status.st_dev, status.st_ino, status.st_size,
                             status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
                             status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

bool isReadableFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

// One entry of a folder: its name and whether it is a folder or a regular file (symlinks
// followed).
struct VdirEntry {
    std::string name;
    bool isFolder = false;
    bool isFile = false;
};

// The entries of a folder, sorted by name, without hidden ones (a sync tool's own state). Read
// with readdir: a fetch lists every calendar folder, and the kernel's entry types spare a stat
// per file.
std::vector<VdirEntry> vdirEntries(const fs::path& folder) {
    std::vector<VdirEntry> entries;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return entries;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        VdirEntry found{entry->d_name};
        if (entry->d_type == DT_DIR) {
            found.isFolder = true;
        } else if (entry->d_type == DT_REG) {
            found.isFile = true;
        } else {
            struct stat status {};
            if (::stat((folder / entry->d_name).c_str(), &status) == 0) {
                found.isFolder = S_ISDIR(status.st_mode);
                found.isFile = S_ISREG(status.st_mode);
            }
        }
        entries.push_back(std::move(found));
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(),
              [](const VdirEntry& a, const VdirEntry& b) { return a.name < b.name; });
    return entries;
}

std::string vdirFirstLine(const fs::path& file) {
    auto text = readFile(file, 64 * 1024);
    if (!text)
        return {};
    const std::string_view all = *text;
    return std::string(trimmedAscii(all.substr(0, all.find('\n'))));
}

bool isIcsFile(const VdirEntry& entry) {
    return entry.isFile && entry.name.size() > 4 &&
           asciiLowercased(std::string_view(entry.name).substr(entry.name.size() - 4)) == ".ics";
}

}  // namespace

VdirCalendarSourceOptions programVdirCalendarOptions(const Paths& paths) {
    const fs::path own = appSupportDirectory(paths);
    return VdirCalendarSourceOptions{
        .root = paths.dataHome() / "calendars",
        .consentFile = own / "calendar-access",
        .ownAddressesFile = own / "calendar-addresses",
    };
}

struct VdirCalendarSource::Impl {
    Scheduler& mainQueue;
    VdirCalendarSourceOptions options;
    std::map<std::string, VdirCachedFile> files;
    std::size_t parsed = 0;
    std::uint64_t fetchNumber = 0;
    std::vector<std::shared_ptr<std::function<void()>>> observers;
    std::unique_ptr<internal::FolderChangeWatch> watch;

    Impl(Scheduler& queue, VdirCalendarSourceOptions given)
        : mainQueue(queue), options(std::move(given)) {}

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

    void watchFolder(const fs::path& folder) {
        if (watch)
            watch->watch(folder);
    }

    void findCalendars(const fs::path& folder, const std::string& relative, int depth,
                       std::vector<VdirCalendarFolder>& found) {
        watchFolder(folder);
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
                    .source =
                        slash == std::string::npos ? std::string() : relative.substr(0, slash),
                    .kind = CalendarSourceKind::local,
                },
                folder});
        }
        if (depth >= kMaxCalendarDepth)
            return;
        for (const std::string& name : subfolders)
            findCalendars(folder / name, relative.empty() ? name : relative + "/" + name, depth + 1,
                          found);
    }

    std::vector<VdirCalendarFolder> calendarFolders() {
        std::vector<VdirCalendarFolder> found;
        if (authorization() != CalendarAuthorization::granted)
            return found;
        findCalendars(options.root, "", 0, found);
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

    // The parsed file at `path`, parsed again only when it changed; none when it is gone. Its
    // `file` is none when the file is left out.
    VdirCachedFile* file(const fs::path& path) {
        const auto signature = vdirSignature(path);
        if (!signature)
            return nullptr;
        auto& cached = files[path.string()];
        cached.seenInFetch = fetchNumber;
        if (cached.signature == *signature)  // a new entry's zero signature matches no file
            return &cached;
        cached.signature = *signature;
        cached.file.reset();
        cached.lastRange.reset();
        ++parsed;
        auto text = readFile(path, kMaxCalendarFileBytes);
        if (!text) {
            vdirCalendarLogger().warning("calendar file {} left out: {}",
                                         privateValue(path.filename().string()), text.error().code);
            return nullptr;
        }
        std::vector<std::string> problems;
        cached.file = internal::IcsCalendarFile::parse(*text, problems);
        for (const std::string& problem : problems)
            vdirCalendarLogger().warning("calendar file {}: {}",
                                         privateValue(path.filename().string()), problem);
        return &cached;
    }

    std::vector<CalendarSourceEvent> events(WallTime from, WallTime to) {
        std::vector<CalendarSourceEvent> found;
        if (to <= from)
            return found;
        const auto calendars = calendarFolders();
        if (calendars.empty())
            return found;
        const std::set<std::string> own = ownAddresses();
        ++fetchNumber;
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
                if (!cached->lastRange || cached->lastRange->from != from ||
                    cached->lastRange->to != to || cached->lastRange->ownAddresses != own ||
                    cached->lastRange->calendar != calendar.calendar) {
                    const std::string itemID = calendar.calendar.id + "/" + entry.name;
                    auto occurrences = cached->file->occurrences(from, to, itemID, own);
                    for (CalendarSourceEvent& event : occurrences)
                        event.calendar = calendar.calendar;
                    cached->lastRange =
                        VdirCachedRange{from, to, own, calendar.calendar, std::move(occurrences)};
                }
                found.insert(found.end(), cached->lastRange->occurrences.begin(),
                             cached->lastRange->occurrences.end());
            }
        }
        // Files no fetch saw this time are gone.
        std::erase_if(files,
                      [&](const auto& entry) { return entry.second.seenInFetch != fetchNumber; });
        return found;
    }

    void changed() {
        // The walk adds watches on folders made since the last one.
        if (authorization() == CalendarAuthorization::granted)
            calendarFolders();
        const auto current = observers;
        for (const auto& observer : current)
            (*observer)();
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
        auto written = writeFileAtomically(
            impl_->options.consentFile, "granted\n",
            {.permissions = fs::perms::owner_read | fs::perms::owner_write});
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
        impl_->watchFolder(impl_->options.root);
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
    return impl_->parsed;
}

}  // namespace korvane::platform
