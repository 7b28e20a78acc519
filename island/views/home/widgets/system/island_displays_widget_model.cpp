#include "island/views/home/widgets/system/island_displays_widget_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "core/format/percent_text.h"
#include "core/localized.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/displays_service.h"

namespace korvane {

IslandDisplaysWidgetModel::IslandDisplaysWidgetModel(DisplaysService& displays,
                                                     IslandActionsObject& actions,
                                                     std::function<std::string()> locale,
                                                     QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::displays, parent),
      displays_(displays),
      actions_(actions),
      locale_(std::move(locale)) {
    watch_ =
        displays.displays.subscribe([this](const std::vector<DisplayEntry>&) { rebuild(); }, false);
    rebuild();
}

IslandDisplaysWidgetModel::~IslandDisplaysWidgetModel() = default;

void IslandDisplaysWidgetModel::rebuild() {
    ids_.clear();
    adjustable_.clear();
    rows_.clear();
    for (const DisplayEntry& display : displays_.displays.get()) {
        if (!display.isOn)
            continue;
        const bool hasLevel = display.brightness.has_value();
        const double level = hasLevel ? std::clamp(*display.brightness, 0.0, 1.0) : 0.0;
        QVariantMap row;
        row[QStringLiteral("name")] = QString::fromStdString(display.name);
        row[QStringLiteral("symbol")] =
            QString::fromUtf8(display.kind == DisplayKind::builtIn ? "laptopcomputer" : "display");
        row[QStringLiteral("hasLevel")] = hasLevel;
        row[QStringLiteral("level")] = level;
        row[QStringLiteral("adjustable")] = hasLevel && display.control.has_value();
        row[QStringLiteral("percent")] = QString::fromStdString(
            hasLevel ? formatPercent(static_cast<int>(std::lround(level * 100)), locale_())
                     : std::string("\u2014"));
        row[QStringLiteral("sliderName")] = QString::fromStdString(fmt::format(
            fmt::runtime(localized("IslandDisplaysPage", "Brightness of {}")), display.name));
        rows_.push_back(row);
        ids_.push_back(display.id);
        adjustable_.push_back(hasLevel && display.control.has_value());
    }
    chosen_ = chooseRow();
    Q_EMIT rowsChanged();
}

int IslandDisplaysWidgetModel::chooseRow() const {
    if (ids_.empty())
        return -1;
    const auto under = displays_.displayUnderPointer();
    const auto found = under ? std::find(ids_.begin(), ids_.end(), *under) : ids_.end();
    return found == ids_.end() ? 0 : static_cast<int>(found - ids_.begin());
}

void IslandDisplaysWidgetModel::setLevel(int row, double level) {
    if (row < 0 || row >= static_cast<int>(ids_.size()) ||
        !adjustable_[static_cast<std::size_t>(row)]) {
        return;
    }
    if (auto* displays = actions_.record().displays())
        displays->setBrightness(ids_[static_cast<std::size_t>(row)], level);
}

void IslandDisplaysWidgetModel::refresh() {
    displays_.refresh();
    if (const int chosen = chooseRow(); chosen != chosen_) {
        chosen_ = chosen;
        Q_EMIT rowsChanged();
    }
}

}  // namespace korvane

#include "moc_island_displays_widget_model.cpp"
