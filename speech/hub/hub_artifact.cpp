#include "speech/hub/hub_artifact.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/text/ascii_text.h"
#include "speech/hub/hub_response.h"

namespace korvane::speech {

namespace fs = std::filesystem;

fs::path partialPathFor(const fs::path& destination) {
    auto partial = destination;
    partial += ".partial";
    return partial;
}

fs::path sidecarPathFor(const fs::path& partial) {
    auto sidecar = partial;
    sidecar += ".etag";
    return sidecar;
}

HubResult<void> validateDownloadedArtifact(const fs::path& file, const HttpResponse* response,
                                           std::string_view path, std::int64_t expectedSize) {
    auto invalid = [&](std::string reason) {
        return fail(HubError(DownloadError::invalidArtifact(std::string(path), std::move(reason))));
    };
    if (response) {
        if (auto type = response->headers.value("Content-Type")) {
            const std::string lowered = asciiLowercased(*type);
            if (lowered.find("text/html") != std::string::npos)
                return invalid("server returned Content-Type: " + lowered);
        }
    }
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size == 0)
        return invalid("empty file");
    if (std::ifstream in(file, std::ios::binary); in) {
        std::string head(512, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        if (looksLikeHTML(head))
            return invalid("response body begins with HTML markup");
    }
    if (expectedSize >= 1 && static_cast<std::uintmax_t>(expectedSize) != size)
        return invalid(
            fmt::format("size mismatch (expected {} bytes, got {})", expectedSize, size));
    return {};
}

void discardPartialDownload(const fs::path& partial) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    fs::remove(sidecarPathFor(partial), ignored);
}

std::int64_t fileSize(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace korvane::speech
