#pragma once

// VdirReminderStore: the user's reminders as iCalendar folders (the vdir layout that sync tools
// such as vdirsyncer and todoman keep): one folder per list, one .ics file per reminder (its
// first VTODO), a "displayname" file with the list's name (else the folder's name) and a "color"
// file with its colour ("#RRGGBB"). Lists sit at the root or in account folders below it (the
// account is that folder's path, empty at the root); a list the user cannot write allows no
// changes. A reminder's id is its file's path below the root.
//
// Access: not determined until the user connects, which the store records in the consent file
// (and makes a list "Reminders" when the root holds none); then granted while the root is a
// readable folder, denied when it is not.
//
// The files are read on a worker thread of the store's own and answered on the main queue;
// parsed files stay parsed until they change (size, time, inode). A file larger than the
// calendar reader's bound (16 MiB), one that is no calendar, and reminders past the count one
// fetch reads are left out and logged once. Writes edit the file's own lines
// (internal/ics_todo_file.h), replace it atomically and are committed when save() returns; a
// change the file would not read back as asked, or that would make the file larger than that
// bound ("reminder-store.too-large"), is refused and leaves the file as it was. The change, like
// any change of the folders, reaches the observers as one call per burst. The files and folders
// the store makes are the owner's alone (0600 in 0700 folders), as the program's other private
// stores are; a file another program made keeps its mode when it is changed.
//
// Main thread only (the worker never calls out).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>

#include "core/time/clock.h"
#include "platform/files/reminder_store.h"
#include "platform/linux/files/internal/vdir_folder.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class Paths;

struct VdirReminderStoreOptions {
    std::filesystem::path root;
    std::filesystem::path consentFile;
    // How long a burst of changes may go quiet before the observers hear of it.
    Duration changeQuietTime = std::chrono::milliseconds(300);
    // The reminders one fetch reads at most; a folder of more is read in part.
    std::size_t maxReminders = 20'000;
    // The largest reminder file read; a larger one is left out, and a save that would write
    // one is refused.
    std::size_t maxFileBytes = internal::kMaxVdirFileBytes;
};

// The program's folders: `$XDG_DATA_HOME/reminders`, and "reminders-access" in the program's
// data folder.
VdirReminderStoreOptions programVdirReminderOptions(const Paths& paths);

class VdirReminderStore final : public ReminderStore {
public:
    VdirReminderStore(Scheduler& mainQueue, VdirReminderStoreOptions options);
    ~VdirReminderStore() override;

    ReminderStoreAuthorization authorization() const override;
    void requestAccess(std::function<void(std::optional<std::string>)> done) override;
    std::vector<ReminderStoreList> lists() override;
    std::optional<std::string> defaultListID() override;
    void fetchIncomplete(std::function<void(std::vector<ReminderStoreItem>)> done) override;
    void fetchCompleted(WallTime since,
                        std::function<void(std::vector<ReminderStoreItem>)> done) override;
    std::optional<ReminderStoreItem> item(const std::string& id) override;
    Result<ReminderStoreItem> save(const ReminderStoreItem& item) override;
    Result<void> remove(const std::string& id) override;
    Subscription observeChanges(std::function<void()> changed) override;
    // The root folder.
    std::string folder() const override;

    // How many files were parsed since the store was made.
    std::size_t filesParsedForTest() const;
    // Waits until the worker has finished the fetches asked for; their answers then wait on the
    // main queue.
    bool waitForWorkerForTest(std::chrono::milliseconds limit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korvane::platform
