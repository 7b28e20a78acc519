#include "island/views/displays/island_displays_page_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "core/time/clock.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/displays_service.h"

namespace korvane {

IslandDisplaysPageModel::IslandDisplaysPageModel(DisplaysService& displays,
                                                 IslandActionsObject& actions,
                                                 std::function<std::string()> locale,
                                                 const Clock* clock, QObject* parent)
    : QObject(parent),
      displays_(displays),
      actions_(actions),
      locale_(std::move(locale)),
      clock_(clock ? *clock : systemClock()) {
    watch_ =
        displays.displays.subscribe([this](const std::vector<DisplayEntry>&) { rebuild(); }, false);
    nightShiftWatch_ = displays.nightShift.subscribe(
        [this](const std::optional<NightShiftStatus>&) { readNightShift(); }, false);
    readNightShift();
    question_ = displays.awaitingKeepOff.subscribe(
        [this](const std::optional<IslandDisplayAlert>&) { rebuild(); }, false);
    rebuild();
}

IslandDisplaysPageModel::~IslandDisplaysPageModel() = default;

void IslandDisplaysPageModel::rebuild() {
    ids_.clear();
    adjustable_.clear();
    rows_.clear();
    const auto question = displays_.awaitingKeepOff.get();
    for (const DisplayEntry& display : displays_.displays.get()) {
        const bool hasLevel = display.isOn && display.brightness.has_value();
        const bool adjustable = hasLevel && display.control.has_value();
        const double level = hasLevel ? std::clamp(*display.brightness, 0.0, 1.0) : 0.0;
        const auto subtitles = display.subtitles();
        QStringList subtitleTexts;
        for (const std::string& subtitle : subtitles)
            subtitleTexts.push_back(QString::fromStdString(subtitle));
        const auto refusal = display.isOn ? displays_.refusal(display) : std::nullopt;
        QVariantMap row;
        row[QStringLiteral("name")] = QString::fromStdString(display.name);
        row[QStringLiteral("detail")] = subtitleTexts.value(0);
        row[QStringLiteral("subtitles")] = subtitleTexts;
        row[QStringLiteral("symbol")] =
            QString::fromUtf8(display.kind == DisplayKind::builtIn ? "laptopcomputer" : "display");
        row[QStringLiteral("isOn")] = display.isOn;
        row[QStringLiteral("adjustable")] = adjustable;
        row[QStringLiteral("hasLevel")] = hasLevel;
        row[QStringLiteral("level")] = level;
        row[QStringLiteral("percent")] = QString::fromStdString(
            hasLevel ? formatPercent(static_cast<int>(std::lround(level * 100)), locale_())
                     : std::string("\u2014"));
        // A shade at full brightness dims nothing: the tag shows only below 100 %.
        row[QStringLiteral("dimmed")] = display.control == DisplayBrightnessControl::dimming &&
                                        hasLevel && std::lround(level * 100) < 100;
        row[QStringLiteral("settable")] = display.control.has_value();
        row[QStringLiteral("refused")] = refusal.has_value();
        row[QStringLiteral("turnOffHelp")] = QString::fromStdString(
            refusal ? displayPowerRefusalMessage(*refusal)
                    : localized("IslandDisplaysPage",
                                "Turn Off \u2014 its windows move to the other displays. It comes "
                                "back on when you turn it on here, or when Korvane quits."));
        double askedUntil = 0;
        if (question && question->displayID == display.id && !display.isOn) {
            askedUntil = static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 question->deadline.time_since_epoch())
                                                 .count());
        }
        row[QStringLiteral("askedUntil")] = askedUntil;
        row[QStringLiteral("sliderName")] = QString::fromStdString(fmt::format(
            fmt::runtime(localized("IslandDisplaysPage", "Brightness of {}")), display.name));
        row[QStringLiteral("turnOffName")] = QString::fromStdString(fmt::format(
            fmt::runtime(localized("IslandDisplaysPage", "Turn Off {}")), display.name));
        row[QStringLiteral("turnOnName")] = QString::fromStdString(
            fmt::format(fmt::runtime(localized("IslandDisplaysPage", "Turn On {}")), display.name));
        rows_.push_back(row);
        ids_.push_back(display.id);
        adjustable_.push_back(adjustable);
    }
    Q_EMIT changed();
}

