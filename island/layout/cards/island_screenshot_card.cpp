#include "island/layout/cards/island_screenshot_card.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

#include "core/localized.h"

namespace korvane {
namespace {

std::string screenshotCardText(const char* text) {
    return localized("IslandScreenshotResult", text);
}

IslandScreenshotMessageLook tryAgainMessage(std::string_view symbol, const char* title,
                                            const char* message,
                                            IslandScreenshotMessageAction action) {
    return {symbol,
            screenshotCardText(title),
            screenshotCardText(message),
            localized("IslandScreenshotResult", "Try Again"),
            "arrow.clockwise",
            action};
}

}  // namespace

IslandScreenshotLayout islandScreenshotLayout(const ScreenshotPreview& preview) {
    if (std::holds_alternative<ScreenshotPreview::Picture>(preview.value))
        return IslandScreenshotLayout::picture;
    if (std::holds_alternative<ScreenshotPreview::Text>(preview.value))
        return IslandScreenshotLayout::text;
    return IslandScreenshotLayout::message;
}

std::string islandScreenshotFolderName(const std::string& savedPath) {
    const std::filesystem::path folder = std::filesystem::path(savedPath).parent_path();
    if (folder.empty())
        return {};
    const std::string name = folder.filename().string();
    return name.empty() ? folder.root_path().string() : name;
}

IslandScreenshotPictureLook islandScreenshotPictureLook(const ScreenshotRecord& record,
                                                        const IslandScreenshotPictureFacts& facts) {
    IslandScreenshotPictureLook look;
    look.sizeText = record.sizeText();
    look.copied = facts.copied;
    if (record.savedPath) {
        look.folderName = islandScreenshotFolderName(*record.savedPath);
        look.folderHelp = localized("IslandScreenshotResult", "Saved to ") + look.folderName;
    }
    look.firstRow = {
        {"doc.on.doc", localized("IslandScreenshotResult", "Copy"), ScreenshotUse::copy},
        facts.savedFileExists
            ? IslandScreenshotRoundButton{"folder",
                                          localized("IslandScreenshotResult",
                                                    "Show in File Manager"),
                                          ScreenshotUse::showInFinder}
            : IslandScreenshotRoundButton{"square.and.arrow.down",
                                          localized("IslandScreenshotResult", "Save"),
                                          ScreenshotUse::save},
        {"pencil.tip.crop.circle", localized("IslandScreenshotResult", "Markup"),
         ScreenshotUse::markup},
        {"pin", localized("IslandScreenshotResult", "Pin to Screen"), ScreenshotUse::pin},
    };
    look.secondRow = {
        {facts.readingText ? "ellipsis" : "text.viewfinder",
         localized("IslandScreenshotResult", "Copy Text"), ScreenshotUse::copyText},
        {"square.and.arrow.down.on.square", localized("IslandScreenshotResult", "Save As…"),
         ScreenshotUse::saveAs},
        {"trash",
         facts.savedFileExists
             ? localized("IslandScreenshotResult", "Delete — the saved file goes to the Trash")
             : localized("IslandScreenshotResult", "Delete"),
         ScreenshotUse::remove},
    };
    return look;
}

std::optional<IslandScreenshotMessageLook> islandScreenshotMessageLook(
    const ScreenshotPreview& preview) {
    if (std::holds_alternative<ScreenshotPreview::NoText>(preview.value))
        return tryAgainMessage("text.viewfinder",
                               localizable("IslandScreenshotResult", "No Text Found"),
                               localizable("IslandScreenshotResult",
                                           "Nothing readable in that part of the screen. Try a "
                                           "larger selection."),
                               IslandScreenshotMessageAction::tryText);
    const auto* failure = std::get_if<ScreenshotPreview::Failure>(&preview.value);
    if (!failure)
        return std::nullopt;
    if (failure->reason == ScreenshotFailure::failed)
        return tryAgainMessage(
            "exclamationmark.triangle",
            localizable("IslandScreenshotResult", "Couldn't Take the Screenshot"),
            localizable("IslandScreenshotResult",
                        "Something went wrong while capturing the screen."),
            IslandScreenshotMessageAction::tryArea);
    // No desktop setting lets a program read the screen here: an X11 session lets every program
    // read it, so the card names the session Korvane needs and offers to try again.
    return IslandScreenshotMessageLook{
        "lock.shield",
        localized("IslandScreenshotResult", "Korvane Needs Screen Recording"),
        localized("IslandScreenshotResult",
                  "This session doesn't let programs read the screen. Korvane takes "
                  "screenshots in an X11 session: log in to one, then try again."),
        localized("IslandScreenshotResult", "Try Again"),
        "arrow.clockwise",
        IslandScreenshotMessageAction::tryArea};
}

Size islandScreenshotDrawnSize(const ScreenshotRecord& record, Size box, bool fills) {
    if (fills)
        return box;
    const auto width = static_cast<double>(record.pixelWidth);
    const auto height = static_cast<double>(record.pixelHeight);
    if (width <= 0 || height <= 0 || box.width <= 0 || box.height <= 0)
        return {0, 0};
    const double scale = std::min(box.height / height, box.width / width);
    return {std::round(width * scale), std::round(height * scale)};
}

ScreenshotCardKey islandScreenshotCardKey(const ScreenshotRecord& record, Size drawn,
                                          double displayScale, bool fills) {
    const auto pixels = [displayScale](double points) {
        return std::max<std::int64_t>(static_cast<std::int64_t>(std::round(points * displayScale)),
                                      1);
    };
    return {record.id, record.revision, pixels(drawn.width), pixels(drawn.height), fills};
}

double islandScreenshotStripSymbolSize(double height) {
    return std::min(height - 15, 13.0);
}

double islandScreenshotCheckmarkSize(double height) {
    return std::min(height - 16, 12.0);
}

}  // namespace korvane
