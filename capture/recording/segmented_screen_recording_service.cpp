#include "capture/recording/segmented_screen_recording_service.h"

#include <chrono>
#include <deque>
#include <system_error>
#include <utility>

#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/overloaded.h"
#include "platform/input/pasteboard.h"
#include "platform/media/movie_gifs.h"

namespace korvane {

namespace fs = std::filesystem;

namespace segmented_screen_recording_service {

std::string describe(const ScreenRecordingEngineError& error) {
    return std::visit(Overloaded{
                          [](const Error& e) { return e.message; },
                          [](ScreenshotError e) -> std::string {
                              switch (e) {
                                  case ScreenshotError::noDisplay:
                                      return "The display to record is not there.";
                                  case ScreenshotError::noImage:
                                      return "The window to record is not there.";
                                  case ScreenshotError::encoding:
                                      return "The movie couldn't be encoded.";
                              }
                              return "The recording failed.";
                          },
                      },
                      error);
}

ScreenRecordingMode modeOf(const ScreenRecordingTarget& target) {
    return std::visit(
        Overloaded{
            [](const ScreenRecordingTarget::Area&) { return ScreenRecordingMode::area; },
            [](const ScreenRecordingTarget::Window&) { return ScreenRecordingMode::window; },
            [](const ScreenRecordingTarget::Screen&) { return ScreenRecordingMode::screen; },
        },
        target.value);
}

std::string segmentExtension(ScreenRecordingFormat format) {
    return format == ScreenRecordingFormat::hevc ? "mov" : "mp4";
}

bool fileExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

Duration seconds(std::int64_t count) {
    return std::chrono::duration_cast<Duration>(std::chrono::seconds(count));
}

}  // namespace segmented_screen_recording_service

using namespace segmented_screen_recording_service;
using Kind = ScreenRecordingService::Status::Kind;

// The engine calls of one capture. Each call runs on the main queue once the call before it has
// said it finished, so the engine never sees two calls at once and sees them in the order asked.
class SegmentedScreenRecordingService::EngineLine {
public:
    using Call = std::function<void(std::function<void()> finished)>;

    explicit EngineLine(Executor& main) : main_(main) {}

    static void enqueue(const std::shared_ptr<EngineLine>& line, Call call) {
        line->calls_.push_back(std::move(call));
        if (line->busy_)
            return;
        line->busy_ = true;
        runNext(line);
    }

private:
    static void runNext(const std::shared_ptr<EngineLine>& line) {
        line->main_.post([line] {
            if (line->calls_.empty()) {
                line->busy_ = false;
                return;
            }
            Call call = std::move(line->calls_.front());
            line->calls_.pop_front();
            // An engine that answered twice must not run the next call twice.
            call([line, once = std::make_shared<bool>(false)] {
                if (std::exchange(*once, true))
                    return;
                runNext(line);
            });
        });
    }

