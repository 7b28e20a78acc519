#include "assistant/sidebar/assistant_session_sidebar_list.h"

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <set>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/format/relative_day_text.h"
#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

UDate sidebarIcuDate(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

// The local calendar day of `moment` counted from the epoch's: it changes exactly when "Today"
// moves on, and two days' numbers differ by the days between them.
std::int64_t localDayNumber(WallTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    const std::chrono::year_month_day day{
        std::chrono::year(local.tm_year + 1900),
        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(day).time_since_epoch().count();
}

bool passesSidebarFilter(const AssistantSessionRecord& record, const AssistantLabelFilter& filter,
                         std::string_view key) {
    switch (filter.kind) {
        case AssistantLabelFilter::Kind::all:
            return true;
        case AssistantLabelFilter::Kind::unlabeled:
            return !record.labels || record.labels->empty();
        case AssistantLabelFilter::Kind::named:
            return !key.empty() && record.labels && hasAssistantLabelKey(*record.labels, key);
    }
    return false;
}

// The day labels of the listed sessions, one formatting per day: a session inside the day of the
// previous one takes its label.
class SidebarDayRuns {
public:
    explicit SidebarDayRuns(const AssistantSessionSidebarList::DayLabel& label) : label_(label) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::createDefault(), status));
        if (U_FAILURE(status))
            calendar_.reset();
    }

    const std::string& labelOf(WallTime moment) {
        const UDate at = sidebarIcuDate(moment);
        if (known_ && at >= known_->first && at < known_->second)
            return text_;
        text_ = label_(moment);
        known_.reset();
        if (calendar_) {
            UErrorCode status = U_ZERO_ERROR;
            calendar_->setTime(at, status);
            calendar_->set(UCAL_HOUR_OF_DAY, 0);
            calendar_->set(UCAL_MINUTE, 0);
            calendar_->set(UCAL_SECOND, 0);
            calendar_->set(UCAL_MILLISECOND, 0);
            const UDate start = calendar_->getTime(status);
            calendar_->add(UCAL_DATE, 1, status);
            const UDate next = calendar_->getTime(status);
            if (U_SUCCESS(status))
                known_ = std::pair(start, next);
        }
        return text_;
    }

private:
    const AssistantSessionSidebarList::DayLabel& label_;
    std::unique_ptr<icu::Calendar> calendar_;
    std::optional<std::pair<UDate, UDate>> known_;
    std::string text_;
};

}  // namespace

AssistantSessionSidebarList::AssistantSessionSidebarList(DayLabel dayLabel)
    : dayLabel_(std::move(dayLabel)) {}

const AssistantSidebarListing& AssistantSessionSidebarList::derive(
    AssistantSessionStore& store, AssistantMode mode, const AssistantLabelFilter& filter,
    std::string_view typedQuery, WallTime now) {
    Key key{
        &store, store.revision(), mode, filter, trimmedWhitespace(typedQuery), localDayNumber(now)};
    if (key_ && *key_ == key)
        return listing_;

    const std::vector<AssistantSessionRecord>& all = store.sessions.get();
    // The search runs only when a term is given; the store keeps its result per revision.
    std::optional<std::set<Uuid>> hits;
    if (!key.term.empty())
        hits = store.matchingSessionIDs(key.term);
    const std::string labelKey =
        filter.kind == AssistantLabelFilter::Kind::named ? assistantLabelKey(filter.label) : "";

    AssistantSidebarListing listing;
    listing.term = key.term;
    std::vector<const AssistantSessionRecord*> visible;
    for (const AssistantSessionRecord& record : all) {
        ++visited_;
        if (record.effectiveMode() != mode)
            continue;
        ++listing.modeSessionCount;
        if (!record.labels || record.labels->empty())
            ++listing.unlabeledCount;
        if (passesSidebarFilter(record, filter, labelKey) && (!hits || hits->count(record.id)))
            visible.push_back(&record);
    }
    std::stable_sort(visible.begin(), visible.end(),
                     [](const AssistantSessionRecord* a, const AssistantSessionRecord* b) {
                         return a->startedAt > b->startedAt;
                     });

    const DayLabel label =
        dayLabel_ ? dayLabel_
                  : DayLabel([now](WallTime moment) { return relativeDayText(moment, now); });
    SidebarDayRuns days(label);
    listing.visibleIDs.reserve(visible.size());
    for (const AssistantSessionRecord* record : visible) {
        const std::string& label = days.labelOf(record->startedAt);
        if (listing.dayGroups.empty() || listing.dayGroups.back().label != label)
            listing.dayGroups.push_back({label, {}});
        listing.dayGroups.back().sessions.push_back(record);
        listing.visibleIDs.push_back(record->id);
    }
    listing_ = std::move(listing);
    key_ = std::move(key);
    return listing_;
}

}  // namespace korvane
