#include "capture/screenshots/screenshot_shooter.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "capture/screenshots/screenshot_pictures.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/uuid.h"
#include "platform/display/screen_grabber.h"
#include "platform/files/paths.h"
#include "platform/media/picture_codec.h"
#include "platform/system/child_process.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

const Logger& shooterLog() {
    static const Logger logger("app.korvane", "Screenshot");
    return logger;
}

// The user may take their time over a selection; a tool still open after this is ended.
constexpr std::chrono::minutes kToolTimeLimit{10};

Unexpected<Error> shooterFailure(ScreenshotError error, std::string message) {
    return fail(std::string(errorCode(error)), std::move(message));
}

}  // namespace

std::string_view errorCode(ScreenshotError error) {
    switch (error) {
        case ScreenshotError::noDisplay:
            return "screenshot.noDisplay";
        case ScreenshotError::noImage:
            return "screenshot.noImage";
        case ScreenshotError::encoding:
            return "screenshot.encoding";
    }
    return "screenshot.noImage";
}

ScreenshotShooter::ScreenshotShooter(platform::ChildProcesses& processes,
                                     platform::ScreenGrabber& grabber,
                                     const platform::PictureCodec& codec,
                                     const platform::Paths& paths, Executor& mainQueue,
                                     std::string tool)
    : processes_(processes),
      grabber_(grabber),
      codec_(codec),
      paths_(paths),
      mainQueue_(mainQueue),
      tool_(std::move(tool)),
      encodeQueue_("app.korvane.screenshot-encode"),
      toolQueue_("app.korvane.screenshot-tool") {}

ScreenshotShooter::~ScreenshotShooter() {
    cancel();
}

std::vector<std::string> ScreenshotShooter::arguments(ScreenshotMode, bool, const fs::path& file) {
    // --noopengl: the selection is drawn without OpenGL, which not every X server offers.
    return {"--select", "--hidecursor", "--quiet", "--noopengl", "--format=png", file.string()};
}

void ScreenshotShooter::capture(ScreenshotMode mode, bool windowShadow, CaptureDone done) {
    CancellationToken token;
    std::uint64_t run = 0;
    {
        const std::lock_guard lock(lock_);
        running_.emplace();
        token = running_->token();
        run = ++runNumber_;
    }
    toolQueue_.post([this, mode, windowShadow, token, run, done = std::move(done)]() mutable {
        Result<Outcome> outcome = runTool(mode, windowShadow, token);
        {
            const std::lock_guard lock(lock_);
            // Only this run's own switch: a newer run is never cleared by an older one ending.
            if (runNumber_ == run)
                running_.reset();
        }
        mainQueue_.post([done = std::move(done), outcome = std::move(outcome)]() mutable {
            done(std::move(outcome));
        });
    });
}

Result<ScreenshotShooting::Outcome> ScreenshotShooter::runTool(
    ScreenshotMode mode, bool windowShadow, const CancellationToken& cancellation) {
    const Result<fs::path> folder = paths_.temporaryContentFolder();
    if (!folder)
        return fail(folder.error());
    const fs::path file = *folder / ("Korvane-" + Uuid::random().toString() + ".png");
    platform::ChildProcessRequest request{
        .executable = tool_,
        .arguments = arguments(mode, windowShadow, file),
        .workingDirectory = std::nullopt,
        .environment = processes_.environment(),
        .input = std::nullopt,
        .timeout = kToolTimeLimit,
        .onLine = {},
        .interruptOnCancel = true,
    };
    const auto run = processes_.run(request, cancellation);
    const auto removeFile = [&file] {
        std::error_code ignored;
        fs::remove(file, ignored);
    };
    if (!run && run.error().code != platform::kChildCancelled &&
        run.error().code != platform::kChildTimedOut) {
        removeFile();
        shooterLog().error("maim didn't start: {}", run.error().message);
        return fail(run.error());
    }
    Result<std::string> read = readFile(file, platform::kMaxPictureBytes);
    removeFile();
    if (!read || read->empty())
        return Outcome{.kind = Outcome::Kind::cancelled};
    std::optional<ScreenshotShot> shot = decodeShot(std::move(read).value());
    if (!shot)
        return shooterFailure(ScreenshotError::noImage, "The selection tool wrote no picture.");
    return Outcome{.kind = Outcome::Kind::shot, .shot = std::move(*shot)};
}

void ScreenshotShooter::cancel() {
    const std::lock_guard lock(lock_);
    if (running_)
        running_->cancel();
}

void ScreenshotShooter::captureDisplay(platform::ScreenRect area,
                                       std::vector<std::uint32_t> leavingOut, DisplayDone done) {
    auto grab = grabber_.grabDisplay(area, leavingOut);
    if (!grab) {
        const bool noDisplay = grab.error() == platform::ScreenGrabber::Failure::noDisplay;
        mainQueue_.post([done = std::move(done), noDisplay] {
            done(noDisplay ? shooterFailure(ScreenshotError::noDisplay, "No display to capture.")
                           : shooterFailure(ScreenshotError::noImage, "No picture was taken."));
        });
        return;
    }
    encodeQueue_.post([this, grab = std::move(grab).value(), done = std::move(done)]() mutable {
        std::optional<std::string> png = codec_.pngOfPixels(grab.pixels, 72 * grab.scale);
        Result<ScreenshotShot> shot =
            png ? Result<ScreenshotShot>(ScreenshotShot{.png = std::move(*png),
                                                        .pixelWidth = grab.pixels.size.width,
                                                        .pixelHeight = grab.pixels.size.height,
                                                        .scale = grab.scale})
                : Result<ScreenshotShot>(
                      shooterFailure(ScreenshotError::encoding, "No PNG was made of the picture."));
        mainQueue_.post(
            [done = std::move(done), shot = std::move(shot)]() mutable { done(std::move(shot)); });
    });
}

}  // namespace korvane
