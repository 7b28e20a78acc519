#include "island/views/timer/island_timer_page_model.h"

#include <QLocale>
#include <QVariantMap>
#include <array>

#include "island/island_model.h"
#include "island/timer/island_timer_lengths.h"
#include "island/tools/duration_text.h"
#include "island/tools/island_tool_requests.h"
#include "island/views/island_actions_object.h"
#include "island/views/timer/island_timer_view_model.h"
#include "tools/timer/timer_service.h"

namespace korvane {
namespace {

constexpr std::array<TimerDial::Unit, 3> kUnits = {TimerDial::Unit::hours, TimerDial::Unit::minutes,
                                                   TimerDial::Unit::seconds};

int valueOf(const TimerDial& dial, TimerDial::Unit unit) {
    switch (unit) {
        case TimerDial::Unit::hours:
            return dial.hours;
        case TimerDial::Unit::minutes:
            return dial.minutes;
        case TimerDial::Unit::seconds:
            return dial.seconds;
    }
    return 0;
}

std::string timerPageLocale() {
    return QLocale().name().toStdString();
}

}  // namespace

IslandTimerPageModel::IslandTimerPageModel(IslandTimerViewModel& timer, QObject* parent)
    : QObject(parent), timer_(timer) {
    TimerService& service = timer_.service();
    watches_.push_back(service.lastLength.subscribe([this](double) {
        if (!dial_)
            emit dialChanged();
    }));
    const auto chips = [this](const auto&) { emit chipsChanged(); };
    watches_.push_back(service.recents.subscribe(chips));
    watches_.push_back(service.countdown.subscribe(chips));
    // A page opened anew starts again from the length last started.
    watches_.push_back(timer_.model().tab.subscribe([this](IslandTab tab) {
        if (tab != IslandTab::timer || !dial_)
            return;
        dial_.reset();
        emit dialChanged();
    }));
}

IslandTimerPageModel::~IslandTimerPageModel() = default;

TimerDial IslandTimerPageModel::shownDial() const {
    return dial_ ? *dial_ : TimerDial::ofSeconds(timer_.service().lastLength.get());
}

QVariantList IslandTimerPageModel::wheels() const {
    const TimerDial dial = shownDial();
    const std::string locale = timerPageLocale();
    QVariantList wheels;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        const int value = valueOf(dial, kUnits[i]);
        wheels.append(QVariantMap{
            {QStringLiteral("unit"), static_cast<int>(i)},
            {QStringLiteral("value"), value},
            {QStringLiteral("text"), QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("label"), QString::fromStdString(durationUnitText(kUnits[i], locale))},
        });
    }
    return wheels;
}

bool IslandTimerPageModel::canStart() const {
    return shownDial().totalSeconds() >= 1;
}

QVariantList IslandTimerPageModel::chipRows() const {
    TimerService& service = timer_.service();
    QVariantList rows;
    for (const auto& row :
         islandTimerChipRows(service.countdown.get(), service.recents.get(), timerPageLocale())) {
        QVariantList chips;
        for (const IslandTimerChip& chip : row) {
            chips.append(QVariantMap{
                {QStringLiteral("seconds"), chip.seconds},
                {QStringLiteral("label"), QString::fromStdString(chip.label)},
                {QStringLiteral("help"), QString::fromStdString(chip.help)},
                {QStringLiteral("recent"), chip.recent},
                {QStringLiteral("current"), chip.current},
            });
        }
        rows.append(QVariant(chips));
    }
    return rows;
}

void IslandTimerPageModel::step(int unit, int steps) {
    if (unit < 0 || unit >= static_cast<int>(kUnits.size()) || steps == 0)
        return;
    dial_ = shownDial().stepping(kUnits[static_cast<std::size_t>(unit)], steps);
    emit dialChanged();
}

void IslandTimerPageModel::scroll(int unit, double pixelDelta, double angleDelta, bool inverted,
                                  bool momentum) {
    if (unit < 0 || unit >= static_cast<int>(scrolls_.size()))
        return;
    step(unit, scrolls_[static_cast<std::size_t>(unit)].turn({.pixelDelta = pixelDelta,
                                                              .angleDelta = angleDelta,
                                                              .inverted = inverted,
                                                              .momentum = momentum}));
}

void IslandTimerPageModel::startDial() {
    if (canStart())
        start(shownDial().totalSeconds());
}

void IslandTimerPageModel::start(double seconds) {
    if (auto* tools = timer_.actions().record().tools())
        tools->startTimer(seconds);
}

}  // namespace korvane

#include "moc_island_timer_page_model.cpp"
