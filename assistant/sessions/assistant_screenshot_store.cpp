#include "assistant/sessions/assistant_screenshot_store.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "platform/files/paths.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

const Logger& assistantScreenshotStoreLogger() {
    static const Logger logger("app.korvane", "Assistant");
    return logger;
}

// The folder's entries in listing order, hidden ones (and so the temporary files of atomic
// writes) left out; empty when the folder cannot be listed.
std::vector<fs::directory_entry> listEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return {};
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return {};
        if (it->path().filename().string().starts_with('.'))
            continue;
        entries.push_back(*it);
    }
    return entries;
}

}  // namespace

AssistantScreenshotStore& AssistantScreenshotStore::shared() {
    return ProgramInstance<AssistantScreenshotStore>::get("AssistantScreenshotStore::shared()");
}

AssistantScreenshotStore::AssistantScreenshotStore(fs::path directory,
                                                   const platform::PictureCodec& codec,
                                                   Executor& decodeQueue, Executor& mainQueue)
    : directory_(std::move(directory)),
      capture_(codec),
      decodeQueue_(decodeQueue),
      mainQueue_(mainQueue),
      stored_(scan(directory_)),
      folderListings_(1) {}

AssistantScreenshotStore::StoredFiles AssistantScreenshotStore::scan(const fs::path& folder) {
    StoredFiles files;
    for (const fs::directory_entry& entry : listEntries(folder)) {
        const auto parsed = AssistantScreenshot::parseFileName(entry.path().filename().string());
        if (parsed)
            files.insert_or_assign(parsed->id, entry.path());
    }
    return files;
}

std::string AssistantScreenshotStore::fileName(const AssistantScreenshot& picture) {
    std::string name = picture.id.toString();
    name += '@';
    name += fileScaleText(picture.captureScale);
    name += 'x';
    if (picture.source == AssistantScreenshot::Source::imported)
        name += "~imported";
    name += '.';
    name += fileExtension(picture.archiveFormat);
    return name;
}

AssistantScreenshotStore::FileInfo AssistantScreenshotStore::fileInfo(const fs::path& url) {
    FileInfo info{.url = url, .size = 0, .modified = WallTime::min()};
    std::error_code error;
    const std::uintmax_t size = fs::file_size(url, error);
    if (!error)
        info.size = size;
    const fs::file_time_type modified = fs::last_write_time(url, error);
    if (!error)
        info.modified = std::chrono::time_point_cast<WallTime::duration>(
            std::chrono::file_clock::to_sys(modified));
    return info;
}

void AssistantScreenshotStore::store(const AssistantScreenshot& picture) {
    if (stored_.contains(picture.id))
        return;
    std::error_code ignored;
    fs::create_directories(directory_, ignored);
    if (!removedStaleTemporaries_) {
        // Writes that a crash cut short leave hidden temporary files, which the cap never sees.
        removedStaleTemporaries_ = true;
        removeStaleTemporaryFiles(directory_, "");
    }
    const fs::path url = directory_ / fileName(picture);
    AtomicWriteOptions options;
    options.permissions = fs::perms::owner_read | fs::perms::owner_write;
    if (const Result<void> written = writeFileAtomically(url, picture.archiveData, options);
        !written) {
        // The session shows a placeholder where this picture was; the log says why. The error's
        // text names the file's full path, which holds the user's name, so it stays private.
        assistantScreenshotStoreLogger().error("Screenshot file {} not written ({} bytes): {} {}",
                                               url.filename().string(), picture.archiveData.size(),
                                               written.error().code,
                                               privateValue(written.error().message));
        return;
    }
    stored_.insert_or_assign(picture.id, url);
    trim();
}

void AssistantScreenshotStore::loadScreenshot(
    Uuid id, WallTime capturedAt, std::function<void(std::optional<AssistantScreenshot>)> done) {
    const auto found = stored_.find(id);
    std::optional<AssistantScreenshot::FileName> name;
    if (found != stored_.end())
        name = AssistantScreenshot::parseFileName(found->second.filename().string());
    if (!name) {
        mainQueue_.post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    // The decoding task holds values only, never the store.
    decodeQueue_.post([capture = capture_, &mainQueue = mainQueue_, url = found->second,
                       name = *name, id, capturedAt, done = std::move(done)]() mutable {
        std::optional<ScreenshotCaptureService::Derived> derived =
            capture.derivedFromFileAt(url, name.format);
        mainQueue.post(
            [derived = std::move(derived), name, id, capturedAt, done = std::move(done)]() mutable {
                if (!derived)
                    return done(std::nullopt);
                done(AssistantScreenshot{
                    .id = id,
                    .archiveData = std::move(derived->archive),
                    .archiveFormat = name.format,
                    .pixelSize = derived->pixelSize,
                    .captureScale = name.scale,
                    .requestData = std::move(derived->request),
                    .thumbnail = {.size = derived->preview.size,
                                  .png = std::move(derived->preview.bytes)},
                    .capturedAt = capturedAt,
                    .source = name.source,
                });
            });
    });
}

void AssistantScreenshotStore::remove(const std::unordered_set<Uuid>& ids) {
    for (const Uuid& id : ids) {
        const auto found = stored_.find(id);
        if (found == stored_.end())
            continue;
        const fs::path url = std::move(found->second);
        stored_.erase(found);
        std::error_code ignored;
        fs::remove(url, ignored);
    }
}

void AssistantScreenshotStore::trim() {
    ++folderListings_;
    std::vector<FileInfo> files;
    std::uint64_t total = 0;
    for (const fs::directory_entry& entry : listEntries(directory_)) {
        files.push_back(fileInfo(entry.path()));
        total += files.back().size;
    }
    if (total <= kSizeCap)
        return;
    std::stable_sort(files.begin(), files.end(),
                     [](const FileInfo& a, const FileInfo& b) { return a.modified < b.modified; });
    for (const FileInfo& file : files) {
        if (total <= kSizeCap)
            break;
        std::error_code ignored;
        fs::remove(file.url, ignored);
        // An id is forgotten only with the file it is stored under: deleting an older duplicate
        // of a picture keeps the file the store knows.
        if (const auto name = AssistantScreenshot::parseFileName(file.url.filename().string())) {
            const auto found = stored_.find(name->id);
            if (found != stored_.end() && found->second == file.url)
                stored_.erase(found);
        }
        total -= std::min(total, file.size);
    }
}

}  // namespace korvane
