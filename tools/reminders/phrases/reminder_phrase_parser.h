#pragma once

// parseReminderPhrase: one typed or spoken sentence ("remind me to call the plumber tomorrow at
// 5") read as a reminder draft: its title ("Call the plumber"), its due and its repeat rule, in
// any of eleven languages (English, German, Spanish, French, Italian, Portuguese, Polish,
// Ukrainian, Chinese, Japanese, Korean) without being told which. Every rule of the grammar
// (ReminderGrammar) reads its facts and blanks its words, the request words are blanked after,
// the facts give the due (ReminderFacts), and what is left, cleaned, is the title. Control
// characters are left out first ("Pay rent\0 tomorrow at 8" is read "Pay rent tomorrow at 8").
//
// A pure function of the text, the moment and the calendar: it reads no settings, touches no
// store, never fails and keeps no state. The first call builds the grammar. Any thread.

#include <string_view>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

class ReminderCalendar;

// Texts longer than this are read as a title alone: no reminder phrase is that long, and the
// new-reminder field parses on every change of a pasted text.
inline constexpr int kMaxReminderPhraseLength = 10'000;  // UTF-16 code units

ReminderDraft parseReminderPhrase(std::string_view text, WallTime now,
                                  const ReminderCalendar& calendar);

}  // namespace korvane
