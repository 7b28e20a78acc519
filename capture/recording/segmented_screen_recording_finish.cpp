// The finishing step of SegmentedScreenRecordingService: the written segments become one movie
// in the chosen folder, else in the fallback folder, then measured, with its poster.

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cmath>
#include <system_error>
#include <utility>

#include "capture/recording/screen_recording_file_name.h"
#include "capture/recording/segmented_screen_recording_service.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "platform/media/movie_files.h"

namespace korvane {

namespace fs = std::filesystem;

namespace segmented_screen_recording_finish {

bool entryExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// `name` in `folder`, or, when a file already has it, the name with " 2", " 3", ... before its
// extension: the first one free.
std::string uniqueName(const fs::path& folder, const std::string& name) {
    if (!entryExists(folder / name))
        return name;
    const fs::path split(name);
    const std::string base = split.stem().string();
    const std::string extension = split.extension().string();  // with its point, or empty
    for (int number = 2;; ++number) {
        std::string candidate = base + " " + std::to_string(number) + extension;
        if (!entryExists(folder / candidate))
            return candidate;
    }
}

// Moves `from` to `to`, never over an existing file. A rename where both are on one file system;
// across file systems (the work folder lives in a memory file system) a copy, then the source
// goes.
Result<void> moveFile(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    const int renameError = errno;
    if (renameError != EXDEV && renameError != EINVAL)
        return fail("move-failed", std::error_code(renameError, std::generic_category()).message());
    std::error_code error;
    if (!fs::copy_file(from, to, fs::copy_options::none, error)) {
        if (error != std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(to, ignored);
        }
        return fail("move-failed", error.message());
    }
    std::error_code ignored;
    fs::remove(from, ignored);
    return {};
}

// One segment is moved into place with the bits of a new file the user keeps (the umask's);
// several are joined without re-encoding. Blocks: runs on the movie-work queue.
Result<void> joinSegments(platform::MovieFiles& movies, const std::vector<fs::path>& segments,
                          const fs::path& destination, platform::MovieFormat::Codec codec) {
    if (segments.size() != 1)
        return movies.join(segments, destination, codec);
    if (Result<void> moved = moveFile(segments.front(), destination); !moved)
        return moved;
    std::error_code error;
    fs::permissions(destination, userFilePermissions(), fs::perm_options::replace, error);
    if (error)
        return fail("permissions-failed", error.message());
    return {};
}

std::int64_t wholePixels(double value) {
    return std::isfinite(value) && value > 0 ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace segmented_screen_recording_finish

using namespace segmented_screen_recording_finish;

void SegmentedScreenRecordingService::finish(Recorded recorded) {
    std::vector<fs::path> written;
    for (const fs::path& segment : recorded.segments)
        if (entryExists(segment))
            written.push_back(segment);
    if (written.empty()) {
        log().error("The recording couldn't be saved: nothing was written");
        if (recorded.workFolder) {
            std::error_code ignored;
            fs::remove_all(*recorded.workFolder, ignored);
        }
        return endFinishingWithFailure();
    }
    std::vector<fs::path> candidates{recorded.options.folder};
    if (const std::optional<fs::path> fallback = environment_.fallbackFolder();
        fallback && standardized(*fallback) != standardized(recorded.options.folder))
        candidates.push_back(*fallback);
    saveToCandidate(std::make_shared<const Recorded>(std::move(recorded)), std::move(written),
                    std::move(candidates), 0);
}

void SegmentedScreenRecordingService::saveToCandidate(std::shared_ptr<const Recorded> recorded,
                                                      std::vector<fs::path> written,
                                                      std::vector<fs::path> candidates,
                                                      std::size_t index) {
    const fs::path folder = candidates[index];
    const std::vector<fs::path> segments = written;
    save(segments, folder, recorded->options, recorded->startedAt, recorded->mode,
         [this, weak = std::weak_ptr(lifeline_), recorded, written = std::move(written),
          candidates = std::move(candidates), index](Result<ScreenRecordingResult> saved) mutable {
             if (!weak.lock())
                 return;
             const fs::path& folder = candidates[index];
             if (saved)
                 return finishSaved(recorded, folder, std::move(saved.value()));
             log().error("The recording couldn't be saved in {}: {}", folder.string(),
                         saved.error().message);
             // Tested again at the next start.
             writableFolders_.erase(standardized(folder));
             if (index + 1 < candidates.size())
                 return saveToCandidate(std::move(recorded), std::move(written),
                                        std::move(candidates), index + 1);
             if (recorded->workFolder)
                 log().error("The recording's segments are kept in {}",
                             recorded->workFolder->string());
             endFinishingWithFailure();
         });
}

void SegmentedScreenRecordingService::save(const std::vector<fs::path>& segments,
                                           const fs::path& folder,
                                           const ScreenRecordingOptions& options, WallTime date,
                                           ScreenRecordingMode mode, SaveDone done) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return done(fail("unwritable-folder", error.message()));
    const bool hevc = options.format == ScreenRecordingFormat::hevc;
    const std::string name =
        uniqueName(folder, screenRecordingFileName(date, {}) + (hevc ? ".mov" : ".mp4"));
    const fs::path destination = folder / name;
    const platform::MovieFormat::Codec codec =
        hevc ? platform::MovieFormat::Codec::hevc : platform::MovieFormat::Codec::h264;

    platform::MovieFiles& movies = environment_.movies;
    Executor& main = environment_.mainQueue;
    environment_.movieWork.post([&movies, &main, weak = std::weak_ptr(lifeline_), segments,
                                 destination, codec, date, mode, done = std::move(done)]() mutable {
        Result<void> joined = joinSegments(movies, segments, destination, codec);
        const platform::MovieMetrics metrics =
            joined ? movies.metrics(destination) : platform::MovieMetrics{};
        main.post([weak, joined = std::move(joined), metrics, destination, date, mode,
                   done = std::move(done)] {
            if (!weak.lock())
                return;
            if (!joined)
                return done(fail(joined.error()));
            std::error_code sizeError;
            const std::uintmax_t size = fs::file_size(destination, sizeError);
            done(ScreenRecordingResult{
                .id = Uuid::random(),
                .url = destination,
                .date = date,
                .mode = mode,
                .duration =
                    std::isfinite(metrics.duration) && metrics.duration > 0 ? metrics.duration : 0,
                .pixelWidth = wholePixels(metrics.pixelWidth),
                .pixelHeight = wholePixels(metrics.pixelHeight),
                .byteCount = sizeError ? 0 : static_cast<std::int64_t>(size),
            });
        });
    });
}

void SegmentedScreenRecordingService::finishSaved(std::shared_ptr<const Recorded> recorded,
                                                  const fs::path& folder,
                                                  ScreenRecordingResult result) {
    if (recorded->workFolder) {
        std::error_code ignored;
        fs::remove_all(*recorded->workFolder, ignored);
    }
    platform::MovieFiles& movies = environment_.movies;
    Executor& main = environment_.mainQueue;
    environment_.movieWork.post([this, &movies, &main, weak = std::weak_ptr(lifeline_),
                                 recorded = std::move(recorded), folder,
                                 result = std::move(result)]() mutable {
        std::optional<platform::OpaquePixels> picture = movies.posterFrame(result.url, kPosterSize);
        main.post([this, weak, recorded = std::move(recorded), folder, result = std::move(result),
                   picture = std::move(picture)]() mutable {
            if (!weak.lock())
                return;
            poster.set(std::move(picture));
            resetToIdle();
            preview.set(ScreenRecordingPreview{std::move(result)});
            if (recordingObserver)
                recordingObserver->didFinish();
            if (folder != recorded->options.folder && report)
                report({ScreenRecordingReport::Kind::savedElsewhere, displayName(folder),
                        displayName(recorded->options.folder)});
        });
    });
}

void SegmentedScreenRecordingService::endFinishingWithFailure() {
    resetToIdle();
    showFailure({ScreenRecordingFailure::Kind::failed});
}

}  // namespace korvane
