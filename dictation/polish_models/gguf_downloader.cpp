#include "dictation/polish_models/gguf_downloader.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "core/files/disk_usage.h"
#include "core/http/http_client.h"
#include "core/localized.h"
#include "dictation/polish_models/polish_download_error.h"

namespace korvane {

namespace {

Error fileError(int errorNumber) {
    return Error{"io", fmt::format(fmt::runtime(localized("GGUFDownloader",
                                                          "The model file could not be written "
                                                          "({}).")),
                                   std::strerror(errorNumber))};
}

class PartialFile {
public:
    ~PartialFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Opens (creating when missing) and cuts the file back to `offset`, writing from there.
    Result<void> open(const std::filesystem::path& path, std::int64_t offset) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0 || ::ftruncate(fd_, offset) != 0 || ::lseek(fd_, offset, SEEK_SET) < 0)
            return fail(fileError(errno));
        return {};
    }
    // Starting over: errors are ignored, as the next write reports a file that cannot be used.
    void restart() {
        (void)::ftruncate(fd_, 0);
        (void)::lseek(fd_, 0, SEEK_SET);
    }
    Result<void> write(const std::byte* data, std::size_t length) {
        while (length > 0) {
            const ssize_t written = ::write(fd_, data, length);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return fail(fileError(errno));
            data += written;
            length -= static_cast<std::size_t>(written);
        }
        return {};
    }
    void flush() { (void)::fdatasync(fd_); }

private:
    int fd_ = -1;
};

}  // namespace

bool contentRangeMatches(int status, const std::optional<std::string>& header,
                         std::int64_t offset) {
    if (status != 206 || !header)
        return false;
    std::string_view value(*header);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (const auto blank = value.find_last_of(" \t"); blank != std::string_view::npos)
        value.remove_prefix(blank + 1);
    while (!value.empty() && value.front() == '-')
        value.remove_prefix(1);
    value = value.substr(0, value.find('-'));
    if (value.starts_with('+'))
        value.remove_prefix(1);
    std::int64_t start = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), start);
    return !value.empty() && error == std::errc() && end == value.data() + value.size() &&
           start == offset;
}

GGUFDownloader::GGUFDownloader(const HttpClient& client, std::chrono::milliseconds idleTimeout)
    : client_(client), idleTimeout_(idleTimeout) {}

Result<void> GGUFDownloader::download(const std::string& url, const std::filesystem::path& partial,
                                      std::int64_t expectedBytes, const Progress& onProgress,
                                      const CancellationToken& token) const {
    const auto report = [&onProgress](double fraction) {
        if (onProgress)
            onProgress(fraction);
    };
    const std::int64_t onDisk = fileSize(partial).value_or(0);
    std::int64_t baseOffset = 0;
    if (expectedBytes >= 1 && onDisk >= 1 && onDisk == expectedBytes) {
        report(1.0);
        return {};
    }
    if (expectedBytes >= 1 && onDisk >= 1 && onDisk < expectedBytes) {
        baseOffset = onDisk;
    } else {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }

    PartialFile file;
    if (auto opened = file.open(partial, baseOffset); !opened)
        return opened;

    HttpRequest request;
    request.url = url;
    request.connectTimeout = idleTimeout_;
    request.idleTimeout = idleTimeout_;
    if (baseOffset > 0)
        request.setByteRange(static_cast<std::uint64_t>(baseOffset));

    std::optional<Error> refusal;
    std::optional<Error> writeFailure;
    std::int64_t received = 0;
    request.onResponse = [&](const HttpResponse& head) {
        if (head.status == 200) {
            if (baseOffset > 0) {
                // The server ignored the range and sends the whole file.
                baseOffset = 0;
                file.restart();
            }
            return;
        }
        if (contentRangeMatches(head.status, head.headers.value("Content-Range"), baseOffset))
            return;
        refusal = PolishDownloadError::serverError(head.status).toError();
    };
    request.onData = [&](std::span<const std::byte> chunk) {
        if (refusal)
            return false;
        if (auto written = file.write(chunk.data(), chunk.size()); !written) {
            writeFailure = written.error();
            return false;
        }
        received += static_cast<std::int64_t>(chunk.size());
        if (expectedBytes > 0 && onProgress) {
            onProgress(static_cast<double>(received + baseOffset) /
                       static_cast<double>(expectedBytes));
        }
        return true;
    };

    report(static_cast<double>(baseOffset) /
           static_cast<double>(std::max<std::int64_t>(expectedBytes, 1)));
    const auto result = client_.perform(request, token);
    file.flush();
    if (refusal)
        return fail(*refusal);
    if (writeFailure)
        return fail(*writeFailure);
    if (!result)
        return fail(result.error());
    return {};
}

}  // namespace korvane
