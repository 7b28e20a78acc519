#pragma once

// Download progress: the record handed to callers, and the two ways byte counts of many files
// become one fraction. ConcurrentProgress aggregates files transferred at the same time and never
// lets the published fraction go down; reportSequentialDownloadProgress maps the bytes of files
// fetched one after another and keeps no state.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace korvane::speech {

struct DownloadPhase {
    struct Downloading {
        int completedFiles = 0;
        int totalFiles = 0;
        bool operator==(const Downloading&) const = default;
    };
    struct Compiling {
        std::string modelName;
        bool operator==(const Compiling&) const = default;
    };
    struct Listing {
        bool operator==(const Listing&) const = default;
    };

    std::variant<Downloading, Compiling, Listing> value;

    static DownloadPhase downloading(int completedFiles, int totalFiles) {
        return {Downloading{completedFiles, totalFiles}};
    }
    static DownloadPhase compiling(std::string modelName) {
        return {Compiling{std::move(modelName)}};
    }
    static DownloadPhase listing() { return {Listing{}}; }
    bool operator==(const DownloadPhase&) const = default;
};

struct DownloadProgress {
    // 0...1.
    double fractionCompleted = 0;
    DownloadPhase phase;
    bool operator==(const DownloadProgress&) const = default;
};

// Receives the progress of a download or load; may be called from any thread.
using DownloadProgressHandler = std::function<void(const DownloadProgress&)>;

struct ProgressReporter {
    // May be called from any thread.
    std::function<void(const DownloadProgress&)> handler;
    // Share of the overall fraction that the downloading phase covers.
    double downloadPhaseWeight = 1.0;
};

// Shared by the concurrent transfers of one download. The handler runs under the aggregator's
// lock: it must return quickly and must not call back into the same aggregator.
class ConcurrentProgress {
public:
    // `totalBytes`: sum of the published sizes, 0 or less when unknown.
    ConcurrentProgress(ProgressReporter reporter, std::int64_t totalBytes, int totalFiles);

    // Bytes written so far of the in-flight file `fileIndex`; ignored when sizes are unknown.
    void update(int fileIndex, std::int64_t bytes);
    // A file finished with `bytes` bytes (negative counts as 0). Returns the completed count.
    int fileCompleted(int index, std::int64_t bytes);
    // The byte callback (bytes written, expected total) for the transfer of file `index`.
    std::function<void(std::int64_t, std::int64_t)> fileProgressHandler(int index);

private:
    void reportLocked(int completedFiles);

    ProgressReporter reporter_;
    std::int64_t totalBytes_;
    int totalFiles_;
    std::mutex mutex_;
    std::map<int, std::int64_t> inFlightBytes_;
    std::int64_t completedBytes_ = 0;
    int completedFiles_ = 0;
    double maxFraction_ = 0;
};

// The byte callback of files fetched one after another: reports (completedBytes + bytesWritten) /
// totalBytes, weighted; nothing when totalBytes is below 1.
void reportSequentialDownloadProgress(std::int64_t bytesWritten, std::int64_t completedBytes,
                                      std::int64_t totalBytes, int completedFiles, int totalFiles,
                                      const ProgressReporter& reporter);

}  // namespace korvane::speech
