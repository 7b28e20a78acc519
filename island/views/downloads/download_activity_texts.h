#pragma once

// What the downloads tool shows of its running downloads outside its own page (the band's tab
// button, the compact strip and the rings): the tab's help text and accessibility value, the
// strip's amount and the rings' measures. `locale` is an ICU locale id. Pure; any thread.

#include <string>
#include <string_view>

#include "tools/downloads/download_activity.h"

namespace korvane {

// "Downloads" while nothing runs, else "Downloading: 2" and, with a combined fraction, " · 40%".
std::string downloadsTabHelpText(const DownloadActivity& activity, std::string_view locale);
// The help text while something runs and "New files" when files arrived, joined with ", ".
std::string downloadsTabAccessibilityValue(const DownloadActivity& activity, bool hasNew,
                                           std::string_view locale);
// The combined percentage, or the bytes done so far when some running download has no total.
std::string downloadStripAmountText(const DownloadActivity& activity, std::string_view locale);

// The ring in a strip of this height: 4 points less, at most 24.
double downloadStripRingDiameter(double stripHeight);
// The arrow in the middle of a ring: 0.42 of its diameter, at least 7 points.
double downloadRingArrowSize(double diameter);
// How much of the circle the accent arc covers: a dot at the top (2 %) even at 0.
double downloadRingArc(double fraction);

}  // namespace korvane
