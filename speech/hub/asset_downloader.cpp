#include "speech/hub/asset_downloader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <system_error>

#include "core/text/ascii_text.h"
#include "core/files/atomic_file.h"
#include "core/http/http_request.h"
#include "core/http/url.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInvalidResponseCode = "asset-downloader.invalid-response";

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

// Only web addresses are fetched. Any other location (a local file, a data URL) would not answer
// with an HTTP response, so it is refused as one, without being read.
bool isWebAddress(std::string_view url) {
    return hasUrlScheme(url, "http") || hasUrlScheme(url, "https");
}

Error invalidResponse(std::string_view description, int status) {
    return AssetDownloaderError{AssetDownloaderError::Kind::invalidResponse,
                                std::string(description), status}
        .toError();
}

// Where the body of a successful answer goes. `begin` runs once the answer is known to be a
// success (before the first chunk, or at the end when the body is empty); a failure of either
// stops the transfer and becomes the fetch's error.
struct BodySink {
    std::function<Result<void>()> begin;
    std::function<Result<void>(std::string_view chunk)> append;
};

// Fetches `url` into `sink`. An answer outside 200-299 fails with invalidResponse and its body is
// not read: the transfer stops at its first chunk.
Result<void> fetch(const std::string& url, std::string_view description,
                   const DownloadSession& session, const CancellationToken& token, BodySink& sink) {
    if (!isWebAddress(url))
        return fail(invalidResponse(description, -1));

    HttpRequest request = session.get(url);
    int status = 0;
    bool accepted = false;
    std::optional<Error> localFailure;
    request.onResponse = [&](const HttpResponse& head) {
        status = head.status;
        if (!isSuccess(status))
            return;
        if (auto begun = sink.begin(); !begun) {
            localFailure = begun.error();
            return;
        }
        accepted = true;
    };
    request.onData = [&](std::span<const std::byte> chunk) {
        if (!accepted)
            return false;
        auto appended = sink.append({reinterpret_cast<const char*>(chunk.data()), chunk.size()});
        if (!appended) {
            localFailure = appended.error();
            return false;
        }
        return true;
    };

    auto response = session.client().perform(request, token);
    if (localFailure)
        return fail(std::move(*localFailure));
    if (status != 0 && !isSuccess(status))
        return fail(invalidResponse(description, status));
    if (!response)
        return fail(response.error());
    if (!isSuccess(response->status))
        return fail(invalidResponse(description, response->status));
    return {};
}

Result<void> fetchIntoMemory(const std::string& url, std::string_view description,
                             const DownloadSession& session, const CancellationToken& token,
                             std::string& body) {
    BodySink sink{
        [&]() -> Result<void> {
            body.clear();
            return {};
        },
        [&](std::string_view chunk) -> Result<void> {
            body.append(chunk);
            return {};
        },
    };
    return fetch(url, description, session, token, sink);
}

Result<void> downloadData(const AssetDownloader::Descriptor& descriptor,
                          const DownloadSession& session, const CancellationToken& token,
                          const AssetDownloader::TransferMode::DataAction& action) {
    std::string body;
    if (auto fetched =
            fetchIntoMemory(descriptor.remoteURL, descriptor.description, session, token, body);
        !fetched) {
        return fetched;
    }
    return action(body, descriptor.destinationURL);
}

Result<void> downloadFile(const AssetDownloader::Descriptor& descriptor,
                          const DownloadSession& session, const CancellationToken& token,
                          const AssetDownloader::TransferMode::FileAction& action) {
    // The temporary file sits in the destination's folder so that the move into place is a
    // rename within one file system. Whatever happens below, the writer removes it when it goes
    // out of scope unless the action has moved it away.
    std::optional<AtomicFileWriter> writer;
    BodySink sink{
        [&]() -> Result<void> {
            auto opened = AtomicFileWriter::open(
                descriptor.destinationURL, {.permissions = std::nullopt, .createParents = false});
            if (!opened)
                return fail(opened.error());
            writer.emplace(std::move(opened).value());
            return {};
        },
        [&](std::string_view chunk) { return writer->append(chunk); },
    };
    if (auto fetched = fetch(descriptor.remoteURL, descriptor.description, session, token, sink);
        !fetched) {
        return fetched;
    }
    if (auto finished = writer->finish(); !finished)
        return finished;
    return action(writer->temporaryPath(), descriptor.destinationURL);
}

}  // namespace

std::string AssetDownloaderError::description() const {
    return fmt::format("Unexpected response (status {}) while downloading {}", statusCode,
                       assetDescription);
}

Error AssetDownloaderError::toError() const {
    return Error{std::string(kInvalidResponseCode), description()};
}

bool AssetDownloaderError::matches(const Error& error, Kind kind) {
    switch (kind) {
        case Kind::invalidResponse:
            return error.code == kInvalidResponseCode;
    }
    return false;
}

AssetDownloader::TransferMode AssetDownloader::TransferMode::data(DataAction action) {
    return TransferMode(
        std::variant<DataAction, FileAction>(std::in_place_index<0>, std::move(action)));
}

AssetDownloader::TransferMode AssetDownloader::TransferMode::file(FileAction action) {
    return TransferMode(
        std::variant<DataAction, FileAction>(std::in_place_index<1>, std::move(action)));
}

Result<void> AssetDownloader::TransferMode::writeAtomically(std::string_view body,
                                                            const fs::path& destination) {
    return writeFileAtomically(destination, body);
}

Result<void> AssetDownloader::TransferMode::moveIntoPlace(const fs::path& temporary,
                                                          const fs::path& destination) {
    // One rename replaces an existing file: there is no moment without a file at the
    // destination, and a failed move leaves the old file in place.
    return replaceFile(temporary, destination);
}

Result<fs::path> AssetDownloader::download(const Descriptor& descriptor,
                                           const DownloadSession& session, const AppLogger& logger,
                                           const CancellationToken& token) {
    const fs::path& destination = descriptor.destinationURL;
    std::error_code ec;
    if (descriptor.skipIfExists && fs::exists(destination, ec))
        return destination;

    if (const fs::path folder = destination.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            return fail("io", fmt::format("Could not create the folder “{}”: {}", folder.string(),
                                          ec.message()));
        }
    }

    logger.info("Downloading {}…", descriptor.description);
    const auto& action = descriptor.transferMode.action_;
    const Result<void> placed = action.index() == 0
                                    ? downloadData(descriptor, session, token, std::get<0>(action))
                                    : downloadFile(descriptor, session, token, std::get<1>(action));
    if (!placed)
        return fail(placed.error());

    logger.info("Cached {} at {}", descriptor.description, privateValue(destination.string()));
    return destination;
}

Result<std::string> AssetDownloader::fetchData(std::string_view remoteURL,
                                               std::string_view description,
                                               const DownloadSession& session,
                                               const AppLogger& logger,
                                               const CancellationToken& token) {
    // Only the origin is logged: a path or query may carry a token, the address a password.
    logger.debug("Fetching {} from {}", description, redactedOrigin(remoteURL));
    std::string body;
    if (auto fetched = fetchIntoMemory(std::string(remoteURL), description, session, token, body);
        !fetched) {
        return fail(fetched.error());
    }
    return body;
}

}  // namespace korvane::speech
