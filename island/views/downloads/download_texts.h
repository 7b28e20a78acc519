#pragma once

// Download texts: the words and numbers every downloads view shows, so that all of them say the
// same thing: amounts ("12.3 of 45.6 MB"), percentages, speeds ("1.2 MB/s"), time left ("3 min
// left"), the status lines of a download in progress (longest first, for the views to pick the
// one that fits), a finished file's details and its date. `locale` is an ICU locale id; byte
// counts are decimal (1 KB = 1000 bytes). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/downloads/download_item.h"

namespace korvane {

// Seconds left: none while paused; the published estimate when it is a finite value of at
// least 0; else what is left at the present speed when both are known.
std::optional<double> downloadTimeLeft(const DownloadProgress& progress);

std::string downloadSpeedText(double bytesPerSecond);
std::string downloadPercentText(double fraction, std::string_view locale);
// Rounded up, at least a second and at most 99 hours: seconds under a minute, else hours and
// minutes ("1 hr, 1 min").
std::string downloadTimeLeftText(double seconds, std::string_view locale);
// The bytes done with their unit, or "done of total" in the unit of the total.
std::string downloadAmountText(const DownloadProgress& progress);
// For a download in progress: the amount and the percentage (when the total is known), each
// followed by the state ("Paused", "Incomplete", the time left or the speed), then the state
// alone; empty for a finished one.
std::vector<std::string> downloadStatusLines(const DownloadItem& item, std::string_view locale);
// "Folder" or the size, then the host the file came from, joined with " · ".
std::string downloadDetailText(const DownloadItem& item);
// Within a week, relative ("5 min. ago", "now"); earlier, the day and the abbreviated month.
std::string downloadDateText(WallTime date, WallTime now, std::string_view locale);

}  // namespace korvane
