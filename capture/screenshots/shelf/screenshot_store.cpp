#include "capture/screenshots/shelf/screenshot_store.h"

#include <system_error>
#include <utility>

#include "capture/screenshots/shelf/screenshot_record_json.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "platform/media/picture_codec.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

const Logger& screenshotStoreLog() {
    static const Logger logger("app.korvane", "Screenshot");
    return logger;
}

constexpr fs::perms kOwnerOnlyFolder = fs::perms::owner_all;

}  // namespace

ScreenshotStore::ScreenshotStore(fs::path folder, Executor& mainQueue)
    : folder_(std::move(folder)),
      mainQueue_(mainQueue),
      shelfFile_(folder_ / kShelfFileName, {.label = "Screenshot shelf", .sizeLimit = kMebibyte}),
      queue_("app.korvane.screenshot-store") {}

ScreenshotStore::~ScreenshotStore() = default;

std::optional<fs::path> ScreenshotStore::pictureFile(const ScreenshotRecord& record) const {
    if (!isPlainScreenshotFileName(record.fileName))
        return std::nullopt;
    return folder_ / record.id.toString() / record.fileName;
}

bool ScreenshotStore::makeFolder(const fs::path& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error)) {
        screenshotStoreLog().error("The screenshot folder can't be made: {}", error.message());
        return false;
    }
    fs::permissions(path, kOwnerOnlyFolder, fs::perm_options::replace, error);
    return true;
}

std::vector<ScreenshotRecord> ScreenshotStore::load() {
    std::optional<DecodedShelfFile> decoded;
    {
        const std::lock_guard lock(shelfFileMutex_);
        decoded = shelfFile_.load(decodeShelfFile);
        if (decoded && decoded->unreadable > 0) {
            // The readable records are kept; the file itself is set aside before the next save,
            // so that the entries that did not read are not lost unseen.
            shelfFile_.markDamaged(std::to_string(decoded->unreadable) +
                                   " screenshot records do not read");
        }
    }
    // Only a list that read whole, or that is not there, tells which folders are orphans.
    const bool listIsWhole = decoded ? decoded->unreadable == 0
                                     : shelfFile_.state() == StoreFile::State::missing;
    if (listIsWhole && !std::exchange(swept_, true)) {
        std::set<std::string> named;
        if (decoded)
            for (const ScreenshotRecord& record : decoded->records)
                named.insert(record.id.toString());
        queue_.post([this, named = std::move(named)] { sweepOrphanFolders(named); });
    }
    if (!decoded)
        return {};
    std::vector<ScreenshotRecord> present;
    for (ScreenshotRecord& record : decoded->records) {
        std::error_code error;
        const std::optional<fs::path> file = pictureFile(record);
        if (!file || !fs::is_regular_file(*file, error))
            continue;
        // What a picture write that was killed left beside the picture.
        removeStaleTemporaryFiles(file->parent_path(), record.fileName);
        present.push_back(std::move(record));
    }
    return present;
}

void ScreenshotStore::savePicture(std::string png, ScreenshotRecord record) {
    queue_.post([this, png = std::move(png), record = std::move(record)] {
        const std::optional<fs::path> file = pictureFile(record);
        if (!file) {
            screenshotStoreLog().error("A screenshot with an unusable file name was not written");
            return;
        }
        if (!makeFolder(folder_) || !makeFolder(file->parent_path()))
            return;
        const auto written = writeFileAtomically(
            *file, png, {.permissions = fs::perms::owner_read | fs::perms::owner_write});
        if (!written)
            screenshotStoreLog().error("A screenshot wasn't written: {}", written.error().message);
    });
}

void ScreenshotStore::saveRecords(std::vector<ScreenshotRecord> records) {
    queue_.post([this, records = std::move(records)] {
        if (!makeFolder(folder_))
            return;
        const std::lock_guard lock(shelfFileMutex_);
        const auto saved = shelfFile_.save(encodeShelfFile(records));
        if (!saved)
            screenshotStoreLog().error("The screenshot shelf wasn't saved: {}",
                                       saved.error().message);
    });
}

void ScreenshotStore::removePictures(std::vector<ScreenshotRecord> records) {
    if (records.empty())
        return;
    queue_.post([this, records = std::move(records)] {
        for (const ScreenshotRecord& record : records) {
            std::error_code ignored;
            fs::remove_all(folder_ / record.id.toString(), ignored);
        }
    });
}

void ScreenshotStore::sweepOrphanFolders(const std::set<std::string>& named) const {
    std::size_t folders = 0;
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        const auto id = Uuid::parse(name);
        // Only a real folder named as a record's is one of ours.
        if (!id || id->toString() != name || named.contains(name) ||
            !fs::is_directory(entry.symlink_status(error)))
            continue;
        std::vector<fs::path> files;
        std::uintmax_t size = 0;
        bool onlyFiles = true;
        for (const fs::directory_entry& inside : fs::directory_iterator(entry.path(), error)) {
            if (!fs::is_regular_file(inside.symlink_status(error))) {
                onlyFiles = false;
                break;
            }
            size += inside.file_size(error);
            files.push_back(inside.path());
        }
        if (!onlyFiles || error) {
            screenshotStoreLog().notice("An unlisted screenshot folder holds more than pictures; "
                                        "it stays");
            continue;
        }
        for (const fs::path& file : files)
            fs::remove(file, error);
        if (fs::remove(entry.path(), error)) {
            ++folders;
            bytes += size;
        }
    }
    if (folders > 0)
        screenshotStoreLog().notice("Removed {} screenshot folders the shelf no longer lists "
                                    "({} bytes)",
                                    folders, bytes);
}

void ScreenshotStore::data(const ScreenshotRecord& record,
                           std::function<void(std::optional<std::string>)> done) {
    queue_.post([this, file = pictureFile(record), done = std::move(done)]() mutable {
        std::optional<std::string> png;
        if (file) {
            if (auto read = readFile(*file, platform::kMaxPictureBytes))
                png = std::move(read).value();
        }
        mainQueue_.post(
            [done = std::move(done), png = std::move(png)]() mutable { done(std::move(png)); });
    });
}

}  // namespace korvane
