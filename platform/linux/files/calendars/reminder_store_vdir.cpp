#include "platform/linux/files/calendars/reminder_store_vdir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <set>

#include "core/files/atomic_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/text/ascii_text.h"
#include "core/text/utf8_sequence.h"
#include "core/uuid.h"
#include "platform/files/paths.h"
#include "platform/linux/files/internal/folder_change_watch.h"
#include "platform/linux/files/internal/ics_todo_file.h"
#include "platform/linux/files/internal/vdir_folder.h"

namespace korvane::platform {

namespace fs = std::filesystem;
using internal::VdirEntry;

// The store's own records, outside the anonymous namespace since its Impl holds them.
namespace vdir_reminders {

struct VdirReminderFolder {
    ReminderStoreList list;
    fs::path folder;
};

struct VdirReminderFile {
    internal::VdirFileSignature signature;
    std::optional<ReminderStoreItem> item;  // none: no reminder in it, or left out
    std::uint64_t seenInFetch = 0;
};

}  // namespace vdir_reminders

using namespace vdir_reminders;

namespace {

const Logger& vdirRemindersLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

// How deep lists may sit under the root (account folders holding list folders).
constexpr int kMaxReminderListDepth = 3;

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<ReminderStoreColor> vdirListColor(const fs::path& file) {
    const std::string text = internal::vdirFirstLine(file);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    const auto channel = [&](std::size_t at) -> std::optional<double> {
        int value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = static_cast<char>(asciiLowercased(std::string_view(&text[i], 1))[0]);
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        return value / 255.0;
    };
    const auto red = channel(1);
    const auto green = channel(3);
    const auto blue = channel(5);
    if (!red || !green || !blue)
        return std::nullopt;
    return ReminderStoreColor{*red, *green, *blue};
}

// Whether the folder holds what makes it a list (a reminder, its name, its colour), found
// without listing a large folder whole.
bool holdsListItems(const fs::path& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name == "displayname" || name == "color" ||
            (name.size() > 4 && !name.starts_with('.') &&
             asciiLowercased(name.substr(name.size() - 4)) == ".ics")) {
            found = true;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

// The lists under `folder`: a folder that holds reminders (or nothing at all) is a list, any
// other is an account whose folders are looked into, down to kMaxReminderListDepth.
void findReminderLists(const fs::path& folder, const std::string& relative, int depth,
                       std::vector<VdirReminderFolder>& found,
                       internal::FolderChangeWatch* watch) {
    if (watch)
        watch->watch(folder);
    std::vector<std::string> subfolders;
    if (depth == 0 || !holdsListItems(folder)) {
        for (const VdirEntry& entry : internal::vdirEntries(folder))
            if (entry.isFolder)
                subfolders.push_back(entry.name);
    }
    if (depth > 0 && subfolders.empty()) {
        std::string title = internal::vdirFirstLine(folder / "displayname");
        const auto slash = relative.rfind('/');
        found.push_back(VdirReminderFolder{
            ReminderStoreList{
                .id = relative,
                .title =
                    title.empty() ? repairedUtf8(folder.filename().string()) : std::move(title),
                .color = vdirListColor(folder / "color"),
                .source = slash == std::string::npos ? std::nullopt
                                                     : std::optional(relative.substr(0, slash)),
                .allowsModifications = ::access(folder.c_str(), W_OK) == 0,
            },
            folder});
        return;
    }
    if (depth >= kMaxReminderListDepth)
        return;
    for (const std::string& name : subfolders)
        findReminderLists(folder / name, relative.empty() ? name : relative + "/" + name,
                          depth + 1, found, watch);
}

// Makes `folder` and the missing folders above it, each the owner's alone (0700) as every
// private store's folder is; folders already there, through a link or not, keep their modes.
std::error_code makePrivateFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return {};
    if (const fs::path parent = folder.parent_path(); parent != folder)
        if (const std::error_code failed = makePrivateFolders(parent))
            return failed;
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int failed = errno;
        if (failed != EEXIST || !fs::is_directory(folder, error))
            return {failed, std::generic_category()};
    }
    return {};
}

// An id or list id that names a place below the root: relative, without "." or ".." parts.
bool isPathBelowRoot(const std::string& relative) {
    if (relative.empty())
        return false;
    const fs::path path(relative);
    if (path.is_absolute())
        return false;
    for (const fs::path& part : path)
        if (part == "." || part == ".." || part.empty())
            return false;
    return true;
}

Unexpected<Error> vdirWriteFailure(const std::string& reason) {
    return fail("reminder-store.write",
                localized("VdirReminderStore", "The reminder could not be written.") + " (" +
                    reason + ")");
}

// A change the file would not hold as asked (see icsWriteTodo): the file is left as it was.
Unexpected<Error> vdirUnwritable() {
    return fail("reminder-store.unwritable",
                localized("VdirReminderStore",
                          "Korvane couldn't write this change into the reminder's file, so the "
                          "file was left as it was."));
}

// More than the store reads back: the file is left as it was, and no file is made.
Unexpected<Error> vdirTooLarge(std::size_t bytes, std::size_t bound) {
    vdirRemindersLogger().error(
        "reminder not saved: {} bytes are more than the {} a reminder's file is read up to",
        bytes, bound);
    return fail("reminder-store.too-large",
                localized("VdirReminderStore",
                          "This reminder is too large to save, so its file was left as it was."));
}

Unexpected<Error> vdirGone() {
    return fail("reminder-store.gone", localized("VdirReminderStore", "That reminder is gone."));
}

}  // namespace

