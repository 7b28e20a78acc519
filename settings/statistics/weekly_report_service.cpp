#include "settings/statistics/weekly_report_service.h"

#include <unicode/calendar.h>

#include <memory>

#include "core/logger.h"
#include "core/program_instance.h"
#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"

namespace korvane {

namespace {

const Logger& weeklyReportServiceLogger() {
    static const Logger logger("app.korvane", "WeeklyReportService");
    return logger;
}

}  // namespace

WeeklyReportService& WeeklyReportService::shared() {
    return ProgramInstance<WeeklyReportService>::get("WeeklyReportService::shared()");
}

WeeklyReportService::WeeklyReportService(Scheduler& mainQueue, platform::DefaultsDomain& defaults,
                                         platform::UserNotifications& notifications)
    : mainQueue_(mainQueue),
      defaults_(defaults),
      notifications_(notifications),
      periodic_(mainQueue, kCheckInterval, [this] { checkAndDeliver(); }) {}

void WeeklyReportService::start() {
    if (periodic_.started())
        return;
    // The week the program first runs in counts as settled, so no report covers the week before.
    if (!defaults_.get(kLastWeekStartKey)) {
        defaults_.set(kLastWeekStartKey, secondsSinceReferenceDate(currentWeekStart()));
    }
    periodic_.start();
}

void WeeklyReportService::checkAndDeliver() {
    ++checks_;
}

WallTime WeeklyReportService::currentWeekStart() const {
    const WallTime now = mainQueue_.clock().now();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status)) {
        weeklyReportServiceLogger().error("No calendar for the current locale: {}",
                                          u_errorName(status));
        return now;
    }
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    calendar->setTime(static_cast<UDate>(milliseconds), status);
    const int weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    const int daysIntoWeek = (weekday - calendar->getFirstDayOfWeek(status) + 7) % 7;
    calendar->add(UCAL_DATE, -daysIntoWeek, status);
    for (auto field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND})
        calendar->set(field, 0);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status))
        return now;
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::duration<double, std::milli>(start)));
}

}  // namespace korvane
