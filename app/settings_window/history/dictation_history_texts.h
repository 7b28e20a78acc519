#pragma once

// The texts of the dictation history page that are not plain labels: a row's meta line, the pager's
// "first–last of total", the question before clearing and the export file. Dates follow `locale`
// (an ICU locale id; empty: the process's) in `timeZone` (an IANA id; empty: the process's). Pure
// functions, any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"

namespace korvane {

struct TranscriptionRecord;

// The number of non-empty runs between white-space characters (line breaks included).
std::size_t historyWordCount(std::string_view text);

// The record's age as a relative date ("yesterday", "3 hours ago"), its word count, its length
// when at least a second ("0:42"), its speech model's name (even an empty one) and "Cleaned" when
// a text before clean-up is kept, joined by " · ".
std::string historyMetaLine(const TranscriptionRecord& record, WallTime now);

// "26–50 of 60": the first and last numbers on `page` (zero-based) of `pageSize` items, of `count`.
std::string historyPagerText(std::size_t page, std::size_t pageSize, std::size_t count);

// "This permanently deletes 13 transcriptions from this computer."
std::string historyClearMessage(std::size_t count);

// Every record, in order: "[" date "] " model name, a line break, the text; entries one empty line
// apart, no line break after the last; the date in the abbreviated date and short time styles.
std::string historyExportText(const std::vector<TranscriptionRecord>& records,
                              std::string_view locale = {}, std::string_view timeZone = {});

}  // namespace korvane
