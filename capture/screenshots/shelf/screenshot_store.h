#pragma once

// ScreenshotStore: the files of the shelf. Each record's picture lives at
// <folder>/<record id, upper-case>/<fileName>; the shelf list is <folder>/shelf.json
// (screenshot_record_json.h). The program's store is in "Korvane/Screenshots" of the data
// folder. The folders are the owner's alone (0700), pictures and list are written atomically,
// and every write, save, delete and read runs in order on the store's own serial queue
// "app.korvane.screenshot-store"; failures there are logged (under "Screenshot") and not
// reported.
//
// A shelf.json with records that do not read keeps the others, and is renamed aside before the
// next save so that what was there is never replaced unseen. Record folders are removed by
// removePictures, and once, when the store is first loaded from a list that read whole (or is
// not there), the record folders the list does not name are swept: the leftovers of a program
// killed between writing a picture and the list, or between the list and the removal. A swept
// folder is a real folder named as a record's, holding regular files only (no link is followed,
// and a folder with anything else in it stays). load() runs on the caller's thread, the rest
// return at once.

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/scheduling/serial_queue.h"
#include "core/files/store_file.h"

namespace korvane {

class Executor;

class ScreenshotStore {
public:
    static constexpr const char* kFolderName = "Screenshots";
    static constexpr const char* kShelfFileName = "shelf.json";

    // Answers of data() are posted to `mainQueue`, which must outlive the store.
    ScreenshotStore(std::filesystem::path folder, Executor& mainQueue);
    // Runs the writes already asked for.
    ~ScreenshotStore();
    ScreenshotStore(const ScreenshotStore&) = delete;
    ScreenshotStore& operator=(const ScreenshotStore&) = delete;

    // The stored records, in file order, of those whose picture file is there; empty for a
    // missing, unreadable or damaged file. Removes the leftovers of killed writes of those
    // pictures.
    std::vector<ScreenshotRecord> load();
    // Writes the record's picture, creating its folders.
    void savePicture(std::string png, ScreenshotRecord record);
    // Replaces shelf.json with these records.
    void saveRecords(std::vector<ScreenshotRecord> records);
    // Removes each record's folder, picture included; an empty list does nothing.
    void removePictures(std::vector<ScreenshotRecord> records);
    // The record's picture, read on the queue and answered on the main queue; none when it
    // cannot be read.
    void data(const ScreenshotRecord& record,
              std::function<void(std::optional<std::string> png)> done);

    // Where a record's picture lives; none for a file name that would leave its folder.
    std::optional<std::filesystem::path> pictureFile(const ScreenshotRecord& record) const;
    const std::filesystem::path& folder() const { return folder_; }

    // Waits until the work asked for so far has run; false when `limit` passed first.
    bool waitForQueuedWorkForTest(std::chrono::milliseconds limit) {
        return queue_.waitForQueuedTasks(limit);
    }

private:
    bool makeFolder(const std::filesystem::path& path) const;
    // On the queue: removes the record folders whose names are not in `named`.
    void sweepOrphanFolders(const std::set<std::string>& named) const;

    std::filesystem::path folder_;
    Executor& mainQueue_;
    std::mutex shelfFileMutex_;  // the list is read on the caller's thread, saved on the queue
    StoreFile shelfFile_;
    bool swept_ = false;  // the first load swept the orphan folders
    // Last: destroyed first, so that its pending tasks still find the members above.
    SerialQueue queue_;
};

}  // namespace korvane
