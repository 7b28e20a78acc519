#pragma once

// PolishDownloadError: why a polish-model download failed where the cause is the program's own
// finding (the server's answer, the file's size or digest, the disk). Transport failures stay the
// HTTP client's errors. errorDescription() is the user-facing text in the interface language;
// toError() carries it as a core Error whose code names the case. Equal when case and values are.

#include <cstdint>
#include <optional>
#include <string>

#include "core/result.h"

namespace korvane {

struct PolishDownloadError {
    enum class Case { serverError, sizeMismatch, insufficientSpace, checksumMismatch, unreadable };

    Case kind = Case::unreadable;
    // serverError: the HTTP status (0 for an answer that was not HTTP); sizeMismatch: expected
    // and actual size; insufficientSpace: bytes needed and bytes available.
    std::int64_t first = 0;
    std::int64_t second = 0;

    static PolishDownloadError serverError(std::int64_t status) {
        return {Case::serverError, status, 0};
    }
    static PolishDownloadError sizeMismatch(std::int64_t expected, std::int64_t actual) {
        return {Case::sizeMismatch, expected, actual};
    }
    static PolishDownloadError insufficientSpace(std::int64_t needed, std::int64_t available) {
        return {Case::insufficientSpace, needed, available};
    }
    static PolishDownloadError checksumMismatch() { return {Case::checksumMismatch, 0, 0}; }
    static PolishDownloadError unreadable() { return {Case::unreadable, 0, 0}; }

    std::string errorDescription() const;
    Error toError() const;
    // The case an Error made by toError() came from, or none for any other error.
    static std::optional<PolishDownloadError::Case> caseOf(const Error& error);

    bool operator==(const PolishDownloadError&) const = default;
};

}  // namespace korvane
