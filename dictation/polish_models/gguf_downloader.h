#pragma once

// GGUFDownloader: moves one model file from the model hub into a partial file. It streams the
// body of one GET into the file chunk by chunk, resumes from the bytes already there with an
// open-ended Range request, refuses a partial answer that does not start where it resumed, starts
// over when the server ignores the range, and reports progress as a fraction of the expected
// size (one report per chunk, not clamped). It knows nothing of catalogues or digests: the caller
// verifies and installs the file.
//
// Failures: a server status other than 200 or a fitting 206 is PolishDownloadError::serverError
// (toError()); transport failures are the HTTP client's errors ("timeout" when nothing arrived
// for the idle limit, "cancelled" when the token fired); file errors have the code "io". Bytes
// written before a failure stay in the partial file, for the caller to keep or delete.
//
// download() blocks until the transfer ends: run it on a worker. The progress callback runs on
// that worker. One downloader may serve several downloads, one at a time.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheduling/cancellation.h"
#include "core/result.h"

namespace korvane {

class HttpClient;

class GGUFDownloader {
public:
    using Progress = std::function<void(double fraction)>;

    // `client` outlives the downloader. The transfer fails once nothing has arrived for
    // `idleTimeout`; there is no limit on the whole transfer.
    explicit GGUFDownloader(const HttpClient& client,
                            std::chrono::milliseconds idleTimeout = std::chrono::seconds(60));

    // Fetches `url` into `partial`. `expectedBytes` of 0 or less means the size is unknown (any
    // partial file is then discarded first). A partial file already of the expected size is
    // taken as complete without a request.
    Result<void> download(const std::string& url, const std::filesystem::path& partial,
                          std::int64_t expectedBytes, const Progress& onProgress,
                          const CancellationToken& token = {}) const;

private:
    const HttpClient& client_;
    std::chrono::milliseconds idleTimeout_;
};

// Whether a reply resumes at `offset`: a 206 with a Content-Range whose last blank-separated
// piece ("bytes 100-199/200" gives "100-199/200") starts, before its first "-", with the decimal
// number `offset` (an optional leading "+" is accepted). Anything else is no match.
bool contentRangeMatches(int status, const std::optional<std::string>& header, std::int64_t offset);

}  // namespace korvane
