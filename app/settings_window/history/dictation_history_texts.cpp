#include "app/settings_window/history/dictation_history_texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/about/about_card.h"
#include "assistant/history/saved_session_row_texts.h"
#include "core/format/clock_time_text.h"
#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "dictation/history/transcription_record.h"

namespace korvane {
namespace {

constexpr std::string_view kMetaSeparator = " \u00b7 ";

}  // namespace

std::size_t historyWordCount(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (std::size_t at = 0; at < text.size();) {
        const bool blank = isWhitespaceOrNewline(codePointAt(text, at));
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
        at += utf8SequenceAt(text, at).first;
    }
    return words;
}

std::string historyMetaLine(const TranscriptionRecord& record, WallTime now) {
    std::string line = app::relativeDateText(record.date, now);
    line += kMetaSeparator;
    line +=
        pluralText(localized("DictationHistory", "{count, plural, one {# word} other {# words}}"),
                   static_cast<std::int64_t>(historyWordCount(record.text)));
    if (record.duration >= 1) {
        line += kMetaSeparator;
        line += minutesAndSecondsText(record.duration);
    }
    line += kMetaSeparator;
    line += record.modelName;
    if (record.rawText) {
        line += kMetaSeparator;
        line += localized("DictationHistory", "Cleaned");
    }
    return line;
}

std::string historyPagerText(std::size_t page, std::size_t pageSize, std::size_t count) {
    const std::string locale = userFormatLocale();
    const std::size_t first = page * pageSize + 1;
    const std::size_t last = std::min(count, (page + 1) * pageSize);
    return fmt::format(fmt::runtime(localized("DictationHistory", "{}\u2013{} of {}")),
                       formatInteger(static_cast<std::int64_t>(first), locale),
                       formatInteger(static_cast<std::int64_t>(last), locale),
                       formatInteger(static_cast<std::int64_t>(count), locale));
}

std::string historyClearMessage(std::size_t count) {
    return pluralText(localized("DictationHistory",
                                "This permanently deletes {count, plural, one {# transcription} "
                                "other {# transcriptions}} from this computer."),
                      static_cast<std::int64_t>(count));
}

std::string historyExportText(const std::vector<TranscriptionRecord>& records,
                              std::string_view locale, std::string_view timeZone) {
    std::string text;
    for (const TranscriptionRecord& record : records) {
        if (&record != &records.front())
            text += "\n\n";
        text += "[" + abbreviatedDateTimeText(record.date, locale, timeZone) + "] " +
                record.modelName + "\n" + record.text;
    }
    return text;
}

}  // namespace korvane
