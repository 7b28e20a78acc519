#pragma once

// The Downloads widget's face: the newest file as a large tile (small size), the first three as
// rows or icon tiles (medium), with the header's age of the newest file or, while downloads run,
// the ring and the combined percentage; "See files as they arrive" while the tool is off and
// "Nothing yet" without files, in place of any file. Each file carries what its cell shows and
// says: its type's symbol, the line under its name, its bar, its help text and accessibility
// value, and the key its picture is read again under. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/downloads/download_activity.h"
#include "tools/downloads/download_item.h"

namespace korvane {

namespace platform {
class FileTypes;
}

struct IslandDownloadsWidgetFile {
    std::string id;
    std::string name;
    // The type's symbol, shown while the file has no picture.
    std::string symbol;
    bool finished = false;
    // Stalled or paused: the name dimmed, the bar at rest.
    bool held = false;
    // Under an unfinished file's name on the small tile: the first of these that fits, longest
    // first ("3 min left", "3 min"; else its state, "Paused").
    std::vector<std::string> timeLeft;
    // Beside a row's name and under an icon tile's: a finished file's age, a running download's
    // percentage, else its state; in the accent while it runs.
    std::string detail;
    bool detailInAccent = false;
    // An unfinished file's bar over its picture: its fraction (0 to 1; none without a total),
    // moving unless held.
    bool hasBar = false;
    std::optional<double> barFraction;
    bool barMoving = false;
    std::string help;
    std::string accessibilityValue;
    // The picture is read again when this changes: the id, whether finished, the size.
    std::string pictureKey;

    bool operator==(const IslandDownloadsWidgetFile&) const = default;
};

struct IslandDownloadsWidgetFace {
    // Set: the widget shows its symbol, title and this caption, nothing else.
    std::string caption;
    // The small header's age of the newest file, while nothing runs.
    std::string age;
    // Downloads run: the header shows the ring, and the combined percentage when it is known.
    bool running = false;
    std::string percent;
    std::vector<IslandDownloadsWidgetFile> files;

    bool operator==(const IslandDownloadsWidgetFace&) const = default;
};

struct IslandDownloadsWidgetState {
    bool isOn = false;
    const std::vector<DownloadItem>& items;  // in the service's order
    DownloadActivity activity;
    // The desktop's file types, which the files' symbols are chosen by.
    const platform::FileTypes& types;
};

// `locale` is an ICU locale id, empty for the process's.
IslandDownloadsWidgetFace islandDownloadsWidgetFace(const IslandDownloadsWidgetState& state,
                                                    bool medium, WallTime now,
                                                    std::string_view locale = {});

}  // namespace korvane
