#pragma once

// The texts of a saved session's row in the History settings pane: the start with the length,
// and each answer's caption of time and model. Dates and times follow `locale` (an ICU locale id;
// empty: the process's) in `timeZone` (an IANA id; empty: the process's). Pure functions, any
// thread.

#include <string>
#include <string_view>

namespace korvane {

struct AssistantSessionAnswer;
struct AssistantSessionRecord;

// Where dates and times are written: the locale and the time zone, both empty for the process's.
struct SessionTextPlace {
    std::string locale;
    std::string timeZone;
};

// Whole minutes and seconds, "12:34", also past an hour ("75:00"); fractions are dropped.
std::string minutesAndSecondsText(double seconds);

// The start in the abbreviated date and short time styles, then " · " and the length when it is
// at least a second, then " ·" always, so the counts that follow stand after a dot.
std::string savedSessionDateText(const AssistantSessionRecord& record,
                                 const SessionTextPlace& place);

// The answer's time of day alone, " · " and the model that answered.
std::string savedSessionAnswerCaption(const AssistantSessionAnswer& answer,
                                      const SessionTextPlace& place);

}  // namespace korvane
