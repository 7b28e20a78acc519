#include "speech/hub/hub_file_download.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "core/text/ascii_text.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/thread_name.h"
#include "speech/hub/hub_artifact.h"
#include "speech/hub/hub_response.h"
#include "speech/hub/repo_path.h"
#include "speech/hub/retry_policy.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxAttempts = 4;
constexpr double kBaseDelay = 1.0;

const AppLogger& downloadLogger() {
    return ModelHub::logger();
}

HubError rateLimitedError(const HttpResponse& response, std::string_view doing) {
    HubError error = DownloadError::rateLimited(
        response.status, fmt::format("Rate limited while {} (HTTP {})", doing, response.status));
    if (auto seconds = retryAfterSeconds(response.headers, std::chrono::system_clock::now()))
        return error.withRetryAfter(*seconds);
    return error;
}

// The shared state of one transfer: the open partial file and the counters the watchdog reads.
// The body is written to the file in pieces of this size: the HTTP client hands it over 16 KiB
// at a time, and a write per 16 KiB costs a noticeable share of a fast transfer.
constexpr std::size_t kFileWriteBytes = 1u << 20;

struct TransferState {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<WriteHandle> handle;
    // Received bytes not yet in the file; written before the file is closed, however the
    // transfer ends, so that a partial file holds everything that arrived.
    std::string unwritten;
    std::int64_t bytesWritten = 0;
    std::int64_t expectedTotal = -1;
    std::optional<Error> writeError;
    bool finished = false;
    bool stalled = false;
};

// Appends the received bytes to the file (the state's lock held); false, with the error kept,
// when the file refuses them.
bool writeUnwritten(TransferState& state) {
    if (state.unwritten.empty() || state.writeError)
        return !state.writeError;
    auto appended = state.handle->write(state.unwritten);
    state.unwritten.clear();
    if (!appended) {
        state.writeError = appended.error();
        return false;
    }
    return true;
}

// Checks the transfer every stall window and stops it when fewer than minStallBytes arrived in
// the last one (also when nothing, not even a response, arrived).
class StallWatchdog {
public:
    StallWatchdog(TransferState& state, const DownloadConfig& config, std::string path,
                  CancellationSource& stop)
        : state_(state), config_(config), path_(std::move(path)), stop_(stop) {
        if (config_.minStallBytes >= 1 && config_.stallWindow > 0) {
            thread_ = std::thread([this] { run(); });
            nameThread(thread_, "stall-watchdog");
        }
    }
    ~StallWatchdog() {
        {
            std::lock_guard guard(state_.mutex);
            state_.finished = true;
            state_.changed.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    void run() {
        std::int64_t atWindowStart = 0;
        std::unique_lock lock(state_.mutex);
        while (!state_.finished) {
            if (state_.changed.wait_for(lock, seconds(config_.stallWindow),
                                        [this] { return state_.finished; })) {
                return;
            }
            const std::int64_t progress = state_.bytesWritten - atWindowStart;
            atWindowStart = state_.bytesWritten;
            if (progress < config_.minStallBytes) {
                state_.stalled = true;
                lock.unlock();
                downloadLogger().warning(
                    "Download of {} stalled (<{} bytes in {}s); canceling for retry.", path_,
                    config_.minStallBytes, static_cast<long long>(config_.stallWindow));
                stop_.cancel();
                return;
            }
        }
    }

    TransferState& state_;
    const DownloadConfig& config_;
    std::string path_;
    CancellationSource& stop_;
    std::thread thread_;
};

HubResult<fs::path> downloadAttempt(int attempt, const HubFileRequest& file,
                                    const HttpRequest& prepared, const fs::path& partial,
                                    const fs::path& sidecar, const HubContext& context) {
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled("download(" + file.path + ")")));
    HttpRequest request = prepared;
    const std::int64_t partialSize = fileSize(partial);
    std::int64_t resumeOffset = 0;

