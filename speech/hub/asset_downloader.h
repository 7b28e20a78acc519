#pragma once

// AssetDownloader: fetches one auxiliary file (a lexicon, a dictionary, a small model asset) from
// a web address to a fixed local path. One request: no resume, no retries, no progress; the
// resumable multi-file model download is a different path. Holds no state.
//
// How the bytes reach the destination is the descriptor's transfer mode: `data` fetches the whole
// body into memory and hands it to its action; `file` streams the body into a temporary file in
// the destination's folder and hands that file to its action. The ready-made actions replace the
// destination in one rename, so a reader finds the old file or the complete new one, never a
// partial one. A failed, cancelled or cut-off transfer removes its temporary file and leaves the
// destination as it was.
//
// The calls block until the transfer ends: run them on a worker (the loaders' own serial queue),
// never on the main queue. Different descriptors may be downloaded concurrently over one session;
// two downloads to the same destination are not coordinated. Log lines go to the caller's logger.
//
// Failures: the downloader's own AssetDownloaderError (as an Error, see toError()) when the answer
// is not a success; otherwise the HTTP client's, the file system's or the action's error as is.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/hub/download_session.h"

namespace korvane::speech {

struct AssetDownloaderError {
    enum class Kind { invalidResponse };

    Kind kind = Kind::invalidResponse;
    // The asset's human-readable name.
    std::string assetDescription;
    // The HTTP status of the answer, or -1 when the answer was not an HTTP response.
    int statusCode = -1;

    bool operator==(const AssetDownloaderError&) const = default;
    // "Unexpected response (status 404) while downloading English lexicon"
    std::string description() const;
    // The same failure as the project's general error (code "asset-downloader.invalid-response").
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);
};

class AssetDownloader {
public:
    AssetDownloader() = delete;

    // How the fetched bytes reach the destination, with the action that puts them there. Callers
    // may pass their own action; its error reaches the caller as is.
    class TransferMode {
    public:
        enum class Kind { data, file };
        // Called with the whole body and the destination.
        using DataAction = std::function<Result<void>(std::string_view body,
                                                      const std::filesystem::path& destination)>;
        // Called with the complete temporary file (in the destination's folder) and the
        // destination. A temporary file the action leaves in place is removed afterwards.
        using FileAction = std::function<Result<void>(const std::filesystem::path& temporary,
                                                      const std::filesystem::path& destination)>;

        static TransferMode data(DataAction action = writeAtomically);
        static TransferMode file(FileAction action = moveIntoPlace);

        Kind kind() const { return action_.index() == 0 ? Kind::data : Kind::file; }

        // The ready-made data action: writes the body to a temporary file beside the destination
        // and renames it over the destination (permissions: the old file's, else 0644).
        static Result<void> writeAtomically(std::string_view body,
                                            const std::filesystem::path& destination);
        // The ready-made file action: renames the temporary file over the destination in one
        // step. Both must be on one file system, as the downloader's temporary file is.
        static Result<void> moveIntoPlace(const std::filesystem::path& temporary,
                                          const std::filesystem::path& destination);

    private:
        friend class AssetDownloader;
        explicit TransferMode(std::variant<DataAction, FileAction> action)
            : action_(std::move(action)) {}
        std::variant<DataAction, FileAction> action_;
    };

    struct Descriptor {
        // Human-readable name of the asset, used in log lines and errors.
        std::string description;
        // Where the asset is fetched from: an http:// or https:// address.
        std::string remoteURL;
        // Where the asset must end up.
        std::filesystem::path destinationURL;
        // When set, an existing file at the destination counts as done.
        bool skipIfExists = false;
        TransferMode transferMode = TransferMode::data();
    };

    // Fetches the descriptor's asset into place and returns the destination. With skipIfExists
    // and a file already there, returns at once without touching the network or the disk.
    static Result<std::filesystem::path> download(const Descriptor& descriptor,
                                                  const DownloadSession& session,
                                                  const AppLogger& logger,
                                                  const CancellationToken& token = {});

    // Fetches `remoteURL` into memory and returns the body, writing nothing.
    static Result<std::string> fetchData(std::string_view remoteURL, std::string_view description,
                                         const DownloadSession& session, const AppLogger& logger,
                                         const CancellationToken& token = {});
};

}  // namespace korvane::speech
