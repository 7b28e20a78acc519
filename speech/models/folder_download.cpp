#include "speech/models/folder_download.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "core/scheduling/thread_name.h"
#include "speech/hub/hub_file_download.h"
#include "speech/hub/hub_tree_lister.h"
#include "speech/models/model_cache.h"

namespace korvane::speech {

namespace fs = std::filesystem;

HubResult<void> ModelHub::downloadFolder(Repo repo, std::string_view path,
                                         const fs::path& destination, const DownloadConfig& config,
                                         const DownloadProgressHandler& progressHandler,
                                         const std::function<bool(std::string_view)>& skip,
                                         const HubContext& context) {
    const std::string folder = folderName(repo);
    const std::string folderPath(path);
    if (hubOfflineMode()) {
        return fail(HubError(
            DownloadError::networkDisabled("download(" + folder + "/" + folderPath + ")")));
    }
    const fs::path target = destination / fs::path(folderPath);
    auto lock = lockRepository(target);

    if (progressHandler)
        progressHandler({0.0, DownloadPhase::listing()});
    const std::string repoRevision = revision(repo, context.hubRegistry());
    const std::string repoID = repositoryId(repo);
    auto listed = listTree(repoID, repoRevision, folderPath, context,
                           [&](std::string_view entry, bool) { return !skip || !skip(entry); });
    if (!listed)
        return fail(listed.error());
    const std::vector<RemoteFile> files = std::move(listed).value();

    if (auto prepared = prepareRepoDirectory(target, repoRevision); !prepared)
        return fail(HubError(prepared.error()));

    const int fileCount = static_cast<int>(files.size());
    logger().info("Found {} files in {}", fileCount, folderPath);
    std::int64_t total = 0;
    for (const auto& file : files)
        total += std::max<std::int64_t>(file.size, 0);
    if (progressHandler) {
        progressHandler({fileCount == 0 ? 1.0 : 0.0, DownloadPhase::downloading(0, fileCount)});
    }
    ConcurrentProgress progress(ProgressReporter{progressHandler, 1.0}, total, fileCount);

    // Listing paths are untrusted: every destination must stay inside the target folder.
    std::vector<fs::path> destinations;
    for (const auto& file : files) {
        auto local = destinationFor(destination, file.path, std::nullopt);
        if (!local || !isStrictlyBelow(*local, target)) {
            return fail(HubError(
                DownloadError::invalidArtifact(file.path, "unsafe path in the folder listing")));
        }
        destinations.push_back(std::move(*local));
    }

    // The first failure stops the other transfers; the caller's cancellation does too.
    CancellationSource stop;
    auto callerCancel = context.cancellation.onCancel([&stop] { stop.cancel(); });
    HubContext childContext = context;
    childContext.cancellation = stop.token();

    std::mutex failureMutex;
    std::optional<HubError> firstFailure;
    std::mutex countMutex;
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < fileCount && !stop.cancelled(); i = next++) {
            const RemoteFile& file = files[static_cast<std::size_t>(i)];
            HubFileRequest request;
            request.path = file.path;
            request.size = file.size;
            request.repoID = repoID;
            request.revision = repoRevision;
            request.destination = destinations[static_cast<std::size_t>(i)];
            request.config = config;
            if (file.size > 0 && progressHandler)
                request.progress = progress.fileProgressHandler(i);
            auto outcome = downloadHubFile(request, childContext);
            if (!outcome) {
                std::lock_guard guard(failureMutex);
                if (!firstFailure)
                    firstFailure = outcome.error();
                stop.cancel();
                return;
            }
            // A file is counted and its count line written under one lock, so that the lines of
            // concurrent transfers come out in the order of their counts.
            std::lock_guard counting(countMutex);
            const int finished = progress.fileCompleted(i, file.size);
            if (*outcome != FileDownloadOutcome::alreadyPresent &&
                (finished % 5 == 0 || finished == fileCount)) {
                logger().info("Downloaded {}/{} {} files", finished, fileCount, folderPath);
            }
        }
    };
    const int workers = fileCount == 0 ? 0 : std::clamp(config.maxConcurrentFiles, 1, fileCount);
    std::vector<std::thread> threads;
    for (int k = 1; k < workers; ++k)
        nameThread(threads.emplace_back(worker), "folder-download");
    if (workers > 0)
        worker();
    for (auto& thread : threads)
        thread.join();

    if (firstFailure)
        return fail(std::move(*firstFailure));
    if (context.cancellation.cancelled())
        return fail(internal::cancelledError());
    logger().info("Downloaded {} from {}", folderPath, folder);
    return {};
}

HubResult<void> ModelHub::downloadSubfolder(Repo repo, std::string_view subPath,
                                            const fs::path& destination,
                                            const std::function<bool(std::string_view)>& skip,
                                            const DownloadProgressHandler& progressHandler,
                                            const HubContext& context) {
    return downloadFolder(repo, subPath, destination, DownloadConfig::defaults(), progressHandler,
                          skip, context);
}

HubResult<HttpResponse> ModelHub::fetchWithAuth(const std::string& url, const HubContext& context) {
    return authorizedHubGet(url, "fetchWithAuth(" + url + ")", context);
}

HubResult<std::string> ModelHub::fetchFile(const std::string& url, std::string_view name,
                                           int maxAttempts, double baseDelay,
                                           const HubContext& context) {
    const std::string label(name);
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled("fetchFile(" + label + ")")));
    HttpRequest request;
    request.url = url;
    request.totalTimeout =
        std::chrono::milliseconds(static_cast<long long>(kHubRequestTimeout * 1000));
    std::function<HubResult<std::string>(int)> attempt = [&](int) {
        return fetchFileAttempt(request, label, context);
    };
    return withDownloadRetry<std::string>(label, maxAttempts, logger(), baseDelay, attempt,
                                          context.retrySleeper(), context.cancellation);
}

}  // namespace korvane::speech
