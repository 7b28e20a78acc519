#pragma once

// ScreenRecordingEnvironment: every outside effect of the screen recording service, so that its
// logic runs over replacements in tests: making an engine, the capture permission, microphone
// access, the settings, the clipboard, the trash and the file manager, the clock and waiting, the
// folders it writes into, and the movie work that turns segments into the saved movie and a
// saved movie into a GIF. The
// program builds the live record with liveScreenRecordingEnvironment()
// (screen_recording_environment_live.h).
//
// Main thread: every member is called there and every answer comes there, except `movies` and
// `gifs`, which the service only calls on `movieWork`.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/recording/engine/screen_recording_engine.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "platform/audio/audio_devices.h"
#include "settings/capture/screen_recording_options.h"

namespace korvane {

class Executor;
namespace platform {
class MovieFiles;
class MovieGifs;
class Pasteboard;
}  // namespace platform

struct ScreenRecordingEnvironment {
    using Files = std::vector<std::filesystem::path>;

    // A new engine for one capture.
    std::function<std::unique_ptr<ScreenRecordingEngine>()> makeEngine;
    // Whether the program may record the screen.
    std::function<bool()> hasPermission;
    // Asks the desktop for that permission; the answer is not used.
    std::function<void()> requestPermission;
    std::function<platform::MicrophoneAuthorization()> microphoneStatus;
    // Asks for microphone access; `done` hears whether it was given.
    std::function<void(std::function<void(bool granted)> done)> requestMicrophone;
    // The recording settings, read at each start.
    std::function<ScreenRecordingOptions()> options;
    platform::Pasteboard& pasteboard;
    // Moves files to the trash.
    std::function<void(const Files&)> recycle;
    // Shows files in the file manager.
    std::function<void(const Files&)> reveal;
    std::function<WallTime()> now;
    // Runs `then` after `delay`, unless the returned token is dropped first.
    std::function<Subscription(Duration delay, std::function<void()> then)> sleep;
    // The private folder that holds the recordings' work folders.
    std::function<std::filesystem::path()> workDirectory;
    // Tests off the main thread whether finished files can be put into a folder; `done` hears
    // the answer. Empty: folders are not tested.
    std::function<void(std::filesystem::path folder, std::function<void(bool usable)> done)>
        checkFolder;
    // Where a recording goes when the chosen folder fails (the user's Videos folder); none when
    // there is none.
    std::function<std::optional<std::filesystem::path>()> fallbackFolder;
    // Joins, measures and takes the poster of movies; called on `movieWork` only.
    platform::MovieFiles& movies;
    // Turns a saved movie into a GIF beside it; called on `movieWork` only.
    platform::MovieGifs& gifs;
    // A background queue for the movie work and moving segments into place.
    Executor& movieWork;
    // The main queue: the engine calls and the answers of the background work run there.
    Executor& mainQueue;
};

}  // namespace korvane
