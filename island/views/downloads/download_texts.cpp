#include "island/views/downloads/download_texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/byte_count_format.h"
#include "core/format/date_skeleton_text.h"
#include "core/localized.h"
#include "island/tools/texts/duration_text.h"
#include "tools/clipboard/clips/clip_summary.h"
#include "tools/downloads/downloads_scanner.h"
#include "tools/system_monitor/monitor_value_text.h"

namespace korvane {
namespace {

constexpr const char* kSeparator = " \u00b7 ";
constexpr double kMostSecondsLeft = 356400;  // 99 hours

// The total's unit and how it writes: bytes, whole kilobytes, one decimal of megabytes, two
// from gigabytes on, as the file sizes elsewhere.
struct AmountUnit {
    double scale;
    int decimals;
};

AmountUnit unitFor(std::int64_t total) {
    if (total < 1000)
        return {1, 0};
    if (total < 1'000'000)
        return {1e3, 0};
    if (total < 1'000'000'000)
        return {1e6, 1};
    if (total < 1'000'000'000'000)
        return {1e9, 2};
    return {1e12, 2};
}

std::string decimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::optional<double> fractionOf(const DownloadProgress& progress) {
    if (!progress.total || *progress.total < 1)
        return std::nullopt;
    return std::clamp(
        static_cast<double>(progress.completed) / static_cast<double>(*progress.total), 0.0, 1.0);
}

}  // namespace

std::optional<double> downloadTimeLeft(const DownloadProgress& progress) {
    if (progress.isPaused)
        return std::nullopt;
    if (progress.remaining && std::isfinite(*progress.remaining) && *progress.remaining >= 0)
        return progress.remaining;
    if (progress.total && progress.completed < *progress.total && progress.throughput &&
        *progress.throughput > 0)
        return static_cast<double>(*progress.total - progress.completed) / *progress.throughput;
    return std::nullopt;
}

std::string downloadSpeedText(double bytesPerSecond) {
    return fmt::format(fmt::runtime(localized("DownloadTexts", "{}/s")),
                       formatFileSize(static_cast<std::int64_t>(std::round(bytesPerSecond))));
}

std::string downloadPercentText(double fraction, std::string_view locale) {
    return percentText(fraction, locale);
}

std::string downloadTimeLeftText(double seconds, std::string_view locale) {
    const double bounded = std::max(1.0, std::ceil(std::min(seconds, kMostSecondsLeft)));
    return shortDurationText(bounded, locale);
}

std::string downloadAmountText(const DownloadProgress& progress) {
    if (!progress.total)
        return formatFileSize(progress.completed);
    const std::int64_t total = *progress.total;
    const AmountUnit unit = unitFor(total);
    const std::int64_t done = std::min(progress.completed, total);
    return fmt::format(fmt::runtime(localized("DownloadTexts", "{} of {}")),
                       decimal(static_cast<double>(done) / unit.scale, unit.decimals),
                       formatFileSize(total));
}

std::vector<std::string> downloadStatusLines(const DownloadItem& item, std::string_view locale) {
    if (item.isFinished() || !item.progress)
        return {};
    const DownloadProgress& progress = *item.progress;
    std::optional<std::string> state;
    if (item.status == DownloadStatus::stalled)
        state = localized("DownloadTexts", "Incomplete");
    else if (progress.isPaused)
        state = localized("DownloadTexts", "Paused");
    else if (const auto left = downloadTimeLeft(progress))
        state = fmt::format(fmt::runtime(localized("DownloadTexts", "{} left")),
                            downloadTimeLeftText(*left, locale));
    else if (progress.throughput)
        state = downloadSpeedText(*progress.throughput);

    std::vector<std::string> lines{downloadAmountText(progress)};
    if (const auto fraction = fractionOf(progress))
        lines.push_back(downloadPercentText(*fraction, locale));
    if (!state)
        return lines;
    for (std::string& line : lines)
        line += kSeparator + *state;
    lines.push_back(*state);
    return lines;
}

std::string downloadDetailText(const DownloadItem& item) {
    std::vector<std::string> parts;
    if (item.isFolder)
        parts.push_back(localized("DownloadTexts", "Folder"));
    else if (item.size)
        parts.push_back(formatFileSize(*item.size));
    if (item.source) {
        if (auto host = displayHost(*item.source))
            parts.push_back(std::move(*host));
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : kSeparator) + part;
    return text;
}

std::string downloadDateText(WallTime date, WallTime now, std::string_view locale) {
    if (now - date > std::chrono::seconds(604800))
        return skeletonDateText(date, "dMMM", locale);
    return clipRelativeAgeText(date, now, locale);
}

}  // namespace korvane
