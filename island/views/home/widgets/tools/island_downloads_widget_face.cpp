#include "island/views/home/widgets/tools/island_downloads_widget_face.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localized.h"
#include "island/views/downloads/download_texts.h"
#include "island/views/downloads/island_download_cells.h"

namespace korvane {
namespace {

bool isHeld(const DownloadItem& item) {
    return item.status == DownloadStatus::stalled || (item.progress && item.progress->isPaused);
}

std::string lastStatusLine(const DownloadItem& item, std::string_view locale) {
    const std::vector<std::string> lines = downloadStatusLines(item, locale);
    return lines.empty() ? std::string() : lines.back();
}

std::string firstStatusLine(const DownloadItem& item, std::string_view locale) {
    const std::vector<std::string> lines = downloadStatusLines(item, locale);
    return lines.empty() ? std::string() : lines.front();
}

std::optional<double> fractionDone(const DownloadProgress& progress) {
    if (!progress.total || *progress.total < 1)
        return std::nullopt;
    return std::clamp(
        static_cast<double>(progress.completed) / static_cast<double>(*progress.total), 0.0, 1.0);
}

std::vector<std::string> timeLeftCandidates(const DownloadItem& item, std::string_view locale) {
    if (!isHeld(item) && item.progress)
        if (const auto left = downloadTimeLeft(*item.progress)) {
            const std::string duration = downloadTimeLeftText(*left, locale);
            return {fmt::format(fmt::runtime(localized("DownloadTexts", "{} left")), duration),
                    duration};
        }
    return {lastStatusLine(item, locale)};
}

IslandDownloadsWidgetFile fileOf(const DownloadItem& item, WallTime now, std::string_view locale,
                                 const platform::FileTypes& types) {
    IslandDownloadsWidgetFile file;
    file.id = item.id;
    file.name = item.name;
    file.symbol = islandDownloadSymbol(item, types);
    file.finished = item.isFinished();
    file.held = !file.finished && isHeld(item);
    file.pictureKey = item.id + "|" + (file.finished ? "true" : "false") + "|" +
                      std::to_string(item.size.value_or(-1));
    if (file.finished) {
        file.detail = downloadDateText(item.added, now, locale);
        file.help = item.name + "\n" +
                    localized("IslandDownloadsWidget",
                              "Click to open, or drag into any app. Ctrl+click to show it in the "
                              "file manager.");
        file.accessibilityValue = downloadDetailText(item);
        return file;
    }
    const DownloadProgress progress = item.progress.value_or(DownloadProgress{});
    file.timeLeft = timeLeftCandidates(item, locale);
    const std::optional<double> fraction = fractionDone(progress);
    file.detail = !file.held && fraction ? downloadPercentText(*fraction, locale)
                                         : lastStatusLine(item, locale);
    file.detailInAccent = !file.held;
    file.hasBar = true;
    file.barFraction = fraction;
    file.barMoving = !file.held;
    const std::string first = firstStatusLine(item, locale);
    file.help = first.empty() ? item.name : item.name + "\n" + first;
    file.accessibilityValue = first;
    return file;
}

}  // namespace

IslandDownloadsWidgetFace islandDownloadsWidgetFace(const IslandDownloadsWidgetState& state,
                                                    bool medium, WallTime now,
                                                    std::string_view locale) {
    IslandDownloadsWidgetFace face;
    if (!state.isOn) {
        face.caption = localized("IslandDownloadsWidget", "See files as they arrive");
        return face;
    }
    if (state.items.empty()) {
        face.caption = localized("IslandDownloadsWidget", "Nothing yet");
        return face;
    }
    face.running = state.activity.count >= 1;
    if (face.running && state.activity.fraction)
        face.percent = downloadPercentText(*state.activity.fraction, locale);
    if (!face.running)
        face.age = downloadDateText(state.items.front().added, now, locale);
    const std::size_t shown = std::min<std::size_t>(state.items.size(), medium ? 3 : 1);
    for (std::size_t i = 0; i < shown; ++i)
        face.files.push_back(fileOf(state.items[i], now, locale, state.types));
    return face;
}

}  // namespace korvane
