#include "island/views/downloads/download_activity_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/format/byte_count_format.h"
#include "core/localized.h"
#include "island/views/downloads/download_texts.h"

namespace korvane {

std::string downloadsTabHelpText(const DownloadActivity& activity, std::string_view locale) {
    if (activity.count < 1)
        return localized("IslandDownloadsTabButton", "Downloads");
    std::string text = fmt::format(
        fmt::runtime(localized("IslandDownloadsTabButton", "Downloading: {}")), activity.count);
    if (activity.fraction)
        text += " \u00b7 " + downloadPercentText(*activity.fraction, locale);
    return text;
}

std::string downloadsTabAccessibilityValue(const DownloadActivity& activity, bool hasNew,
                                           std::string_view locale) {
    std::string value;
    if (activity.count >= 1)
        value = downloadsTabHelpText(activity, locale);
    if (hasNew) {
        if (!value.empty())
            value += ", ";
        value += localized("IslandDownloadsTabButton", "New files");
    }
    return value;
}

std::string downloadStripAmountText(const DownloadActivity& activity, std::string_view locale) {
    if (activity.fraction)
        return downloadPercentText(*activity.fraction, locale);
    return formatFileSize(activity.completed);
}

double downloadStripRingDiameter(double stripHeight) {
    return std::min(stripHeight - 4, 24.0);
}

double downloadRingArrowSize(double diameter) {
    return std::max(diameter * 0.42, 7.0);
}

double downloadRingArc(double fraction) {
    return std::clamp(fraction, 0.02, 1.0);
}

}  // namespace korvane