VdirReminderStoreOptions programVdirReminderOptions(const Paths& paths) {
    return VdirReminderStoreOptions{
        .root = paths.dataHome() / "reminders",
        .consentFile = appSupportDirectory(paths) / "reminders-access",
    };
}

// The worker's side: the files read so far.
class VdirReminderReader {
public:
    explicit VdirReminderReader(const VdirReminderStoreOptions& options) : options_(options) {}

    // The reminders of every list that `keep` takes, at most options.maxReminders of them.
    template <class Keep>
    std::vector<ReminderStoreItem> read(Keep keep) {
        std::vector<VdirReminderFolder> lists;
        findReminderLists(options_.root, "", 0, lists, nullptr);
        ++fetchNumber_;
        std::vector<ReminderStoreItem> found;
        std::size_t files = 0;
        bool capped = false;
        for (const VdirReminderFolder& list : lists) {
            for (const VdirEntry& entry : internal::vdirEntries(list.folder)) {
                if (stopping.load())
                    return found;
                if (!internal::isIcsFile(entry))
                    continue;
                if (++files > options_.maxReminders) {
                    capped = true;
                    break;
                }
                const VdirReminderFile* cached = file(list.folder / entry.name);
                if (!cached || !cached->item || !keep(*cached->item))
                    continue;
                ReminderStoreItem item = *cached->item;
                item.id = list.list.id + "/" + entry.name;
                item.listID = list.list.id;
                found.push_back(std::move(item));
            }
        }
        if (capped && !cappedLogged_) {
            vdirRemindersLogger().warning(
                "the reminders folder holds more than {} reminders; the rest are left out",
                options_.maxReminders);
            cappedLogged_ = true;
        }
        std::erase_if(files_,
                      [&](const auto& entry) { return entry.second.seenInFetch != fetchNumber_; });
        return found;
    }

    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> parsed{0};

private:
    const VdirReminderFile* file(const fs::path& path) {
        const auto signature = internal::vdirSignature(path);
        if (!signature)
            return nullptr;
        auto& cached = files_[path.string()];
        cached.seenInFetch = fetchNumber_;
        if (cached.signature == *signature)  // a new entry's zero signature matches no file
            return &cached;
        cached.signature = *signature;
        cached.item.reset();
        ++parsed;
        auto text = readFile(path, options_.maxFileBytes);
        if (!text) {
            vdirRemindersLogger().warning("reminder file {} left out: {}",
                                          privateValue(path.filename().string()),
                                          text.error().code);
            return &cached;
        }
        std::string problem;
        cached.item = internal::icsReadTodo(*text, problem);
        if (!problem.empty())
            vdirRemindersLogger().warning("reminder file {} left out: {}",
                                          privateValue(path.filename().string()), problem);
        return &cached;
    }

    const VdirReminderStoreOptions& options_;
    std::map<std::string, VdirReminderFile> files_;
    std::uint64_t fetchNumber_ = 0;
    bool cappedLogged_ = false;
};

struct VdirReminderStore::Impl {
    Scheduler& mainQueue;
    VdirReminderStoreOptions options;
    std::vector<std::shared_ptr<std::function<void()>>> observers;
    std::unique_ptr<internal::FolderChangeWatch> watch;
    std::set<std::string> cleanedFolders;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    VdirReminderReader reader{options};
    // Last: destroyed first, once the reader is told to stop.
    SerialQueue worker{"app.korvane.reminders-reader"};

