#pragma once

// MarkupExport: what leaves a markup editor besides the picture handed back to the shelf: the
// flattened picture copied to the clipboard, or saved anywhere through the save chooser in the
// file format the screenshot settings choose. This desktop has no share sheet, so sharing is not
// offered (canShare()).
//
// Main thread. Flattening, encoding, converting and writing the picture run on the export's own
// queue, one job after another, and answer on the main queue; answers are dropped once the export
// is gone, as is the chooser's answer. Without a main queue (a preview that draws at once) that
// work is done on the calling thread and answered at once.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/result.h"
#include "settings/capture/screenshot_preferences.h"

namespace korvane {

class Executor;
class MarkupSession;
class SerialQueue;
enum class MarkupRenderFailure;

namespace platform {
class FileChooser;
class Pasteboard;
class PictureCodec;
}  // namespace platform

struct MarkupExportEnvironment {
    platform::Pasteboard& pasteboard;
    platform::FileChooser& saveChooser;
    const platform::PictureCodec& codec;
    // The screenshot settings (format and folder), read when the save chooser opens.
    std::function<ScreenshotPreferences()> preferences;
    // Where the answers of the export's work come: the main queue. None: the work is done at once.
    Executor* mainQueue = nullptr;
};

// A Save As that wrote nothing: where it was meant to go and why it failed.
struct MarkupSaveFailure {
    std::filesystem::path destination;
    std::string reason;
};

class MarkupExport {
public:
    // The clipboard type that names the program that copied, and its value.
    static constexpr const char* kPasteboardSourceType = "org.nspasteboard.source";
    static constexpr const char* kPasteboardSource = "app.korvane";

    // All of `environment`, and the renderer and codec of the sessions exported, outlive the
    // export; destroying it waits for the job being done, and drops the ones still waiting.
    explicit MarkupExport(MarkupExportEnvironment environment);
    ~MarkupExport();
    MarkupExport(const MarkupExport&) = delete;
    MarkupExport& operator=(const MarkupExport&) = delete;

    // Takes the picture as the session shows it now, renders it as PNG and replaces the
    // clipboard with one entry: the PNG and the program's source type. `done` hears the outcome:
    // when the session gives no picture, why, and the clipboard is left untouched.
    void copy(MarkupSession& session, std::function<void(Result<void, MarkupRenderFailure>)> done);

    // Takes the picture as the session shows it now, renders it, and asks where to save it: the
    // settings' format and folder, a screenshot file name of the record's date. On a chosen path
    // the picture is converted and written there atomically; when that fails, `failed` runs with
    // the reason and the chooser opens again at the same place, so the picture is not lost. No
    // chooser when the session gives no picture.
    void saveAs(MarkupSession& session, std::function<void(MarkupSaveFailure)> failed);

    // Whether a share sheet exists to offer the picture to: none on this desktop.
    static bool canShare() { return false; }

private:
    struct Pending;
    // Runs `job` on the export's queue, then the step it gives back (if any) on the main queue
    // while the export lives.
    void offMain(std::function<std::function<void()>()> job);
    void ask(std::shared_ptr<Pending> pending, std::filesystem::path startFolder,
             std::string suggestedName);
    void write(std::shared_ptr<Pending> pending, std::filesystem::path destination);

    MarkupExportEnvironment environment_;
    // Read by the jobs on the export's queue, so atomic.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::unique_ptr<SerialQueue> work_;  // with a main queue only
};

}  // namespace korvane
