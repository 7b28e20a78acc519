#include "app/settings_window/statistics/stats_settings_view_model.h"

#include <fmt/core.h>
#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "settings/statistics/stats_store.h"
#include "settings/window/settings_tint.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

constexpr int kStatsChartDays = 14;

QString statsFormatted(const icu::number::LocalizedNumberFormatter& format, std::int64_t value) {
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    format.formatInt(value, status).toString(status).toUTF8String(text);
    return U_FAILURE(status) ? QString::number(value) : ui::qtString(text);
}

QString statsIntegerText(std::int64_t value) {
    return statsFormatted(icu::number::NumberFormatter::withLocale(icu::Locale::getDefault()),
                          value);
}

QString statsCompactText(std::int64_t value) {
    return statsFormatted(icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
                              .notation(icu::number::Notation::compactShort()),
                          value);
}

// Day number and short month in the locale's order ("7 Jan", "Jan 7").
QString statsDayLabel(WallTime day) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString("dMMM"), icu::Locale::getDefault(), status));
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    format->format(
        static_cast<UDate>(
            std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch()).count()),
        text);
    std::string utf8;
    text.toUTF8String(utf8);
    return ui::qtString(utf8);
}

}  // namespace

qint64 statsAxisTop(qint64 mostWords) {
    qint64 scale = 1;
    while (true) {
        for (const qint64 step : {1, 2, 5}) {
            const qint64 top = step * scale * 10;
            if (top >= mostWords)
                return top;
        }
        if (scale > std::numeric_limits<qint64>::max() / 100)
            return mostWords;
        scale *= 10;
    }
}

StatsSettingsViewModel::StatsSettingsViewModel(StatsStore& stats,
                                               Setting<bool>& weeklyReportEnabled, QObject* parent)
    : QObject(parent),
      stats_(stats),
      weeklyReportEnabled_(weeklyReportEnabled),
      onDays_(stats.days.subscribe([this](const auto&) { emit changed(); })),
      onSwitch_(weeklyReportEnabled.subscribe([this](bool) { emit changed(); })) {}

StatsSettingsViewModel::~StatsSettingsViewModel() = default;

bool StatsSettingsViewModel::hasActivity() const {
    return stats_.totalSessions() >= 1;
}

QList<StatCard> StatsSettingsViewModel::cards() const {
    if (!hasActivity())
        return {};
    const std::int64_t words = stats_.totalWords();
    const std::int64_t sessions = stats_.totalSessions();
    const double seconds = stats_.totalSeconds();
    const std::int64_t each = sessions > 0 ? words / sessions : 0;
    const auto tint = [](SettingsTint colour) {
        return QString::fromUtf8(settingsTintHex(colour).data());
    };
    return {
        {ui::qtString(localized("StatsSettings", "Time Saved")),
         ui::qtString(statsDurationText(timeSavedSeconds(words, seconds))),
         "clock.badge.checkmark",
         tint(SettingsTint::green),
         {}},
        {ui::qtString(localized("StatsSettings", "Words Dictated")),
         statsCompactText(words),
         "text.word.spacing",
         tint(SettingsTint::blue),
         {}},
        {ui::qtString(localized("StatsSettings", "Sessions")), statsIntegerText(sessions), "mic",
         tint(SettingsTint::purple),
         ui::qtString(pluralText(localized("StatsSettings",
                                           "{count, plural, one {≈ # word each} other {≈ # words "
                                           "each}}"),
                                 each))},
        {ui::qtString(localized("StatsSettings", "Dictation Time")),
         ui::qtString(statsDurationText(seconds)),
         "waveform",
         tint(SettingsTint::orange),
         {}},
    };
}

QList<StatBar> StatsSettingsViewModel::bars() const {
    if (!hasActivity())
        return {};
    const std::vector<DailyUsage> days = stats_.recentDays(kStatsChartDays);
    qint64 most = 0;
    for (const DailyUsage& day : days)
        most = std::max<qint64>(most, day.words);
    const double top = static_cast<double>(statsAxisTop(most));
    QList<StatBar> bars;
    for (std::size_t i = 0; i < days.size(); ++i)
        bars.append({.words = days[i].words,
                     .share = static_cast<double>(days[i].words) / top,
                     .label = i % 2 == 0 ? statsDayLabel(days[i].day) : QString()});
    return bars;
}

QList<StatAxisMark> StatsSettingsViewModel::axisMarks() const {
    if (!hasActivity())
        return {};
    qint64 most = 0;
    for (const DailyUsage& day : stats_.recentDays(kStatsChartDays))
        most = std::max<qint64>(most, day.words);
    const qint64 top = statsAxisTop(most);
    QList<StatAxisMark> marks;
    for (int part = 0; part <= 2; ++part)
        marks.append({statsIntegerText(top * part / 2), part / 2.0});
    return marks;
}

QString StatsSettingsViewModel::footer() const {
    return ui::qtString(pluralText(
        localized("StatsSettings",
                  "Time saved compares your dictation time with typing the same words at "
                  "{count, plural, one {# word} other {# words}} per minute. Only counts are "
                  "stored — never your text."),
        typingWordsPerMinute));
}

bool StatsSettingsViewModel::weeklyReportEnabled() const {
    return weeklyReportEnabled_.get();
}

void StatsSettingsViewModel::setWeeklyReportEnabled(bool on) {
    // The desktop's notification service needs no permission, so switching on asks for none.
    if (on != weeklyReportEnabled_.get())
        weeklyReportEnabled_.set(on);
}

QString StatsSettingsViewModel::lastWeek() const {
    const WallTime thisWeek = StatsStore::weekOf(stats_.now()).first;
    const WeekUsage week = stats_.week(thisWeek - std::chrono::seconds(1));
    if (week.sessions < 1)
        return {};
    return ui::qtString(messageText(
        localized("StatsSettings",
                  "{words, plural, one {# word} other {# words}} · {sessions, plural, one "
                  "{# session} other {# sessions}} · {saved} saved"),
        {{"words", week.words},
         {"sessions", week.sessions},
         {"saved", statsDurationText(timeSavedSeconds(week.words, week.seconds))}}));
}

void StatsSettingsViewModel::askToReset() {
    confirmingReset_ = true;
    emit changed();
}

void StatsSettingsViewModel::reset() {
    confirmingReset_ = false;
    stats_.days.set({});
    stats_.save();
    emit changed();
}

void StatsSettingsViewModel::cancelReset() {
    confirmingReset_ = false;
    emit changed();
}

}  // namespace korvane

#include "moc_stats_settings_view_model.cpp"
