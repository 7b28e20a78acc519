#include "capture/recording/screen_recording_environment_live.h"

#include <utility>

#include "capture/recording/engine/screen_recorder.h"
#include "core/scheduling/executor.h"
#include "core/files/folder_is_usable.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/files/file_trash.h"
#include "platform/files/file_viewer.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"

namespace korvane {

namespace screen_recording_environment_live {

const Logger& log() {
    static const Logger logger("app.korvane", "ScreenRecording");
    return logger;
}

}  // namespace screen_recording_environment_live

ScreenRecordingEnvironment liveScreenRecordingEnvironment(
    const platform::PlatformPorts& ports, platform::ScreenFrames& frames,
    platform::MovieWriter& movieWriter, platform::MovieFiles& movies, platform::MovieGifs& gifs,
    std::function<ScreenRecordingOptions()> options, Executor& background) {
    Scheduler& mainQueue = ports.mainQueue;
    Scheduler& timers = ports.continuousTimers;
    platform::Screens& screens = ports.screens;
    platform::Paths& paths = ports.paths;
    platform::FileTrash& trash = ports.trash;
    platform::FileViewer& viewer = ports.fileViewer;
    platform::AudioSystem& audio = ports.audio;
    return ScreenRecordingEnvironment{
        .makeEngine = [&mainQueue, &screens, &frames, &movieWriter,
                       &audio]() -> std::unique_ptr<ScreenRecordingEngine> {
            return std::make_unique<ScreenRecorder>(
                ScreenRecorder::Ports{mainQueue, screens, frames, movieWriter, audio});
        },
        .hasPermission = [] { return true; },
        .requestPermission = [] {},
        .microphoneStatus = [] { return platform::MicrophoneAuthorization::authorized; },
        .requestMicrophone = [](std::function<void(bool)> done) { done(true); },
        .options = std::move(options),
        .pasteboard = ports.pasteboard,
        .recycle =
            [&trash](const ScreenRecordingEnvironment::Files& files) {
                for (const std::filesystem::path& file : files)
                    if (const Result<void> moved = trash.moveToTrash(file); !moved)
                        screen_recording_environment_live::log().error(
                            "Couldn't move a recording to the trash: {}", moved.error().message);
            },
        .reveal =
            [&viewer](const ScreenRecordingEnvironment::Files& files) {
                if (const Result<void> shown = viewer.revealFiles(files); !shown)
                    screen_recording_environment_live::log().error(
                        "Couldn't show a recording in the file manager: {}", shown.error().message);
            },
        .now = [&mainQueue] { return mainQueue.clock().now(); },
        .sleep = [&timers](
                     Duration delay,
                     std::function<void()> then) { return timers.after(delay, std::move(then)); },
        .workDirectory = [&paths]() -> std::filesystem::path {
            if (Result<std::filesystem::path> folder = paths.temporaryContentFolder())
                return *folder;
            else
                screen_recording_environment_live::log().error(
                    "The private temporary folder is refused ({}); recording into the cache "
                    "folder",
                    folder.error().message);
            // Still the user's own: never a folder that others can list.
            return paths.cacheHome() / "korvane" / "Recordings";
        },
        .checkFolder =
            [&background, &mainQueue](std::filesystem::path folder,
                                      std::function<void(bool)> done) {
                background.post(
                    [&mainQueue, folder = std::move(folder), done = std::move(done)]() mutable {
                        const bool usable = folderIsUsable(folder);
                        mainQueue.post([done = std::move(done), usable] { done(usable); });
                    });
            },
        .fallbackFolder = [&paths]() -> std::optional<std::filesystem::path> {
            std::filesystem::path videos = paths.userDirectory(platform::UserDirectory::Videos);
            if (videos.empty())
                return std::nullopt;
            return videos;
        },
        .movies = movies,
        .gifs = gifs,
        .movieWork = background,
        .mainQueue = mainQueue,
    };
}

}  // namespace korvane
