#pragma once

// What the island's screenshot card, peek, result and strip show of the screenshot service's
// preview: which layout the result card takes (the picture, the copied text, or a message for a
// failure or no text found); the picture layout's size line, status lines and round buttons; the
// message layout's texts and its one capsule; the size a shelf picture is drawn at in a box and
// the key of the card rendered for it; the countdown strip's symbol and seconds; the peek strip's
// symbols. The card pops out of the screenshot button as placeIslandPopOut (island_pop_out.h)
// places it. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/screenshots/screenshot_preview.h"
#include "capture/screenshots/shelf/screenshot_card.h"
#include "core/geometry.h"
#include "island/actions/island_page_actions.h"

namespace korvane {

// The card under or over the screenshot button, its result card in the peek and the thumbnail
// box of the picture layout.
inline constexpr Size kIslandScreenshotCardSize{376, 148};
inline constexpr Size kIslandScreenshotPeekResultSize{352, 124};
inline constexpr Size kIslandScreenshotThumbnailBox{188, 124};

enum class IslandScreenshotLayout { picture, text, message };

IslandScreenshotLayout islandScreenshotLayout(const ScreenshotPreview& preview);

struct IslandScreenshotRoundButton {
    std::string_view symbol;
    // Its tooltip and accessibility label.
    std::string help;
    ScreenshotUse use = ScreenshotUse::copy;

    bool operator==(const IslandScreenshotRoundButton&) const = default;
};

// What the picture layout knows of the record beyond the record itself, read as it is drawn.
struct IslandScreenshotPictureFacts {
    // The pasteboard still holds the picture the service copied under the record's id.
    bool copied = false;
    // The record's saved copy is a file that exists now.
    bool savedFileExists = false;
    // The record's text is being read.
    bool readingText = false;
};

struct IslandScreenshotPictureLook {
    // "1440 × 900".
    std::string sizeText;
    bool copied = false;
    // The folder of the saved copy (only `savedPath` counts, not whether the file exists) and its
    // tooltip "Saved to <folder>"; empty without a saved path.
    std::string folderName;
    std::string folderHelp;
    // Copy, Save or Show in file manager, Markup, Pin to Screen.
    std::vector<IslandScreenshotRoundButton> firstRow;
    // Copy Text, Save As…, Delete.
    std::vector<IslandScreenshotRoundButton> secondRow;

    bool operator==(const IslandScreenshotPictureLook&) const = default;
};

IslandScreenshotPictureLook islandScreenshotPictureLook(const ScreenshotRecord& record,
                                                        const IslandScreenshotPictureFacts& facts);

// The name of the folder holding `savedPath`, as the file manager titles it: its last part ("/"
// for the root).
std::string islandScreenshotFolderName(const std::string& savedPath);

// What the capsule of a message layout does.
enum class IslandScreenshotMessageAction { tryArea, tryText, openPrivacySettings };

struct IslandScreenshotMessageLook {
    std::string_view symbol;
    std::string title;
    std::string message;
    std::string buttonTitle;
    // Empty: the capsule has no symbol.
    std::string_view buttonSymbol;
    IslandScreenshotMessageAction action = IslandScreenshotMessageAction::tryArea;

    bool operator==(const IslandScreenshotMessageLook&) const = default;
};

// The message of a failure or of no text found; none for a picture or copied text.
std::optional<IslandScreenshotMessageLook> islandScreenshotMessageLook(
    const ScreenshotPreview& preview);

// The size a record's picture is drawn at in a `box`: the box itself when it `fills`, else the
// picture fitted inside with its proportions kept, each side rounded half away from zero (0 x 0
// when a pixel side or a box side is not positive).
Size islandScreenshotDrawnSize(const ScreenshotRecord& record, Size box, bool fills);

// The key of the card rendered for a picture drawn at `drawn` on a display of `displayScale`
// pixels per point: each side times the scale, rounded half away from zero, at least 1.
ScreenshotCardKey islandScreenshotCardKey(const ScreenshotRecord& record, Size drawn,
                                          double displayScale, bool fills);

// The strip's and the peek's camera symbol in a strip `height` tall: the smaller of height - 15
// and 13 points; the peek's checkmark: the smaller of height - 16 and 12 points.
double islandScreenshotStripSymbolSize(double height);
double islandScreenshotCheckmarkSize(double height);

}  // namespace korvane