    if (auto stored = readFile(sidecar); !stored) {
        if (partialSize > 0)
            discardPartialDownload(partial);
    } else if (partialSize > 0) {
        const auto validator = std::string(trimmedAscii(*stored));
        if (validator.empty()) {
            discardPartialDownload(partial);
        } else if (file.size >= 1 && partialSize >= file.size) {
            // The earlier attempt may have finished the file before failing: keep it if it
            // passes the checks, without asking the hub again.
            if (validateDownloadedArtifact(partial, nullptr, file.path, file.size)) {
                std::error_code ignored;
                fs::remove(sidecar, ignored);
                return partial;
            }
            discardPartialDownload(partial);
        } else {
            request.setByteRange(static_cast<std::uint64_t>(partialSize));
            request.headers.set("If-Range", validator);
            downloadLogger().info("Resuming {} from byte {} (attempt {})", file.path, partialSize,
                                  attempt);
            resumeOffset = partialSize;
        }
    }

    auto response = streamDownload(
        request, partial, resumeOffset, file.path, file.config, file.progress,
        [&sidecar](const HttpResponse& head) { storeResumeValidator(head, sidecar); }, context);
    if (!response)
        return fail(response.error());

    const int status = response->status;
    if (status == 429 || status == 503)
        return fail(rateLimitedError(*response, "downloading " + file.path));
    if (status == 416) {
        discardPartialDownload(partial);
        return fail(HubError(
            DownloadError::invalidArtifact(file.path, "server rejected resume range (416)")));
    }
    if (status < 200 || status > 299) {
        return fail(HubError(
            DownloadError::downloadFailed(file.path, UnderlyingError::httpStatus(status))));
    }
    if (auto valid = validateDownloadedArtifact(partial, &*response, file.path, file.size);
        !valid) {
        discardPartialDownload(partial);
        return fail(valid.error());
    }
    std::error_code ignored;
    fs::remove(sidecar, ignored);
    return partial;
}

}  // namespace

std::string percentEncodePath(std::string_view path) {
    static constexpr std::string_view allowed = "-._~!$&'()*+,;=:@/";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos)
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

HubResult<FileDownloadOutcome> downloadHubFile(const HubFileRequest& file,
                                               const HubContext& context) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(file.destination, error)))
        return FileDownloadOutcome::alreadyPresent;
    // The path goes into the request address; one from a hostile listing must not climb out.
    if (!isSafeRepoPath(file.path)) {
        return fail(HubError(
            DownloadError::invalidArtifact(file.path, "unsafe path in the repository listing")));
    }

    const auto parent = file.destination.parent_path();
    if (file.repairBelow) {
        if (auto ready = ModelHub::ensureDirectory(parent, *file.repairBelow); !ready)
            return fail(HubError(ready.error()));
    } else {
        fs::create_directories(parent, error);
        if (error) {
            return fail(HubError(Error{
                "io", fmt::format("Could not create {}: {}", parent.string(), error.message())}));
        }
    }
    // A download killed while it wrote its resume validator left that write's temporary file
    // beside the model; nothing will ever finish it.
    removeStaleTemporaryFiles(parent, file.destination.filename().native());
    if (file.size == 0) {
        std::ofstream created(file.destination, std::ios::binary);
        if (!created)
            return fail(HubError(Error{"io", "Could not create " + file.destination.string()}));
        return FileDownloadOutcome::createdEmpty;
    }

    const auto& registry = context.hubRegistry();
    auto url = registry.resolveURL(file.repoID, percentEncodePath(file.path), file.revision);
    if (!url)
        return fail(HubError(url.error()));
    HttpRequest prepared;
    prepared.url = std::move(url).value();
    prepared.totalTimeout =
        std::chrono::milliseconds(static_cast<long long>(file.config.timeout * 1000));

    const auto partial = partialPathFor(file.destination);
    const auto sidecar = sidecarPathFor(partial);
    std::function<HubResult<fs::path>(int)> attempt = [&](int number) {
        return downloadAttempt(number, file, prepared, partial, sidecar, context);
    };
    auto finished =
        withDownloadRetry<fs::path>(file.path, kMaxAttempts, downloadLogger(), kBaseDelay, attempt,
                                    context.retrySleeper(), context.cancellation);
    if (!finished)
        return fail(finished.error());
    fs::remove(file.destination, error);
    fs::rename(*finished, file.destination, error);
    if (error) {
        return fail(HubError(Error{
            "io", fmt::format("Could not move {} into place: {}", file.path, error.message())}));
    }
    return FileDownloadOutcome::downloaded;
}

