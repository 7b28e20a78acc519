#include "settings/statistics/weekly_report_service.h"

#include <unicode/calendar.h>
#include <unicode/measfmt.h>
#include <unicode/measure.h>

#include <cmath>
#include <memory>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"
#include "platform/system/user_notifications.h"
#include "settings/statistics/stats_store.h"

namespace korvane {

namespace {

const Logger& weeklyReportLog() {
    static const Logger logger("app.korvane", "WeeklyReport");
    return logger;
}

// Whole hours and minutes, or minutes only under an hour, in full unit names ("1 hour, 5
// minutes"); zero units are left out. Empty when ICU cannot format it.
std::string weeklySavedDurationText(double seconds) {
    const auto minutes = static_cast<std::int64_t>(std::floor(seconds / 60));
    const std::int64_t hours = seconds >= 3600 ? minutes / 60 : 0;
    const std::int64_t restMinutes = seconds >= 3600 ? minutes % 60 : minutes;
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(icu::Locale::getDefault(), UMEASFMT_WIDTH_WIDE, status);
    if (U_FAILURE(status))
        return {};
    std::vector<icu::Measure> measures;
    if (hours > 0)
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(hours)),
                              icu::MeasureUnit::createHour(status), status);
    if (restMinutes > 0 || hours == 0)
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(restMinutes)),
                              icu::MeasureUnit::createMinute(status), status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position,
                          status);
    std::string utf8;
    text.toUTF8String(utf8);
    return U_FAILURE(status) ? std::string() : utf8;
}

int weeklyReportHourOfDay(WallTime time) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status))
        return 0;
    calendar->setTime(
        static_cast<UDate>(
            std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count()),
        status);
    const int hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    return U_FAILURE(status) ? 0 : hour;
}

}  // namespace

WeeklyReportService& WeeklyReportService::shared() {
    return ProgramInstance<WeeklyReportService>::get("WeeklyReportService::shared()");
}

WeeklyReportService::WeeklyReportService(Scheduler& mainQueue, platform::DefaultsDomain& defaults,
                                         platform::UserNotifications& notifications,
                                         WeeklyReportSources sources)
    : mainQueue_(mainQueue),
      defaults_(defaults),
      notifications_(notifications),
      sources_(sources),
      periodic_(mainQueue, kCheckInterval, [this] { checkAndDeliver(); }) {}

void WeeklyReportService::start() {
    if (periodic_.started())
        return;
    clicks_ = notifications_.onAction([this](const std::string& notification, const std::string&) {
        if (notification == kNotificationID && onOpenSettings)
            onOpenSettings({SettingsPane::dictation, DictationSettingsPage::statistics});
    });
    // The week the program first runs in counts as settled, so no report covers the week before.
    if (!defaults_.get(kLastWeekStartKey)) {
        defaults_.set(kLastWeekStartKey, secondsSinceReferenceDate(currentWeekStart()));
    }
    periodic_.start();
}

void WeeklyReportService::checkAndDeliver() {
    ++checks_;
    if (!sources_.enabled.get() || !sources_.onboardingCompleted.get())
        return;
    const WallTime now = mainQueue_.clock().now();
    const WallTime thisWeek = currentWeekStart();
    const double stored = defaults_.numberFor(kLastWeekStartKey).value_or(0);
    const WallTime settled = wallTimeFromReferenceSeconds(std::isfinite(stored) ? stored : 0);
    if (settled >= thisWeek || weeklyReportHourOfDay(now) < 9)
        return;
    const WeekUsage lastWeek = sources_.stats.week(thisWeek - std::chrono::seconds(1));
    // Settled before anything is posted: each week once, delivered, skipped or failed.
    defaults_.set(kLastWeekStartKey, secondsSinceReferenceDate(thisWeek));
    if (lastWeek.sessions < 1) {
        weeklyReportLog().info("Weekly report skipped: no activity last week");
        return;
    }
    deliver(lastWeek);
}

std::string weeklyReportBody(std::int64_t words, std::int64_t sessions, double savedSeconds) {
    if (savedSeconds >= 60) {
        if (const std::string saved = weeklySavedDurationText(savedSeconds); !saved.empty())
            return messageText(
                localized("WeeklyReport",
                          "You saved {saved} by speaking instead of typing — {words, plural, one "
                          "{# word} other {# words}} in {sessions, plural, one {# session} other "
                          "{# sessions}}."),
                {{"saved", saved}, {"words", words}, {"sessions", sessions}});
    }
    return messageText(localized("WeeklyReport",
                                 "You dictated {words, plural, one {# word} other {# words}} in "
                                 "{sessions, plural, one {# session} other {# sessions}} last "
                                 "week."),
                       {{"words", words}, {"sessions", sessions}});
}

void WeeklyReportService::deliver(const WeekUsage& week) {
    // The difference itself: a negative saving gives the short body.
    const double saved =
        static_cast<double>(week.words) / typingWordsPerMinute * 60.0 - week.seconds;
    platform::UserNotification notice{
        .identifier = std::string(kNotificationID),
        .title = localized("WeeklyReport", "Your Week with Korvane"),
        .body = weeklyReportBody(week.words, week.sessions, saved),
        .actions = {},
        .silent = true,
    };
    const std::int64_t words = week.words;
    const std::int64_t sessions = week.sessions;
    notifications_.post(std::move(notice), [words, sessions](Result<std::string> shown) {
        if (shown)
            weeklyReportLog().info("Weekly report delivered: {} words, {} sessions", words,
                                   sessions);
        else
            weeklyReportLog().error("Failed to deliver weekly report: {}", shown.error().message);
    });
}

WallTime WeeklyReportService::currentWeekStart() const {
    return StatsStore::weekOf(mainQueue_.clock().now()).first;
}

}  // namespace korvane
