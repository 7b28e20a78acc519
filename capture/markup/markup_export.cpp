#include "capture/markup/markup_export.h"

#include <utility>
#include <vector>

#include "capture/markup/markup_session.h"
#include "capture/screenshots/screenshot_file_name.h"
#include "capture/screenshots/screenshot_folder_writer.h"
#include "capture/screenshots/screenshot_pictures.h"
#include "core/atomic_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/file_chooser.h"
#include "platform/pasteboard.h"

namespace korvane {

namespace markup_export {

Logger& log() {
    static Logger logger("capture", "markup-export");
    return logger;
}

}  // namespace markup_export

// The picture a Save As writes, rendered when the chooser opened, kept across a failed write.
struct MarkupExport::Pending {
    std::string png;
    ScreenshotFileFormat format = ScreenshotFileFormat::png;
    double scale = 1;
    std::function<void(MarkupSaveFailure)> failed;
};

MarkupExport::MarkupExport(MarkupExportEnvironment environment)
    : environment_(std::move(environment)) {}

MarkupExport::~MarkupExport() {
    *alive_ = false;
}

bool MarkupExport::copy(MarkupSession& session) {
    Result<std::string, MarkupRenderFailure> data = session.renderedData();
    if (!data)
        return false;
    environment_.pasteboard.write({{std::string(platform::Pasteboard::kPngType), std::move(*data)},
                                   {kPasteboardSourceType, kPasteboardSource}});
    return true;
}

bool MarkupExport::saveAs(MarkupSession& session, std::function<void(MarkupSaveFailure)> failed) {
    Result<std::string, MarkupRenderFailure> data = session.renderedData();
    if (!data)
        return false;
    const ScreenshotPreferences preferences = environment_.preferences();
    auto pending = std::make_shared<Pending>(Pending{.png = std::move(*data),
                                                     .format = preferences.format,
                                                     .scale = session.scale(),
                                                     .failed = std::move(failed)});
    ask(std::move(pending), preferences.folder,
        safeFileName(screenshotFileName(session.record().date, {})) + "." +
            extensionOf(preferences.format));
    return true;
}

void MarkupExport::ask(std::shared_ptr<Pending> pending, std::filesystem::path startFolder,
                       std::string suggestedName) {
    const char* extension = extensionOf(pending->format);
    platform::FileChooserRequest request;
    request.saving = true;
    request.canCreateFolders = true;
    request.startFolder = std::move(startFolder);
    request.suggestedName = std::move(suggestedName);
    request.saveExtension = extension;
    environment_.saveChooser.choose(
        request, [this, alive = alive_, pending](std::vector<std::filesystem::path> chosen) {
            if (!*alive || chosen.empty())
                return;
            const std::filesystem::path& destination = chosen.front();
            const std::optional<std::string> bytes = preparedForSaving(
                environment_.codec, pending->png, encodingOf(pending->format), pending->scale);
            std::string reason;
            if (!bytes) {
                reason = localized("MarkupExport", "The picture couldn't be converted.");
            } else if (const Result<void> written = writeFileAtomically(destination, *bytes);
                       !written) {
                reason = written.error().message;
            } else {
                return;
            }
            markup_export::log().error("Couldn't save a marked-up picture to {}: {}",
                                       privateValue(destination.string()), reason);
            // Asked again at once, so that the picture can go elsewhere; the message shows
            // beside the editor while the chooser is open.
            if (pending->failed)
                pending->failed(MarkupSaveFailure{destination, reason});
            ask(pending, destination.parent_path(), destination.filename().string());
        });
}

}  // namespace korvane
