#pragma once

// What one download's cell shows and offers, as the Downloads page's rows and tiles draw it: its
// symbol (from its type), whether it is dimmed (stalled or paused) or running, its bar, its status
// lines and columns, its help and accessibility texts, the buttons over it, and the actions of its
// menu with where the menu opens beside the cell. Pure; main thread or any.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/geometry.h"
#include "tools/downloads/download_item.h"

namespace korvane {

namespace platform {
class FileTypes;
}

enum class IslandDownloadButtonKind { showInFinder, pause, resume, stop, more };
enum class IslandDownloadMenuItem {
    open,
    showInFinder,
    copy,
    copyLink,
    pause,
    resume,
    stop,
    trash
};

struct IslandDownloadCell {
    std::string id;
    std::string name;
    std::string symbol;
    bool finished = false;
    // Running (downloading, not paused): the accent colour and a moving bar.
    bool active = false;
    // Stalled or paused: the name and the picture dimmed.
    bool held = false;
    // 0 to 1 when the total is known.
    std::optional<double> fraction;
    // Longest first.
    std::vector<std::string> statusLines;
    // The row's columns: kind (the host or "Folder", with the folder when several are watched),
    // size, and the trailing text (age when finished, else the percentage).
    std::string kindText;
    std::string sizeText;
    std::string trailingText;
    std::string help;
    std::string accessibleValue;
    // The buttons of a list row and of an icon tile, in order.
    std::vector<IslandDownloadButtonKind> rowButtons;
    std::vector<IslandDownloadButtonKind> tileButtons;
};

// `folderName`: the display name of the item's folder, shown when several folders are watched;
// `types`: the desktop's file types, which the symbol is chosen by.
IslandDownloadCell islandDownloadCell(const DownloadItem& item, WallTime now,
                                      std::string_view locale,
                                      const std::optional<std::string>& folderName,
                                      const platform::FileTypes& types);

// The symbol a file's type or name calls for (a folder, a picture, a film, ...): a finished
// file's recorded type where the desktop knows it (`types`), else its (final) name's extension.
std::string islandDownloadSymbol(const DownloadItem& item, const platform::FileTypes& types);

// What a download's menu offers: Open, Show in Finder, Copy, Copy Download Link and Move to Trash
// for a finished file; Show in Finder, the link and Move to Trash for a stalled one; Show in
// Finder, Pause or Resume, the link and Stop for one in progress (what its progress allows).
std::vector<IslandDownloadMenuItem> islandDownloadMenuItems(const DownloadItem& item);
std::string islandDownloadMenuTitle(IslandDownloadMenuItem item);
std::string islandDownloadMenuSymbol(IslandDownloadMenuItem item);
// Stop and Move to Trash: red, with a divider above.
bool islandDownloadMenuItemIsDestructive(IslandDownloadMenuItem item);
std::string islandDownloadButtonTitle(IslandDownloadButtonKind kind);
std::string islandDownloadButtonSymbol(IslandDownloadButtonKind kind);

// A tile's name on one line, or on two: broken after the last blank of the longest prefix that
// fits (else the last hyphen or underscore, else full stop, each only from a third of it on), else
// after that prefix; `fits` tells whether a text fits the tile's width.
std::vector<std::string> downloadNameLines(std::string_view name,
                                           const std::function<bool(std::string_view)>& fits);

inline constexpr double kIslandDownloadMenuWidth = 250;
// In the page's own coordinates, y growing downward (as QML lays out). The menu panel's frame in
// the page's area (`area` wide and high) beside the cell at `cell`: below or above a list row,
// right or left of a tile; at most 14 points past the area's bottom. The panel is 250 wide, or as
// wide as its rows `need` where a language's titles run longer: a row's panel grows leftward
// from the row's right edge, a tile's opens on the side where that width fits.
Rect islandDownloadMenuFrame(const Rect& cell, const Size& area, std::size_t itemCount,
                             bool hasDivider, double need = 0);

}  // namespace korvane
