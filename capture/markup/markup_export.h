#pragma once

// MarkupExport: what leaves a markup editor besides the picture handed back to the shelf: the
// flattened picture copied to the clipboard, or saved anywhere through the save chooser in the
// file format the screenshot settings choose. This desktop has no share sheet, so sharing is not
// offered (canShare()).
//
// Main thread; the chooser's answer comes there too, and is dropped once the export is gone.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/result.h"
#include "settings/screenshot_preferences.h"

namespace korvane {

class MarkupSession;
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
    // The screenshot settings (format and folder), read when Save As opens.
    std::function<ScreenshotPreferences()> preferences;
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

    // All of `environment` outlives the export.
    explicit MarkupExport(MarkupExportEnvironment environment);
    ~MarkupExport();
    MarkupExport(const MarkupExport&) = delete;
    MarkupExport& operator=(const MarkupExport&) = delete;

    // Replaces the clipboard with one entry: the rendered PNG and the program's source type.
    // When the session gives no picture, why, and the clipboard untouched.
    Result<void, MarkupRenderFailure> copy(MarkupSession& session);

    // Renders the picture now and asks where to save it: the settings' format and folder, a
    // screenshot file name of the record's date. On a chosen path the picture is written there
    // atomically; when that fails, `failed` runs with the reason and the chooser opens again at
    // the same place, so the picture is not lost. False, no chooser, when the session gives no
    // picture.
    bool saveAs(MarkupSession& session, std::function<void(MarkupSaveFailure)> failed);

    // Whether a share sheet exists to offer the picture to: none on this desktop.
    static bool canShare() { return false; }

private:
    struct Pending;
    void ask(std::shared_ptr<Pending> pending, std::filesystem::path startFolder,
             std::string suggestedName);

    MarkupExportEnvironment environment_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
