#include "capture/markup/markup_export.h"

#include <utility>
#include <vector>

#include "capture/markup/markup_session.h"
#include "capture/screenshots/screenshot_file_name.h"
#include "capture/screenshots/screenshot_folder_writer.h"
#include "capture/screenshots/screenshot_pictures.h"
#include "core/files/atomic_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"

namespace korvane {

namespace markup_export {

Logger& log() {
    static Logger logger("capture", "markup-export");
    return logger;
}

}  // namespace markup_export

// The picture a Save As writes, rendered when Save As was chosen, kept across a failed write.
struct MarkupExport::Pending {
    std::string png;
    ScreenshotFileFormat format = ScreenshotFileFormat::png;
    double scale = 1;
    std::function<void(MarkupSaveFailure)> failed;
};

MarkupExport::MarkupExport(MarkupExportEnvironment environment)
    : environment_(std::move(environment)) {
    if (environment_.mainQueue)
        work_ = std::make_unique<SerialQueue>("markup-export");
}

MarkupExport::~MarkupExport() {
    *alive_ = false;
    // The queue's destruction lets the job under way end, and the waiting ones see `alive_`.
    work_.reset();
}

void MarkupExport::offMain(std::function<std::function<void()>()> job) {
    if (!work_) {
        if (const std::function<void()> step = job())
            step();
        return;
    }
    work_->post([alive = alive_, main = environment_.mainQueue, job = std::move(job)] {
        if (!*alive)
            return;
        std::function<void()> step = job();
        if (!step)
            return;
        main->post([alive, step = std::move(step)] {
            if (*alive)
                step();
        });
    });
}

void MarkupExport::copy(MarkupSession& session,
                        std::function<void(Result<void, MarkupRenderFailure>)> done) {
    offMain(
        [this, rendering = session.rendering(), done = std::move(done)]() -> std::function<void()> {
            Result<std::string, MarkupRenderFailure> data = rendering.render();
            return [this, data = std::move(data), done]() mutable {
                if (!data) {
                    if (done)
                        done(fail(data.error()));
                    return;
                }
                environment_.pasteboard.write(
                    {{std::string(platform::Pasteboard::kPngType), std::move(*data)},
                     {kPasteboardSourceType, kPasteboardSource}});
                if (done)
                    done({});
            };
        });
}

void MarkupExport::saveAs(MarkupSession& session, std::function<void(MarkupSaveFailure)> failed) {
    const std::string baseName = safeFileName(screenshotFileName(session.record().date, {}));
    offMain([this, rendering = session.rendering(), baseName,
             failed = std::move(failed)]() -> std::function<void()> {
        Result<std::string, MarkupRenderFailure> data = rendering.render();
        if (!data)
            return {};  // no picture: no chooser
        auto pending = std::make_shared<Pending>(
            Pending{.png = std::move(*data), .scale = rendering.scale, .failed = failed});
        return [this, pending, baseName] {
            // The format and folder are the settings' as the chooser opens.
            const ScreenshotPreferences preferences = environment_.preferences();
            pending->format = preferences.format;
            ask(pending, preferences.folder,
                baseName + "." + extensionOf(preferences.format));
        };
    });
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
            write(pending, chosen.front());
        });
}

void MarkupExport::write(std::shared_ptr<Pending> pending, std::filesystem::path destination) {
    offMain([this, pending, destination]() -> std::function<void()> {
        const std::optional<std::string> bytes =
            preparedForSaving(environment_.codec, pending->png,
                              encodingOf(pending->format), pending->scale);
        std::string reason;
        if (!bytes) {
            reason = localized("MarkupExport", "The picture couldn't be converted.");
        } else if (const Result<void> written = writeFileAtomically(destination, *bytes);
                   !written) {
            reason = written.error().message;
        } else {
            return {};
        }
        markup_export::log().error("Couldn't save a marked-up picture to {}: {}",
                                   privateValue(destination.string()), reason);
        return [this, pending, destination, reason] {
            // Asked again at once, so that the picture can go elsewhere; the message shows
            // beside the editor while the chooser is open.
            if (pending->failed)
                pending->failed(MarkupSaveFailure{destination, reason});
            ask(pending, destination.parent_path(), destination.filename().string());
        };
    });
}

}  // namespace korvane
