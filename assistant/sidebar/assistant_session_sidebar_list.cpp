#include "assistant/sidebar/assistant_session_sidebar_list.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/format/format_locale.h"
#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

UDate sidebarIcuDate(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

// The local calendar day of `moment` as a number, which changes exactly when "Today" moves on.
std::int64_t localDayOf(WallTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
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
    : dayLabel_(dayLabel ? std::move(dayLabel) : DayLabel([](WallTime moment) {
          return assistantSidebarDayLabel(moment);
      })) {}

const AssistantSidebarListing& AssistantSessionSidebarList::derive(
    AssistantSessionStore& store, AssistantMode mode, const AssistantLabelFilter& filter,
    std::string_view typedQuery, WallTime now) {
    Key key{&store, store.revision(), mode, filter, trimmedWhitespace(typedQuery), localDayOf(now)};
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

    SidebarDayRuns days(dayLabel_);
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

std::string assistantSidebarDayLabel(WallTime moment, std::string_view locale) {
    // One formatter per locale, made on first use; formatting is not thread-safe, and the sidebar
    // formats on the main thread only.
    static std::map<std::string, std::unique_ptr<icu::DateFormat>, std::less<>> formatters;
    const std::string name = resolvedFormatLocale(locale);
    auto found = formatters.find(name);
    if (found == formatters.end()) {
        const icu::Locale icuLocale(name.c_str());
        std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createDateInstance(icu::DateFormat::kMediumRelative, icuLocale));
        if (format) {
            UErrorCode status = U_ZERO_ERROR;
            // A heading on a line of its own: "Today", not the "today" of a running sentence.
            format->setContext(UDISPCTX_CAPITALIZATION_FOR_STANDALONE, status);
        }
        found = formatters.emplace(name, std::move(format)).first;
    }
    if (!found->second)
        return {};
    icu::UnicodeString text;
    found->second->format(sidebarIcuDate(moment), text);
    std::string label;
    text.toUTF8String(label);
    return label;
}

}  // namespace korvane
