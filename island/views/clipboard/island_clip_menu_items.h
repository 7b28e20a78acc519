#pragma once

// IslandClipMenuItem: the rows of a clip's context menu: the use a click does not make (Copy
// when a click pastes, else Paste), Paste as Plain Text for rich text and links, then by kind
// Open Link, Copy Text (pictures) or Show in the file manager (disabled when none of the files
// is known to exist), and Delete last. Where the menu opens beside its card. Pure; any thread.

#include <set>
#include <string>
#include <vector>

#include "tools/clipboard/clips/clip.h"

namespace korvane {

enum class IslandClipMenuItem {
    showInFinder,
    paste,
    copy,
    pastePlainText,
    openLink,
    copyText,
    remove,
};

struct IslandClipMenuRow {
    IslandClipMenuItem item = IslandClipMenuItem::paste;
    bool enabled = true;

    bool operator==(const IslandClipMenuRow&) const = default;
};

// The row's stable id ("finder", "paste", "copy", "plain", "link", "text", "delete").
std::string islandClipMenuItemId(IslandClipMenuItem item);
std::string islandClipMenuItemTitle(IslandClipMenuItem item);
std::string islandClipMenuItemSymbol(IslandClipMenuItem item);

// Whether any of the clip's files is not among the missing ones.
bool clipHasExistingFile(const Clip& clip, const std::set<std::string>& missingFiles);
std::vector<IslandClipMenuRow> islandClipMenuRows(const Clip& clip, bool clickPastes,
                                                  bool filesExist);

// The panel's height for `rows` rows: 28 a row, 2 between rows, 17 for the divider and padding.
double islandClipMenuHeight(std::size_t rows);
// The panel's top-left corner in a container of that size, beside `card`: on its right when the
// 250-wide panel fits there, else on its left (never past the left edge); level with its top,
// raised to end at most 14 below the container, never above it.
struct IslandClipMenuPlace {
    double x = 0;
    double y = 0;
    bool operator==(const IslandClipMenuPlace&) const = default;
};
IslandClipMenuPlace islandClipMenuPlace(double cardX, double cardY, double cardWidth,
                                        double containerWidth, double containerHeight,
                                        std::size_t rows);

}  // namespace korvane