    Impl(Scheduler& queue, VdirReminderStoreOptions given)
        : mainQueue(queue), options(std::move(given)) {}
    ~Impl() {
        *alive = false;
        reader.stopping = true;
    }

    bool consented() const {
        std::error_code error;
        return fs::exists(fs::symlink_status(options.consentFile, error));
    }

    ReminderStoreAuthorization authorization() const {
        if (!consented())
            return ReminderStoreAuthorization::notDetermined;
        return internal::isReadableFolder(options.root) ? ReminderStoreAuthorization::fullAccess
                                                        : ReminderStoreAuthorization::denied;
    }
    bool granted() const { return authorization() == ReminderStoreAuthorization::fullAccess; }

    std::vector<VdirReminderFolder> listFolders() {
        std::vector<VdirReminderFolder> found;
        if (granted())
            findReminderLists(options.root, "", 0, found, watch.get());
        return found;
    }

    template <class Keep>
    void fetch(Keep keep, std::function<void(std::vector<ReminderStoreItem>)> done) {
        if (!granted()) {
            mainQueue.post([done = std::move(done)] { done({}); });
            return;
        }
        worker.post([this, keep, done = std::move(done), alive = std::weak_ptr<bool>(alive)] {
            auto found = std::make_shared<std::vector<ReminderStoreItem>>(reader.read(keep));
            mainQueue.post([found, done, alive] {
                if (const auto held = alive.lock(); held && *held)
                    done(std::move(*found));
            });
        });
    }

    void notifyObservers() {
        const auto current = observers;
        for (const auto& observer : current)
            (*observer)();
    }

    // Own writes reach the observers even where the kernel tells nothing of them.
    void noteOwnWrite() {
        mainQueue.post([this, alive = std::weak_ptr<bool>(alive)] {
            if (const auto held = alive.lock(); held && *held)
                notifyObservers();
        });
    }

    void changed() {
        if (granted())
            listFolders();  // watches the folders made since the last walk
        notifyObservers();
    }

    std::optional<ReminderStoreItem> readItem(const std::string& id) {
        if (!granted() || !isPathBelowRoot(id))
            return std::nullopt;
        auto text = readFile(options.root / id, options.maxFileBytes);
        if (!text)
            return std::nullopt;
        std::string problem;
        auto item = internal::icsReadTodo(*text, problem);
        if (!item)
            return std::nullopt;
        item->id = id;
        item->listID = fs::path(id).parent_path().string();
        return item;
    }

    // Leftovers of writes into `folder` that a crash cut short, removed once a session.
    void cleanFolder(const fs::path& folder) {
        if (cleanedFolders.insert(folder.string()).second)
            removeStaleTemporaryFiles(folder, "");
    }
};

VdirReminderStore::VdirReminderStore(Scheduler& mainQueue, VdirReminderStoreOptions options)
    : impl_(std::make_unique<Impl>(mainQueue, std::move(options))) {}

VdirReminderStore::~VdirReminderStore() = default;

ReminderStoreAuthorization VdirReminderStore::authorization() const {
    return impl_->authorization();
}

void VdirReminderStore::requestAccess(std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> failure;
    makePrivateFolders(impl_->options.root);
    if (!impl_->consented()) {
        makePrivateFolders(impl_->options.consentFile.parent_path());
        auto written = writeFileAtomically(impl_->options.consentFile, "granted\n",
                                           {.permissions = kOwnerOnlyFilePermissions});
        if (!written)
            failure = written.error().message;
    }
    if (impl_->granted() && impl_->listFolders().empty()) {
        // A first list, so that a reminder added right away has somewhere to go.
        const fs::path first = impl_->options.root / "reminders";
        if (const std::error_code made = makePrivateFolders(first)) {
            failure = made.message();
        } else if (auto written = writeFileAtomically(first / "displayname", "Reminders\n",
                                                      {.permissions = kOwnerOnlyFilePermissions});
                   !written) {
            failure = written.error().message;
        }
        impl_->listFolders();
    }
    done(failure);
}

std::vector<ReminderStoreList> VdirReminderStore::lists() {
    std::vector<ReminderStoreList> lists;
    for (VdirReminderFolder& folder : impl_->listFolders())
        lists.push_back(std::move(folder.list));
    return lists;
}

