#include "speech/hub/download_progress.h"

#include <algorithm>

namespace korvane::speech {

ConcurrentProgress::ConcurrentProgress(ProgressReporter reporter, std::int64_t totalBytes,
                                       int totalFiles)
    : reporter_(std::move(reporter)), totalBytes_(totalBytes), totalFiles_(totalFiles) {}

void ConcurrentProgress::update(int fileIndex, std::int64_t bytes) {
    // Byte-level progress needs known sizes; without them the fraction moves by whole files.
    if (totalBytes_ < 1)
        return;
    std::lock_guard guard(mutex_);
    inFlightBytes_[fileIndex] = bytes;
    reportLocked(completedFiles_);
}

int ConcurrentProgress::fileCompleted(int index, std::int64_t bytes) {
    std::lock_guard guard(mutex_);
    inFlightBytes_.erase(index);
    completedBytes_ += std::max<std::int64_t>(bytes, 0);
    ++completedFiles_;
    reportLocked(completedFiles_);
    return completedFiles_;
}

std::function<void(std::int64_t, std::int64_t)> ConcurrentProgress::fileProgressHandler(int index) {
    return [this, index](std::int64_t written, std::int64_t) { update(index, written); };
}

void ConcurrentProgress::reportLocked(int completedFiles) {
    std::int64_t inFlight = 0;
    for (const auto& [index, bytes] : inFlightBytes_)
        inFlight += bytes;
    double fraction = 1.0;
    if (totalFiles_ >= 1) {
        fraction = totalBytes_ < 1 ? static_cast<double>(completedFiles_) / totalFiles_
                                   : static_cast<double>(completedBytes_ + inFlight) / totalBytes_;
    }
    fraction = std::min(fraction, 1.0);
    // A retried file that starts again from byte 0 must not move the published fraction back.
    maxFraction_ = std::max(maxFraction_, reporter_.downloadPhaseWeight * fraction);
    if (reporter_.handler) {
        reporter_.handler({maxFraction_, DownloadPhase::downloading(completedFiles, totalFiles_)});
    }
}

void reportSequentialDownloadProgress(std::int64_t bytesWritten, std::int64_t completedBytes,
                                      std::int64_t totalBytes, int completedFiles, int totalFiles,
                                      const ProgressReporter& reporter) {
    if (totalBytes < 1)
        return;
    const std::int64_t sum = completedBytes + bytesWritten;
    const double fraction =
        totalFiles < 1 ? 1.0 : std::min(1.0, static_cast<double>(sum) / totalBytes);
    if (reporter.handler) {
        reporter.handler({reporter.downloadPhaseWeight * fraction,
                          DownloadPhase::downloading(completedFiles, totalFiles)});
    }
}

}  // namespace korvane::speech
