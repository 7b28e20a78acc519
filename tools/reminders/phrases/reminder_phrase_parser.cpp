#include "tools/reminders/phrases/reminder_phrase_parser.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/localized.h"
#include "core/logger.h"
#include "core/text/text_characters.h"
#include "tools/reminders/phrases/reminder_grammar.h"
#include "tools/reminders/reminder_calendar.h"

namespace korvane {
namespace {

const Logger& reminderParserLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

using PhraseRange = std::pair<int32_t, int32_t>;  // start, length

// "우유 사라고 알려줘" (tell me to buy milk) becomes the noun phrase "우유 사기" (buying milk).
const icu::RegexPattern& koreanRequestPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        return std::unique_ptr<icu::RegexPattern>(icu::RegexPattern::compile(
            uR"re((?:으)?라고\s*(?:알려\s*줘요?|알려\s*주세요|리마인드\s*해\s*줘|리마인드해\s*주세요|상기시켜\s*줘|알림\s*(?:설정해\s*)?줘)[.!]?\s*$)re",
            0, where, status));
    }();
    return *pattern;
}

// One matcher per pattern and thread, reset for each text: making a matcher costs more than a
// short phrase's whole scan.
icu::RegexMatcher& phraseMatcher(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
    thread_local std::unordered_map<const icu::RegexPattern*, std::unique_ptr<icu::RegexMatcher>>
        matchers;
    auto& held = matchers[&pattern];
    UErrorCode status = U_ZERO_ERROR;
    if (!held)
        held.reset(pattern.matcher(status));
    held->reset(text);
    return *held;
}

// Every non-overlapping match of `pattern` in `text`, with its groups.
std::vector<std::vector<PhraseRange>> phraseMatches(const icu::RegexPattern& pattern,
                                           const icu::UnicodeString& text) {
    std::vector<std::vector<PhraseRange>> found;
    icu::RegexMatcher& matcher = phraseMatcher(pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t groups = matcher.groupCount();
    while (matcher.find(status) && U_SUCCESS(status)) {
        std::vector<PhraseRange> match;
        match.reserve(static_cast<std::size_t>(groups) + 1);
        for (int32_t g = 0; g <= groups; ++g)
            match.emplace_back(matcher.start(g, status), matcher.end(g, status));
        found.push_back(std::move(match));
    }
    return found;
}

void blankPhraseRange(icu::UnicodeString& text, int32_t start, int32_t length) {
    for (int32_t i = start; i < start + length; ++i)
        text.setCharAt(i, u' ');
}

bool isTitleSpace(UChar32 c) {
    return u_isUWhiteSpace(c);
}

icu::UnicodeString trimmedPhraseSpace(const icu::UnicodeString& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && isTitleSpace(text.char32At(start)))
        start = text.moveIndex32(start, 1);
    while (end > start) {
        const int32_t before = text.moveIndex32(end, -1);
        if (!isTitleSpace(text.char32At(before)))
            break;
        end = before;
    }
    return icu::UnicodeString(text, start, end - start);
}

// White space, Unicode punctuation and the CJK marks a title never starts or ends with.
bool isTitleEdge(UChar32 c) {
    if (isTitleSpace(c) || u_ispunct(c))
        return true;
    constexpr std::u16string_view kMarks = u"、。，！？：；「」『』";
    return c <= 0xFFFF && kMarks.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

icu::UnicodeString trimmedEdges(const icu::UnicodeString& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && isTitleEdge(text.char32At(start)))
        start = text.moveIndex32(start, 1);
    while (end > start) {
        const int32_t before = text.moveIndex32(end, -1);
        if (!isTitleEdge(text.char32At(before)))
            break;
        end = before;
    }
    return icu::UnicodeString(text, start, end - start);
}

bool beforePunctuation(char16_t c) {
    constexpr std::u16string_view kMarks = u",.;:!?、。，";
    return kMarks.find(c) != std::u16string_view::npos;
}

