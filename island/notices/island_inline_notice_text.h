#pragma once

// What an inline notice of the open island shows: the symbol and the one-line text of each notice
// kind, the lit segments of a volume or brightness bar, and the short due text of a reminder
// receipt. Every kind is drawn in white; the tint a message carries is not used inline.
// Plain functions without state, any thread.

#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "island/notices/island_notice.h"

namespace korvane {

// The segments of an inline level bar.
inline constexpr int kIslandLevelSegments = 16;

// The segments lit for a level: `value` x 16 rounded to the nearest whole number (halves away
// from zero), kept to 0...16. A level that is not a finite number lights none.
int islandLevelLitSegments(double value);

// Where texts are made: the moment "today" is counted from, the ICU locale id or BCP 47 tag of the
// texts, and the IANA time zone of the calendar (empty: the process's time zone).
struct IslandNoticeTextContext {
    WallTime now;
    std::string locale;
    std::string timeZone;
};

// The symbol drawn before the text (the level symbol for a level notice).
std::string islandInlineNoticeSymbol(const IslandNotice& notice);

// The notice's text with its parts joined by " · "; empty for a level notice, whose bar takes its
// place. Fixed words come from the string table; the rest is shown as the notice holds it.
std::string islandInlineNoticeText(const IslandNotice& notice,
                                   const IslandNoticeTextContext& context);

// What a meeting notice says of its meeting: the write-up that is ready, or why the recording
// stopped.
std::string islandMeetingAlertMessage(const IslandMeetingAlert::Kind& kind);

}  // namespace korvane