    Executor& main_;
    std::deque<Call> calls_;
    bool busy_ = false;
};

SegmentedScreenRecordingService::SegmentedScreenRecordingService(
    ScreenRecordingEnvironment environment)
    : environment_(std::move(environment)) {
    windowsToLeaveOut = [] { return std::vector<std::uint32_t>{}; };
    startedAt_ = environment_.now();
}

SegmentedScreenRecordingService::~SegmentedScreenRecordingService() = default;

const Logger& SegmentedScreenRecordingService::log() {
    static const Logger logger("app.korvane", "ScreenRecording");
    return logger;
}

void SegmentedScreenRecordingService::onMain(std::function<void()> task) {
    environment_.mainQueue.post([weak = std::weak_ptr(lifeline_), task = std::move(task)] {
        if (weak.lock())
            task();
    });
}

fs::path SegmentedScreenRecordingService::standardized(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

std::string SegmentedScreenRecordingService::displayName(const fs::path& folder) {
    const fs::path normal = standardized(folder);
    const std::string name = normal.filename().string();
    return name.empty() ? normal.string() : name;
}

// --- starting

void SegmentedScreenRecordingService::start(const ScreenRecordingTarget& target) {
    start(target, /*microphoneGranted=*/false);
}

void SegmentedScreenRecordingService::showFailure(ScreenRecordingFailure failure) {
    preview.set(ScreenRecordingPreview{std::move(failure)});
    if (recordingObserver)
        recordingObserver->didFinish();
}

void SegmentedScreenRecordingService::start(const ScreenRecordingTarget& target,
                                            bool microphoneGranted) {
    if (status.get().kind != Kind::idle || checkingFolder_)
        return;
    if (!environment_.hasPermission()) {
        environment_.requestPermission();
        return showFailure({ScreenRecordingFailure::Kind::permission});
    }
    const ScreenRecordingOptions options = environment_.options();
    const fs::path folder = standardized(options.folder);

    if (environment_.checkFolder && !writableFolders_.contains(folder)) {
        checkingFolder_ = true;
        environment_.checkFolder(folder, [this, weak = std::weak_ptr(lifeline_), folder, target,
                                          microphoneGranted](bool usable) {
            if (!weak.lock())
                return;
            checkingFolder_ = false;
            if (!usable)
                return showFailure(
                    {ScreenRecordingFailure::Kind::folder, displayName(folder), folder});
            writableFolders_.insert(folder);
            start(target, microphoneGranted);
        });
        return;
    }

    if (options.microphone && !microphoneGranted) {
        switch (environment_.microphoneStatus()) {
            case platform::MicrophoneAuthorization::authorized:
                break;
            case platform::MicrophoneAuthorization::notDetermined:
                environment_.requestMicrophone(
                    [this, weak = std::weak_ptr(lifeline_), target](bool granted) {
                        if (!weak.lock())
                            return;
                        if (granted)
                            start(target, /*microphoneGranted=*/true);
                        else
                            showFailure({ScreenRecordingFailure::Kind::microphone});
                    });
                return;
            case platform::MicrophoneAuthorization::denied:
            case platform::MicrophoneAuthorization::restricted:
                return showFailure({ScreenRecordingFailure::Kind::microphone});
        }
    }

    preview.set(std::nullopt);
    poster.set(std::nullopt);
    const std::int64_t run = ++run_;
    if (options.countdown < 1)
        return beginCapture(target, options, run, /*announced=*/false);

    status.set(Status{.kind = Kind::countingDown,
                      .endsAt = environment_.now() + seconds(options.countdown),
                      .clock = {},
                      .target = target});
    if (recordingObserver)
        recordingObserver->willStart(target);
    countdownTask_ = environment_.sleep(
        seconds(options.countdown), [this, weak = std::weak_ptr(lifeline_), target, options, run] {
            if (!weak.lock())
                return;
            // The timer has fired; its token is let go from the main queue, outside its own call.
            onMain([this, target, options, run] {
                if (run != run_ || status.get().kind != Kind::countingDown)
                    return;
                countdownTask_.reset();
                beginCapture(target, options, run, /*announced=*/true);
            });
        });
}

void SegmentedScreenRecordingService::beginCapture(const ScreenRecordingTarget& target,
                                                   const ScreenRecordingOptions& options,
                                                   std::int64_t run, bool announced) {
    const fs::path folder =
        environment_.workDirectory() / (kWorkFolderPrefix + Uuid::random().toString());
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    workFolder_ = folder;
    const fs::path first = folder / ("1." + segmentExtension(options.format));
    segments_ = {first};
    startedAt_ = environment_.now();

    std::shared_ptr<ScreenRecordingEngine> engine = environment_.makeEngine();
    engine->stoppedBySystem = [this, weak = std::weak_ptr(lifeline_)] {
        if (weak.lock())
            stop();
    };
    engine_ = engine;
    engineCalls_ = std::make_shared<EngineLine>(environment_.mainQueue);
    recordingOptions.set(options);
    status.set(Status{.kind = Kind::recording,
                      .clock = ScreenRecordingClock{.runningSince = startedAt_, .banked = 0},
                      .target = target});
    if (!announced && recordingObserver)
        recordingObserver->willStart(target);

    std::vector<std::uint32_t> leavingOut =
        windowsToLeaveOut ? windowsToLeaveOut() : std::vector<std::uint32_t>{};
    EngineLine::enqueue(engineCalls_, [this, weak = std::weak_ptr(lifeline_), engine, target,
                                       options, leavingOut = std::move(leavingOut), first,
                                       run](std::function<void()> finished) mutable {
        engine->start(target, options, std::move(leavingOut), first,
                      [this, weak, run, finished = std::move(finished)](
                          Result<void, ScreenRecordingEngineError> started) {
                          finished();
                          if (!started && weak.lock())
                              engineStartFailed(run, started.error());
                      });
    });
}

void SegmentedScreenRecordingService::engineStartFailed(std::int64_t run,
                                                        const ScreenRecordingEngineError& error) {
    const Kind kind = status.get().kind;
    if (run != run_ || (kind != Kind::countingDown && kind != Kind::recording))
        return;
    log().error("Recording didn't start: {}", describe(error));
    // Nothing was recorded, so the work folder holds nothing worth keeping.
    if (workFolder_) {
        std::error_code ignored;
        fs::remove_all(*workFolder_, ignored);
    }
    resetToIdle();
    if (recordingObserver)
        recordingObserver->didEnd();
    showFailure({ScreenRecordingFailure::Kind::failed});
}

void SegmentedScreenRecordingService::resetToIdle() {
    engine_.reset();
    engineCalls_.reset();
    recordingOptions.set(std::nullopt);
    segments_.clear();
    workFolder_.reset();
    status.set(Status{});
}

// --- pause and resume

void SegmentedScreenRecordingService::togglePause() {
    const Status& now = status.get();
    if (now.kind == Kind::recording && now.clock.isPaused())
        resume();
    else
        pause();
}

void SegmentedScreenRecordingService::segmentStepFailed(std::int64_t run,
                                                        const ScreenRecordingEngineError& error) {
    log().error("Couldn't pause or resume the recording: {}", describe(error));
    if (run == run_)
        stop();
}

void SegmentedScreenRecordingService::pause() {
    Status now = status.get();
    if (now.kind != Kind::recording || now.clock.isPaused() || !engine_)
        return;
    now.clock.pause(environment_.now());
    status.set(now);
    EngineLine::enqueue(engineCalls_, [this, weak = std::weak_ptr(lifeline_), engine = engine_,
                                       run = run_](std::function<void()> finished) {
        engine->endSegment([this, weak, run, finished = std::move(finished)](
                               Result<void, ScreenRecordingEngineError> ended) {
            finished();
            if (!ended && weak.lock())
                segmentStepFailed(run, ended.error());
        });
    });
}

void SegmentedScreenRecordingService::resume() {
    Status now = status.get();
    if (now.kind != Kind::recording || !now.clock.isPaused() || !engine_ || !workFolder_)
        return;
    const ScreenRecordingFormat format =
        recordingOptions.get() ? recordingOptions.get()->format : environment_.options().format;
    const fs::path next =
        *workFolder_ / (std::to_string(segments_.size() + 1) + "." + segmentExtension(format));
    segments_.push_back(next);
    now.clock.resume(environment_.now());
    status.set(now);
    EngineLine::enqueue(engineCalls_, [this, weak = std::weak_ptr(lifeline_), engine = engine_,
                                       next, run = run_](std::function<void()> finished) {
        engine->beginSegment(next, [this, weak, run, finished = std::move(finished)](
                                       Result<void, ScreenRecordingEngineError> begun) {
            finished();
            if (!begun && weak.lock())
                segmentStepFailed(run, begun.error());
        });
    });
}

// --- ending

void SegmentedScreenRecordingService::cancelCountdown() {
    if (status.get().kind != Kind::countingDown)
        return;
    ++run_;
    countdownTask_.reset();
    status.set(Status{});
    if (recordingObserver)
        recordingObserver->didEnd();
}

void SegmentedScreenRecordingService::stop() {
    const Status now = status.get();
    switch (now.kind) {
        case Kind::idle:
        case Kind::finishing:
            return;
        case Kind::countingDown:
            return cancelCountdown();
        case Kind::recording:
            break;
    }
    status.set(Status{.kind = Kind::finishing, .endsAt = {}, .clock = {}, .target = {}});
    if (recordingObserver)
        recordingObserver->didEnd();
    Recorded recorded{
        .segments = segments_,
        .workFolder = workFolder_,
        .options = recordingOptions.get() ? *recordingOptions.get() : environment_.options(),
        .startedAt = startedAt_,
        .mode = now.target ? modeOf(*now.target) : ScreenRecordingMode::screen,
    };
    if (!engineCalls_ || !engine_)
        return finish(std::move(recorded));
    EngineLine::enqueue(engineCalls_,
                        [this, weak = std::weak_ptr(lifeline_), engine = engine_, run = run_,
                         recorded = std::move(recorded)](std::function<void()> finished) mutable {
                            engine->stop([this, weak, run, recorded = std::move(recorded),
                                          finished = std::move(finished)]() mutable {
                                finished();
                                if (weak.lock() && run == run_)
                                    finish(std::move(recorded));
                            });
                        });
}

void SegmentedScreenRecordingService::discard() {
    switch (status.get().kind) {
        case Kind::idle:
        case Kind::finishing:
            return;
        case Kind::countingDown:
            return cancelCountdown();
        case Kind::recording:
            break;
    }
    std::shared_ptr<ScreenRecordingEngine> engine = engine_;
    std::optional<fs::path> folder = workFolder_;
    std::shared_ptr<EngineLine> line = engineCalls_;
    ++run_;
    resetToIdle();
    if (recordingObserver)
        recordingObserver->didEnd();
    if (line && engine) {
        // Behind the calls already queued; the work folder goes once the engine let go of it.
        EngineLine::enqueue(line, [engine, folder](std::function<void()> finished) {
            engine->stop([folder, finished = std::move(finished)] {
                if (folder) {
                    std::error_code ignored;
                    fs::remove_all(*folder, ignored);
                }
                finished();
            });
        });
    }
    if (report)
        report({ScreenRecordingReport::Kind::discarded});
}

// --- uses of a finished recording

void SegmentedScreenRecordingService::copy(const fs::path& url) {
    if (!fileExists(url)) {
        if (report)
            report({ScreenRecordingReport::Kind::unavailable});
        return;
    }
    environment_.pasteboard.write({
        {std::string(platform::Pasteboard::kFileListType), platform::fileUrl(url) + "\r\n"},
        {kPasteboardSourceType, kPasteboardSource},
    });
    if (report)
        report({ScreenRecordingReport::Kind::copied});
}

void SegmentedScreenRecordingService::reveal(const fs::path& url) {
    if (!fileExists(url)) {
        if (report)
            report({ScreenRecordingReport::Kind::unavailable});
        return;
    }
    environment_.reveal({url});
}

void SegmentedScreenRecordingService::deleteRecording(const fs::path& url) {
    if (fileExists(url))
        environment_.recycle({url});
    preview.set(std::nullopt);
    if (report)
        report({ScreenRecordingReport::Kind::deleted});
}

void SegmentedScreenRecordingService::makeGIF(const ScreenRecordingResult& recording) {
    if (makingGIF.get())
        return;
    makingGIF.set(true);
    fs::path gif = recording.url;
    gif.replace_extension("gif");
    platform::MovieGifs& gifs = environment_.gifs;
    Executor& main = environment_.mainQueue;
    environment_.movieWork.post(
        [this, &gifs, &main, weak = std::weak_ptr(lifeline_), movie = recording.url, gif] {
            Result<void> made = gifs.makeGIF(movie, gif);
            main.post([this, weak, made = std::move(made), gif] {
                if (!weak.lock())
                    return;
                if (made) {
                    if (report)
                        report({ScreenRecordingReport::Kind::gifSaved});
                    preview.set(ScreenRecordingPreview{ScreenRecordingPreview::Gif{gif}});
                } else {
                    log().error("Couldn't make the GIF {}: {}", gif.string(), made.error().message);
                    if (report)
                        report({ScreenRecordingReport::Kind::couldntMakeGIF});
                }
                makingGIF.set(false);
            });
        });
}

}  // namespace korvane