// The source text without the consumed ranges: each run of them one space, every run of white
// space one space, no space before punctuation.
icu::UnicodeString withoutConsumed(const icu::UnicodeString& source,
                                   const std::vector<PhraseRange>& consumed) {
    std::vector<bool> removed(static_cast<std::size_t>(source.length()), false);
    for (const auto& [start, length] : consumed)
        for (int32_t i = start; i < std::min(start + length, source.length()); ++i)
            removed[static_cast<std::size_t>(i)] = true;
    icu::UnicodeString rebuilt;
    for (int32_t i = 0; i < source.length(); ++i) {
        if (removed[static_cast<std::size_t>(i)]) {
            if (i == 0 || !removed[static_cast<std::size_t>(i - 1)])
                rebuilt.append(u' ');
            continue;
        }
        rebuilt.append(source.charAt(i));
    }
    icu::UnicodeString collapsed;
    bool space = false;
    for (int32_t i = 0; i < rebuilt.length();) {
        const UChar32 c = rebuilt.char32At(i);
        i += U16_LENGTH(c);
        if (isReminderSpace(c)) {
            space = true;
            continue;
        }
        if (space && !beforePunctuation(rebuilt.charAt(i - U16_LENGTH(c))))
            collapsed.append(u' ');
        space = false;
        collapsed.append(c);
    }
    if (space)
        collapsed.append(u' ');
    return collapsed;
}

icu::UnicodeString cleanedTitle(const icu::UnicodeString& source,
                                const std::vector<PhraseRange>& consumed,
                                const ReminderGrammar& grammar) {
    icu::UnicodeString title = withoutConsumed(source, consumed);
    for (;;) {
        icu::UnicodeString next = trimmedEdges(title);
        for (const auto& edge : grammar.edges) {
            UErrorCode status = U_ZERO_ERROR;
            next = phraseMatcher(*edge, next).replaceAll(icu::UnicodeString(), status);
        }
        if (next == title)
            break;
        title = std::move(next);
    }
    return title;
}

// The first character in upper case when it is a lower-case letter ("ß" becomes "SS").
icu::UnicodeString capitalised(const icu::UnicodeString& title) {
    if (title.isEmpty() || !u_isULowercase(title.char32At(0)))
        return title;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    characters->setText(title);
    const int32_t end = characters->following(0);
    icu::UnicodeString first(title, 0, end == icu::BreakIterator::DONE ? title.length() : end);
    first.toUpper(icu::Locale::getRoot());
    return first + icu::UnicodeString(title, first.isEmpty() ? 0 : end);
}

std::string phraseUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

ReminderDraft parseReminderPhrase(std::string_view text, WallTime now,
                                  const ReminderCalendar& calendar) {
    const ReminderGrammar& grammar = ReminderGrammar::shared();
    // A pasted phrase is read as the reminder will take it, its control characters left out.
    const std::string taken = withoutControlCharacters(text);
    icu::UnicodeString source = trimmedPhraseSpace(icu::UnicodeString::fromUTF8(
        icu::StringPiece(taken.data(), static_cast<int32_t>(taken.size()))));
    {
        UErrorCode status = U_ZERO_ERROR;
        source = phraseMatcher(koreanRequestPattern(), source).replaceAll(u"기", status);
    }

    ReminderFacts facts;
    std::vector<PhraseRange> consumed;
    if (source.length() <= kMaxReminderPhraseLength) {
        // Curly apostrophes and wide spaces read as plain ones; each is one code unit, so the
        // working text keeps the source's offsets and the title keeps the curly ones.
        icu::UnicodeString working(source);
        for (int32_t i = 0; i < working.length(); ++i) {
            const char16_t c = working.charAt(i);
            if (c == u'\u2018' || c == u'\u2019')
                working.setCharAt(i, u'\'');
            else if (c == u'\u202F' || c == u'\u3000')
                working.setCharAt(i, u' ');
        }
        for (const ReminderGrammar::Rule& rule : grammar.rules) {
            if (rule.settled && rule.settled(facts))
                continue;
            for (auto& groups : phraseMatches(*rule.regex, working)) {
                const auto [start, end] = groups.front();
                const ReminderMatch match(working, *rule.regex, std::move(groups));
                if (!rule.read(match, facts))
                    continue;
                consumed.emplace_back(start, end - start);
                blankPhraseRange(working, start, end - start);
            }
        }
        // After the rules, so a command at the start also matches once the words before it
        // were blanked ("tomorrow remind me to ...").
        for (const auto& command : grammar.commands) {
            for (const auto& groups : phraseMatches(*command, working)) {
                const auto [start, end] = groups.front();
                consumed.emplace_back(start, end - start);
                blankPhraseRange(working, start, end - start);
            }
        }
    } else {
        reminderParserLogger().notice("a reminder phrase of {} characters is read as its title alone",
                              source.length());
    }

    ReminderDraft draft;
    std::tie(draft.due, draft.repeats) = facts.dueAndRepeat(now, calendar);
    const icu::UnicodeString title = cleanedTitle(source, consumed, grammar);
    draft.title = title.isEmpty() ? localized("Reminders", "Reminder") : phraseUtf8(capitalised(title));
    return draft;
}

}  // namespace korvane