QString IslandDisplaysPageModel::emptyTitle() const {
    if (!rows_.isEmpty())
        return {};
    return QString::fromStdString(localized("IslandDisplaysPage", "No Displays Found"));
}

QString IslandDisplaysPageModel::emptyMessage() const {
    if (!rows_.isEmpty())
        return {};
    return QString::fromStdString(
        localized("IslandDisplaysPage",
                  "The desktop lists no display Korvane can show. Displays appear here once "
                  "they're connected."));
}

std::optional<std::uint32_t> IslandDisplaysPageModel::idOf(int row) const {
    if (row < 0 || row >= static_cast<int>(ids_.size()))
        return std::nullopt;
    return ids_[static_cast<std::size_t>(row)];
}

void IslandDisplaysPageModel::setLevel(int row, double level) {
    const auto id = idOf(row);
    if (!id || !adjustable_[static_cast<std::size_t>(row)])
        return;
    if (auto* displays = actions_.record().displays())
        displays->setBrightness(*id, level);
}

void IslandDisplaysPageModel::turnOff(int row) {
    const auto id = idOf(row);
    if (auto* displays = actions_.record().displays(); id && displays)
        displays->turnOff(*id);
}

void IslandDisplaysPageModel::turnOn(int row) {
    const auto id = idOf(row);
    if (auto* displays = actions_.record().displays(); id && displays)
        displays->turnOn(*id);
}

void IslandDisplaysPageModel::keepOff(int row) {
    const auto id = idOf(row);
    if (auto* displays = actions_.record().displays(); id && displays)
        displays->keepOff(*id);
}

bool IslandDisplaysPageModel::nightShiftShown() const {
    return displays_.nightShift.get().has_value();
}

bool IslandDisplaysPageModel::nightShiftOn() const {
    const auto& status = displays_.nightShift.get();
    return status && status->isOn;
}

void IslandDisplaysPageModel::readNightShift() {
    const auto& status = displays_.nightShift.get();
    const QString caption =
        status ? QString::fromStdString(status->label(minutesIntoDay(clock_.now()))) : QString();
    // The switch itself tells through the service; the caption also moves with the clock.
    nightShiftCaption_ = caption;
    Q_EMIT nightShiftChanged();
}

void IslandDisplaysPageModel::toggleNightShift() {
    if (!nightShiftShown())
        return;
    if (auto* displays = actions_.record().displays())
        displays->setNightShift(!nightShiftOn());
}

void IslandDisplaysPageModel::sleepDisplays() {
    if (auto* displays = actions_.record().displays())
        displays->sleepDisplays();
}

bool IslandDisplaysPageModel::hasDisplaySettings() const {
    auto* settings = actions_.record().settings();
    return settings && settings->hasSystemSettings(platform::SystemSettingsPane::displays);
}

void IslandDisplaysPageModel::openDisplaySettings() {
    if (auto* settings = actions_.record().settings())
        settings->openDisplaySettings();
}

void IslandDisplaysPageModel::refresh() {
    displays_.refresh();
    displays_.refreshColorAdaptation();
    // A new minute may change the caption.
    const auto& status = displays_.nightShift.get();
    if (status &&
        QString::fromStdString(status->label(minutesIntoDay(clock_.now()))) != nightShiftCaption_)
        readNightShift();
}

void IslandDisplaysPageModel::startWatching() {
    displays_.refresh();
    displays_.pollDdcBrightness();
}

}  // namespace korvane

#include "moc_island_displays_page_model.cpp"
