#include "app/root/program_clipboard_environment.h"

#include <utility>

#include "capture/screenshots/screenshot_environment_live.h"
#include "capture/screenshots/screenshot_file_name.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/files/desktop_icons.h"
#include "platform/files/file_viewer.h"
#include "platform/input/own_text_focus.h"
#include "platform/input/pasteboard.h"
#include "platform/input/synthetic_keyboard.h"
#include "platform/media/text_recognizer.h"
#include "platform/platform_ports.h"
#include "platform/windows/front_application.h"
#include "platform/windows/workspace.h"
#include "settings/app_settings.h"
#include "tools/clipboard/capture/clip_capture.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane {

namespace {

const Logger& clipEnvClipboardEnvironmentLog() {
    static const Logger logger("app.korvane", "Clipboard");
    return logger;
}

std::optional<Duration> clipEnvMaxAgeOf(HistoryRetention retention) {
    switch (retention) {
        case HistoryRetention::day:
            return std::chrono::seconds(86400);
        case HistoryRetention::week:
            return std::chrono::seconds(604800);
        case HistoryRetention::month:
            return std::chrono::seconds(2592000);
        case HistoryRetention::forever:
            break;
    }
    return std::nullopt;
}

// A clip pasted while one of the program's own text fields has the focus goes straight into it,
// as the field's own paste would put it.
bool clipEnvPasteIntoOwnField(platform::OwnTextFocus& focus,
                              const platform::Pasteboard& pasteboard) {
    const auto selection = focus.focusedEditableText();
    if (!selection)
        return false;
    if (const auto text = pasteboard.text())
        focus.replace(selection->location, selection->length, *text);
    return true;
}

}  // namespace

ClipboardEnvironment liveClipboardEnvironment(const platform::PlatformPorts& ports,
                                              platform::ClipboardReader& reader,
                                              platform::FrontApplication& front,
                                              platform::DesktopIcons& icons, Executor& captureQueue,
                                              AppSettings& settings) {
    platform::Pasteboard& pasteboard = ports.pasteboard;
    const platform::PictureCodec& codec = ports.pictureCodec;
    platform::SyntheticKeyboard& keyboard = ports.syntheticKeyboard;
    platform::OwnTextFocus& ownFocus = ports.ownTextFocus;
    platform::TextRecognizer& recognizer = ports.textRecognizer;
    platform::Workspace& workspace = ports.workspace;
    platform::FileViewer& viewer = ports.fileViewer;
    return ClipboardEnvironment{
        .pasteboard = pasteboard,
        .capture = clipboardCapture(pasteboard, reader, codec),
        .captureQueue = captureQueue,
        .access = [] { return ClipboardAccess::allowed; },
        .frontmostApp = [&front]() -> std::optional<ClipSource> {
            const auto app = front.current();
            if (!app)
                return std::nullopt;
            return ClipSource{app->id, app->name, false};
        },
        .preferences =
            [&settings] {
                ClipboardPreferences preferences;
                preferences.maxAge = clipEnvMaxAgeOf(settings.clipboardRetention.get());
                for (const std::string& app : settings.clipboardExcludedApps.get())
                    preferences.excludedApps.insert(app);
                return preferences;
            },
        .canPostKeys = [&keyboard] { return keyboard.canPost(); },
        .postPaste =
            [&keyboard, &ownFocus, &pasteboard] {
                return clipEnvPasteIntoOwnField(ownFocus, pasteboard) ||
                       postPasteCommand(keyboard, clipEnvClipboardEnvironmentLog(), "the clip");
            },
        .appDisplayName = [&front](const std::string& id) { return front.displayName(id); },
        .recognizeText = [&recognizer](const ClipPayload& payload) -> std::optional<std::string> {
            const auto picture = payload.firstImage();
            if (!picture)
                return std::nullopt;
            return recognizer.recognizeText(picture->data);
        },
        .openUrl =
            [&workspace](const std::string& url) {
                if (const Result<void> opened = workspace.open(url); !opened)
                    clipEnvClipboardEnvironmentLog().error("Couldn't open a copied link: {}",
                                                           opened.error().message);
            },
        .revealFiles =
            [&viewer](const std::vector<std::string>& paths) {
                std::vector<std::filesystem::path> files(paths.begin(), paths.end());
                if (const Result<void> shown = viewer.revealFiles(files); !shown)
                    clipEnvClipboardEnvironmentLog().error(
                        "Couldn't show copied files in the file manager: {}",
                        shown.error().message);
            },
        .imageFileName =
            [](WallTime date, const std::string& extension) {
                return capturedFileName(localized("Clip", "Image {} at {}"), date, "", "") + "." +
                       extension;
            },
        .applicationIcon = [&icons](const std::string& id,
                                    int pixels) { return icons.applicationIcon(id, pixels); },
        .fileIcon = [&icons](const std::string& path,
                             int pixels) { return icons.fileIcon(path, pixels); },
        .mainQueue = ports.mainQueue,
    };
}

}  // namespace korvane
