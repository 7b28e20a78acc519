#include "island/views/displays/island_displays_page_model.h"

#include <fmt/format.h>

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "core/localized.h"
#include "island/tools/percent_text.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/displays_service.h"

namespace korvane {

IslandDisplaysPageModel::IslandDisplaysPageModel(DisplaysService& displays,
                                                 IslandActionsObject& actions,
                                                 std::function<std::string()> locale,
                                                 QObject* parent)
    : QObject(parent), actions_(actions), locale_(std::move(locale)) {
    watch_ = displays.displays.subscribe(
        [this](const std::vector<DisplayEntry>& shown) { refresh(shown); }, true);
}

IslandDisplaysPageModel::~IslandDisplaysPageModel() = default;

void IslandDisplaysPageModel::refresh(const std::vector<DisplayEntry>& displays) {
    ids_.clear();
    adjustable_.clear();
    rows_.clear();
    for (const DisplayEntry& display : displays) {
        const bool adjustable = display.isOn && display.control && display.brightness;
        const double level = adjustable ? std::clamp(*display.brightness, 0.0, 1.0) : 0.0;
        const auto subtitles = display.subtitles();
        QVariantMap row;
        row[QStringLiteral("name")] = QString::fromStdString(display.name);
        row[QStringLiteral("detail")] =
            QString::fromStdString(subtitles.empty() ? std::string() : subtitles.front());
        row[QStringLiteral("symbol")] =
            QString::fromUtf8(display.kind == DisplayKind::builtIn ? "laptopcomputer" : "display");
        row[QStringLiteral("adjustable")] = adjustable;
        row[QStringLiteral("level")] = level;
        row[QStringLiteral("percent")] = QString::fromStdString(
            adjustable ? formatPercent(static_cast<int>(std::lround(level * 100)), locale_())
                       : std::string());
        row[QStringLiteral("sliderName")] = QString::fromStdString(fmt::format(
            fmt::runtime(localized("IslandDisplaysPage", "Brightness of {}")), display.name));
        rows_.push_back(row);
        ids_.push_back(display.id);
        adjustable_.push_back(adjustable);
    }
    Q_EMIT changed();
}

void IslandDisplaysPageModel::setLevel(int row, double level) {
    if (row < 0 || row >= static_cast<int>(ids_.size()) ||
        !adjustable_[static_cast<std::size_t>(row)]) {
        return;
    }
    if (auto* displays = actions_.record().displays()) {
        displays->setBrightness(ids_[static_cast<std::size_t>(row)], level);
    }
}

}  // namespace korvane