std::optional<std::string> VdirReminderStore::defaultListID() {
    for (const VdirReminderFolder& folder : impl_->listFolders())
        if (folder.list.allowsModifications)
            return folder.list.id;
    return std::nullopt;
}

void VdirReminderStore::fetchIncomplete(std::function<void(std::vector<ReminderStoreItem>)> done) {
    impl_->fetch([](const ReminderStoreItem& item) { return !item.completed; }, std::move(done));
}

void VdirReminderStore::fetchCompleted(WallTime since,
                                       std::function<void(std::vector<ReminderStoreItem>)> done) {
    impl_->fetch(
        [since](const ReminderStoreItem& item) {
            return item.completed && item.completionDate && *item.completionDate >= since;
        },
        std::move(done));
}

std::optional<ReminderStoreItem> VdirReminderStore::item(const std::string& id) {
    return impl_->readItem(id);
}

Result<ReminderStoreItem> VdirReminderStore::save(const ReminderStoreItem& item) {
    if (!impl_->granted())
        return fail("reminder-store.access",
                    localized("VdirReminderStore", "Korvane can't reach your reminders."));
    const WallTime now = impl_->mainQueue.clock().now();
    std::string id = item.id;
    std::optional<std::string> text;
    AtomicWriteOptions written{.createParents = false};
    if (id.empty()) {
        if (!isPathBelowRoot(item.listID))
            return vdirGone();
        const fs::path folder = impl_->options.root / item.listID;
        if (!internal::isReadableFolder(folder))
            return vdirGone();
        const std::string uid = asciiLowercased(Uuid::random().toString());
        id = item.listID + "/" + uid + ".ics";
        text = internal::icsNewTodo(item, uid, now);
        // The program's own reminders are private; a file another program made keeps its mode.
        written.permissions = kOwnerOnlyFilePermissions;
    } else {
        if (!isPathBelowRoot(id))
            return vdirGone();
        auto current = readFile(impl_->options.root / id, impl_->options.maxFileBytes);
        if (!current)
            return current.error().code == "not-found" ? vdirGone()
                                                       : vdirWriteFailure(current.error().code);
        std::string problem;
        if (!internal::icsReadTodo(*current, problem))
            return vdirGone();
        text = internal::icsWriteTodo(*current, item, now);
    }
    if (!text)
        return vdirUnwritable();
    // What the store writes it reads back: a file past the readers' bound would be left out.
    if (text->size() > impl_->options.maxFileBytes)
        return vdirTooLarge(text->size(), impl_->options.maxFileBytes);
    const fs::path path = impl_->options.root / id;
    impl_->cleanFolder(path.parent_path());
    if (auto done = writeFileAtomically(path, *text, written); !done)
        return vdirWriteFailure(done.error().message);
    impl_->noteOwnWrite();
    auto saved = impl_->readItem(id);
    if (!saved)
        return vdirGone();
    return *saved;
}

Result<void> VdirReminderStore::remove(const std::string& id) {
    if (!impl_->granted())
        return fail("reminder-store.access",
                    localized("VdirReminderStore", "Korvane can't reach your reminders."));
    if (!isPathBelowRoot(id))
        return vdirGone();
    std::error_code error;
    if (!fs::remove(impl_->options.root / id, error))
        return error ? vdirWriteFailure(error.message()) : vdirGone();
    impl_->noteOwnWrite();
    return {};
}

Subscription VdirReminderStore::observeChanges(std::function<void()> changed) {
    if (!impl_->watch) {
        impl_->watch = std::make_unique<internal::FolderChangeWatch>(
            impl_->mainQueue, impl_->options.changeQuietTime,
            [impl = impl_.get()] { impl->changed(); });
        impl_->watch->watch(impl_->options.root);
        impl_->listFolders();
    }
    auto callback = std::make_shared<std::function<void()>>(std::move(changed));
    impl_->observers.push_back(callback);
    return Subscription([impl = impl_.get(), weak = std::weak_ptr(callback)] {
        std::erase_if(impl->observers, [&](const auto& held) { return held == weak.lock(); });
    });
}

std::string VdirReminderStore::folder() const {
    return impl_->options.root.string();
}

std::size_t VdirReminderStore::filesParsedForTest() const {
    return impl_->reader.parsed;
}

bool VdirReminderStore::waitForWorkerForTest(std::chrono::milliseconds limit) {
    return impl_->worker.waitForQueuedTasks(limit);
}

}  // namespace korvane::platform
