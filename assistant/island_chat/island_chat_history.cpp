#include "assistant/island_chat/island_chat_history.h"

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace korvane {

namespace {

icu::TimeZone* historyTimeZone(std::string_view timeZone) {
    if (timeZone.empty())
        return icu::TimeZone::createDefault();
    return icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(timeZone.data(), timeZone.size())));
}

UDate historyDate(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

}  // namespace

std::vector<AssistantSessionRecord> IslandChatHistory::chatSessions(
    const std::vector<AssistantSessionRecord>& sessions) {
    std::vector<AssistantSessionRecord> chats;
    for (const AssistantSessionRecord& record : sessions)
        if (record.mode == AssistantMode::chat)
            chats.push_back(record);
    std::stable_sort(chats.begin(), chats.end(),
                     [](const AssistantSessionRecord& a, const AssistantSessionRecord& b) {
                         return a.startedAt > b.startedAt;
                     });
    return chats;
}

std::vector<AssistantSessionRecord> IslandChatHistory::matches(
    const std::set<Uuid>& matching, const std::vector<AssistantSessionRecord>& records) {
    std::vector<AssistantSessionRecord> found;
    for (const AssistantSessionRecord& record : records)
        if (matching.contains(record.id))
            found.push_back(record);
    return found;
}

std::vector<IslandChatDay> IslandChatHistory::days(std::vector<AssistantSessionRecord> records,
                                                   std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    // One calendar for the whole walk, asked only when a record leaves the day last worked out:
    // making one per record, or asking it for every record, would cost more than the grouping.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(historyTimeZone(timeZone), status));
    const bool usable = calendar && U_SUCCESS(status);
    // The start of the day last worked out and of the next one; `knowsDay` while they hold.
    bool knowsDay = false;
    UDate dayStart = 0;
    UDate nextDayStart = 0;
    std::vector<IslandChatDay> days;
    for (AssistantSessionRecord& record : records) {
        const UDate moment = historyDate(record.startedAt);
        WallTime day = record.startedAt;
        if (usable && !(knowsDay && moment >= dayStart && moment < nextDayStart)) {
            UErrorCode step = U_ZERO_ERROR;
            calendar->setTime(moment, step);
            calendar->set(UCAL_HOUR_OF_DAY, 0);
            calendar->set(UCAL_MINUTE, 0);
            calendar->set(UCAL_SECOND, 0);
            calendar->set(UCAL_MILLISECOND, 0);
            const UDate start = calendar->getTime(step);
            calendar->add(UCAL_DATE, 1, step);
            const UDate next = calendar->getTime(step);
            knowsDay = U_SUCCESS(step);
            dayStart = start;
            nextDayStart = next;
        }
        if (usable && knowsDay)
            day = WallTime(std::chrono::duration_cast<WallTime::duration>(
                std::chrono::milliseconds(static_cast<std::int64_t>(dayStart))));
        if (days.empty() || days.back().day != day)
            days.push_back({day, {}});
        days.back().chats.push_back(std::move(record));
    }
    return days;
}

}  // namespace korvane
