#pragma once

// SegmentedScreenRecordingService: the screen recording service over a recording engine. A start
// checks the capture permission, the chosen folder (off the main thread, remembering usable
// folders for the life of the service) and microphone access, counts down when the settings
// ask, then records into numbered segment files ("1.mp4", "2.mp4", ... or ".mov" for HEVC) in a
// private work folder "Korvane Recording <UUID>": every pause closes a segment and every resume
// opens the next. Engine calls reach the engine strictly one after the other. A stop saves the
// written segments as one movie in the chosen folder, else in the fallback (Videos) folder,
// under a unique readable name: one segment is moved into place (mode 0644), several are joined
// without re-encoding; the movie is measured and its poster taken on the movie-work queue.
// Stale answers (of a discarded capture, a cancelled countdown) are told apart by a run
// counter and do nothing. Logs to "ScreenRecording".
//
// Main thread: every member is called there. The environment outlives the service.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "capture/recording/screen_recording_environment.h"
#include "capture/recording/screen_recording_service.h"
#include "core/result.h"

namespace korvane {

class Logger;

class SegmentedScreenRecordingService final : public ScreenRecordingService {
public:
    // The start of a work folder's name; a UUID follows.
    static constexpr const char* kWorkFolderPrefix = "Korvane Recording ";
    // The clipboard type that tells clipboard managers which program copied, and its value.
    static constexpr const char* kPasteboardSourceType = "org.nspasteboard.source";
    static constexpr const char* kPasteboardSource = "app.korvane";
    // The poster's largest width and height in pixels.
    static constexpr int kPosterSize = 640;

    explicit SegmentedScreenRecordingService(ScreenRecordingEnvironment environment);
    ~SegmentedScreenRecordingService() override;
    SegmentedScreenRecordingService(const SegmentedScreenRecordingService&) = delete;
    SegmentedScreenRecordingService& operator=(const SegmentedScreenRecordingService&) = delete;

    void start(const ScreenRecordingTarget& target) override;
    void stop() override;
    void togglePause() override;
    void discard() override;
    void cancelCountdown() override;

    void copy(const std::filesystem::path& url) override;
    void reveal(const std::filesystem::path& url) override;
    void makeGIF(const ScreenRecordingResult& recording) override;
    void deleteRecording(const std::filesystem::path& url) override;

    // The folders found usable so far, standardized.
    const std::set<std::filesystem::path>& writableFoldersForTest() const {
        return writableFolders_;
    }
    // The segment files of the capture under way and the folder holding them.
    const std::vector<std::filesystem::path>& segmentsForTest() const { return segments_; }
    const std::optional<std::filesystem::path>& workFolderForTest() const { return workFolder_; }

    // A folder's path without "." and ".." steps and without a trailing separator, the form in
    // which folders are compared.
    static std::filesystem::path standardized(const std::filesystem::path& folder);
    // The folder's name as the file manager shows it.
    static std::string displayName(const std::filesystem::path& folder);

private:
    class EngineLine;
    // What a stopped capture leaves for the finishing step.
    struct Recorded {
        std::vector<std::filesystem::path> segments;
        std::optional<std::filesystem::path> workFolder;
        ScreenRecordingOptions options;
        WallTime startedAt{};
        ScreenRecordingMode mode = ScreenRecordingMode::area;
    };
    using SaveDone = std::function<void(Result<ScreenRecordingResult>)>;

    void start(const ScreenRecordingTarget& target, bool microphoneGranted);
    void showFailure(ScreenRecordingFailure failure);
    void beginCapture(const ScreenRecordingTarget& target, const ScreenRecordingOptions& options,
                      std::int64_t run, bool announced);
    void engineStartFailed(std::int64_t run, const ScreenRecordingEngineError& error);
    void segmentStepFailed(std::int64_t run, const ScreenRecordingEngineError& error);
    void pause();
    void resume();
    void resetToIdle();

    // The finishing step (segmented_screen_recording_finish.cpp).
    void finish(Recorded recorded);
    void saveToCandidate(std::shared_ptr<const Recorded> recorded,
                         std::vector<std::filesystem::path> written,
                         std::vector<std::filesystem::path> candidates, std::size_t index);
    void save(const std::vector<std::filesystem::path>& segments,
              const std::filesystem::path& folder, const ScreenRecordingOptions& options,
              WallTime date, ScreenRecordingMode mode, SaveDone done);
    void finishSaved(std::shared_ptr<const Recorded> recorded, const std::filesystem::path& folder,
                     ScreenRecordingResult result);
    void endFinishingWithFailure();

    static const Logger& log();
    // Runs `task` on the main queue unless the service is gone by then.
    void onMain(std::function<void()> task);

    ScreenRecordingEnvironment environment_;
    std::shared_ptr<bool> lifeline_ = std::make_shared<bool>(true);
    std::shared_ptr<ScreenRecordingEngine> engine_;
    std::vector<std::filesystem::path> segments_;
    std::optional<std::filesystem::path> workFolder_;
    std::set<std::filesystem::path> writableFolders_;
    bool checkingFolder_ = false;
    WallTime startedAt_{};
    std::int64_t run_ = 0;
    Subscription countdownTask_;
    // The engine calls of the capture under way, run one after the other.
    std::shared_ptr<EngineLine> engineCalls_;
};

}  // namespace korvane