HubResult<HttpResponse> streamDownload(HttpRequest request, const fs::path& partial,
                                       std::int64_t resumeOffset, const std::string& path,
                                       const DownloadConfig& config,
                                       const DownloadProgressCallback& onProgress,
                                       const std::function<void(const HttpResponse&)>& onResponse,
                                       const HubContext& context) {
    TransferState state;
    // The transfer stops when the caller cancels, when the watchdog sees a stall, or when a chunk
    // cannot be written.
    CancellationSource stop;
    auto callerCancel = context.cancellation.onCancel([&stop] { stop.cancel(); });

    request.onResponse = [&](const HttpResponse& head) {
        auto start = acceptTransferResponse(head, partial, resumeOffset, onResponse);
        std::lock_guard guard(state.mutex);
        if (start.kind == TransferStart::Kind::allowWithFile) {
            state.handle = std::move(start.handle);
            state.bytesWritten = start.startingBytes;
            state.expectedTotal = start.expectedTotal;
        } else if (start.kind == TransferStart::Kind::cancelWithError && !state.writeError) {
            state.writeError = start.error;
        }
    };
    request.onData = [&](std::span<const std::byte> chunk) {
        std::int64_t written = 0;
        std::int64_t total = 0;
        {
            std::lock_guard guard(state.mutex);
            if (state.writeError)
                return false;
            if (!state.handle)
                return true;  // the body of an answer that is not written (a redirect, an error)
            state.unwritten.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
            if (state.unwritten.size() >= kFileWriteBytes && !writeUnwritten(state))
                return false;
            state.bytesWritten += static_cast<std::int64_t>(chunk.size());
            written = state.bytesWritten;
            total = state.expectedTotal;
        }
        if (onProgress)
            onProgress(written, total);
        return true;
    };

    HubContext transferContext = context;
    transferContext.cancellation = stop.token();
    std::optional<HubResult<HttpResponse>> response;
    {
        StallWatchdog watchdog(state, config, path, stop);
        response.emplace(performHubRequest(std::move(request), transferContext));
    }
    std::lock_guard guard(state.mutex);
    if (state.handle) {
        (void)writeUnwritten(state);
        state.handle->close();
    }
    if (state.stalled)
        return fail(HubError(DownloadError::stalled(path, config.stallWindow)));
    if (state.writeError)
        return fail(HubError(*state.writeError));
    return std::move(*response);
}

void storeResumeValidator(const HttpResponse& response, const fs::path& sidecar) {
    if (response.status == 206 || response.status < 200 || response.status > 299)
        return;
    std::error_code ignored;
    // Only a hint for resuming (lost, the download starts over), so not flushed to disk: the
    // flush would hold up the start of every download, by up to a second on a busy disk.
    AtomicWriteOptions hint;
    hint.durable = false;
    if (auto validator = resumeValidator(response.headers))
        (void)writeFileAtomically(sidecar, *validator, hint);
    else
        fs::remove(sidecar, ignored);
}

HubResult<std::string> fetchFileAttempt(const HttpRequest& request, const std::string& description,
                                        const HubContext& context) {
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled("fetchFile(" + description + ")")));
    auto response = performHubRequest(request, context);
    if (!response)
        return fail(response.error());
    const int status = response->status;
    if (status == 429 || status == 503)
        return fail(rateLimitedError(*response, "fetching " + description));
    if (status < 200 || status > 299) {
        return fail(HubError(
            DownloadError::downloadFailed(description, UnderlyingError::httpStatus(status))));
    }
    auto invalid = [&](std::string reason) {
        return fail(HubError(DownloadError::invalidArtifact(description, std::move(reason))));
    };
    if (auto type = response->headers.value("Content-Type")) {
        const std::string lowered = asciiLowercased(*type);
        if (lowered.find("text/html") != std::string::npos)
            return invalid("server returned Content-Type: " + lowered);
    }
    if (response->body.empty())
        return invalid("empty file");
    if (looksLikeHTML(response->body))
        return invalid("response body begins with HTML markup");
    return std::move(response->body);
}

}  // namespace korvane::speech
