#include "dictation/polish_models/polish_download_error.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "core/format/byte_count_format.h"
#include "core/localized.h"

namespace korvane {

namespace {

struct CaseText {
    PolishDownloadError::Case kind;
    std::string_view code;
};

// In the order of the enumeration.
constexpr std::array<CaseText, 5> kCodes{{
    {PolishDownloadError::Case::serverError, "polish-download-server-error"},
    {PolishDownloadError::Case::sizeMismatch, "polish-download-size-mismatch"},
    {PolishDownloadError::Case::insufficientSpace, "polish-download-insufficient-space"},
    {PolishDownloadError::Case::checksumMismatch, "polish-download-checksum-mismatch"},
    {PolishDownloadError::Case::unreadable, "polish-download-unreadable"},
}};

}  // namespace

std::string PolishDownloadError::errorDescription() const {
    switch (kind) {
        case Case::serverError:
            return fmt::format(fmt::runtime(localized("PolishDownloadError",
                                                      "The model server returned an error ({}).")),
                               first);
        case Case::sizeMismatch:
        case Case::checksumMismatch:
            return localized("PolishDownloadError",
                             "The downloaded file didn't match what Korvane expected.");
        case Case::insufficientSpace:
            return fmt::format(
                fmt::runtime(localized("PolishDownloadError",
                                       "Not enough disk space. Needs {} free; {} available.")),
                formatFileSize(first), formatFileSize(second));
        case Case::unreadable:
            return localized("PolishDownloadError", "Couldn't read the downloaded file.");
    }
    return {};
}

Error PolishDownloadError::toError() const {
    return Error{std::string(kCodes[static_cast<std::size_t>(kind)].code), errorDescription()};
}

std::optional<PolishDownloadError::Case> PolishDownloadError::caseOf(const Error& error) {
    for (const auto& entry : kCodes) {
        if (entry.code == error.code)
            return entry.kind;
    }
    return std::nullopt;
}

}  // namespace korvane
