#include "tools/reminders/phrases/reminder_grammar.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/logger.h"
#include "tools/reminders/phrases/reminder_lexicon.h"

namespace korvane {
namespace {

const Logger& reminderGrammarLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

icu::UnicodeString grammarText(const std::u16string& word) {
    return icu::UnicodeString(word.data(), static_cast<int32_t>(word.size()));
}

// Characters the pattern language gives a meaning, each written after a backslash.
bool isReminderPatternSyntax(char16_t c) {
    constexpr std::u16string_view kSyntax = u"\\*?+[](){}^$|./";
    return kSyntax.find(c) != std::u16string_view::npos;
}

ReminderGrammarGroups makeReminderGrammarGroups() {
    using L = ReminderLexicon;
    const auto alt = [](std::vector<std::u16string> words) {
        return ReminderGrammar::alternation(std::move(words));
    };
    ReminderGrammarGroups groups;
    groups.number = u"(?<num>\\d+(?:[.,]\\d+)?|" + alt(L::numberWordKeys()) + u")";
    groups.hour = u"(?<h>[01]?\\d|2[0-4]|" + alt(L::hourWordKeys()) + u")";
    groups.minuteWord = u"(?<mw>" + alt(L::minuteWordKeys()) + u")";
    groups.month = u"(?<mon>" + alt(L::monthKeys()) + u")";
    groups.unit = u"(?<unit>" + alt(L::unitKeys()) + u")";
    groups.unitGuard = u"(?!\\s*(?:" + alt(L::unitKeysWithoutBareHour()) + u")(?![\\p{L}]))";
    groups.meridiem = u"(?<mer>" + alt(L::meridiemKeys()) + u")";
    groups.daypart = u"(?<part>" + alt(L::daypartKeys()) + u")";
    groups.weekday = u"(?<wd>" + alt(L::weekdayKeys()) + u")";
    for (const std::string_view language : L::kLanguages)
        groups.weekdayOf[std::string(language)] =
            u"(?<wd>" + alt(L::weekdayKeys(language)) + u")";
    return groups;
}

constexpr const char16_t* kReminderCommands[] = {
    uR"re(^\s*(?:hey\s+korvane,?\s*)?(?:please\s+)?(?:(?:can|could|would)\s+you\s+)?(?:remind\s+me(?:\s+(?:to|that|about|of))?|set\s+(?:a\s+)?reminder(?:\s+(?:to|for|that))?|(?:new\s+)?reminder(?:\s+to)?\s*:?|(?:don'?t|do\s+not)\s+(?:let\s+me\s+)?forget(?:\s+to)?|remember\s+to)(?![\p{L}]))re",
    uR"re(^\s*(?:bitte\s+)?(?:erinnere?\s+mich(?:\s+(?:bitte|daran))*(?:\s*,?\s*(?:dass|zu|an))?|erinnerung\s*:?|vergiss\s+nicht(?:\s*,?\s*(?:zu|dass))?|nicht\s+vergessen\s*:?)(?![\p{L}]))re",
    uR"re(^\s*(?:por\s+favor\s+)?(?:recuérdame|recuerdame|recuérdeme|recordarme)(?:\s+(?:que|de))?(?![\p{L}])|^\s*(?:no\s+(?:te\s+)?olvides|no\s+olvidar)(?:\s+(?:de|que))?(?![\p{L}])|^\s*recordatorio\s*:?)re",
    uR"re(^\s*(?:rappelle[- ]moi|rappelez[- ]moi)(?:\s+(?:de|d'|que|qu'))?|^\s*(?:n'oublie\s+pas|n'oubliez\s+pas|ne\s+pas\s+oublier)(?:\s+(?:de|d'))?|^\s*rappel\s*:)re",
    uR"re(^\s*(?:per\s+favore\s+)?(?:ricordami|ricordatemi|ricordarmi)(?:\s+(?:di|che|d'))?(?![\p{L}])|^\s*non\s+(?:dimenticare|scordare)(?:\s+(?:di|d'))?(?![\p{L}])|^\s*promemoria\s*:)re",
    uR"re(^\s*(?:por\s+favor\s+)?(?:me\s+lembre|me\s+lembra|lembre[- ]me|lembra[- ]me|me\s+lembrar)(?:\s+(?:de|que|da|do))?(?![\p{L}])|^\s*n[ãa]o\s+(?:esqueça|esqueca|esquecer)(?:\s+(?:de|que))?(?![\p{L}])|^\s*lembrete\s*:)re",
    uR"re(^\s*(?:proszę\s+)?(?:przypomnij(?:cie)?(?:\s+mi)?)(?:\s*,?\s*(?:o|żeby|żebym|aby|abym|że|by))?(?![\p{L}])|^\s*nie\s+zapomnij(?:\s*,?\s*(?:o|żeby|aby))?(?![\p{L}])|^\s*przypomnienie\s*:)re",
    uR"re(^\s*(?:будь\s+ласка,?\s+)?нагадай(?:те)?(?:\s+мені)?(?:\s*,?\s*(?:про|щоб|що|аби))?(?![\p{L}])|^\s*не\s+забудь(?:те)?(?:\s*,?\s*(?:про|що|щоб))?(?![\p{L}])|^\s*нагадування\s*:)re",
    uR"re(^\s*(?:请)?(?:帮我)?(?:提醒我|提醒一下我|记得|別忘了|别忘了|不要忘记)(?:一下)?[，,：:]?)re",
    uR"re((?:提醒我|提醒一下)[。.!！]?\s*$)re",
    uR"re((?:って|と)?(?:リマインド(?:して(?:ください|ね)?|する)?|リマインダー(?:を)?(?:設定|セット)して(?:ください)?|思い出させて(?:ください)?|知らせて(?:ください)?|忘れないように(?:して)?)[。.!！]?\s*$)re",
    uR"re(^\s*(?:リマインド|リマインダー)[:：、])re",
    uR"re(^\s*(?:잊지\s*말고|알림\s*:))re",
};

constexpr const char16_t* kReminderEdges[] = {
    uR"re(^(?:to|that|about|and|then|dass|zu|und|dann|que|y|d'|qu'|et|di|che|żeby|aby|by|że|щоб|аби|що|про|й|та)\s+)re",
    uR"re(^an\s+(?=(?:die|den|das|dem|meine|meinen|meinem)\s))re",
    uR"re(\s+zu(?=\s+\p{L}+$))re",
    uR"re(^(?:に|を|は|と|の|、|에))re",
    uR"re((?:に|を|は|と|の|ね|에)$)re",
};

// The letter and number classes as a case-sensitive part of the pattern. Letters and numbers are
// the same set in any case, but ICU closes every class of a case-insensitive pattern over case
// mapping when it compiles it, and for the class of all letters that costs milliseconds each
// time: the grammar holds nearly a hundred of them.
icu::UnicodeString withCaseFreeClasses(const icu::UnicodeString& pattern) {
    // Longest first, so "[\p{L}]" is taken whole rather than as the "\p{L}" inside it.
    constexpr const char16_t* kClasses[] = {u"[\\p{L}\\p{N}]", u"[\\p{N}:.]", u"[\\p{N}:]",
                                            u"[\\p{L}]", u"\\p{L}"};
    icu::UnicodeString result;
    for (int32_t at = 0; at < pattern.length();) {
        bool wrapped = false;
        for (const char16_t* written : kClasses) {
            const icu::UnicodeString found(written);
            if (pattern.compare(at, found.length(), found) == 0) {
                result.append(u"(?-i:").append(found).append(u')');
                at += found.length();
                wrapped = true;
                break;
            }
        }
        if (!wrapped) {
            // An escaped character is copied with its backslash, so "\\p{L}" stays literal.
            const int32_t length = pattern.charAt(at) == u'\\' ? 2 : 1;
            result.append(pattern, at, std::min(length, pattern.length() - at));
            at += length;
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<icu::RegexPattern> compileReminderPattern(const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
        withCaseFreeClasses(pattern), UREGEX_CASE_INSENSITIVE, where, status));
    if (U_FAILURE(status)) {
        std::string shown;
        pattern.toUTF8String(shown);
        reminderGrammarLogger().error("a reminder pattern does not compile at offset {}: {} ({})",
                              where.offset, shown, u_errorName(status));
        std::abort();
    }
    return compiled;
}

icu::UnicodeString ReminderGrammar::alternation(std::vector<std::u16string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const auto graphemes = [&](const std::u16string& word) {
        icu::UnicodeString held = grammarText(word);
        characters->setText(held);
        int count = 0;
        for (int32_t at = characters->next(); at != icu::BreakIterator::DONE;
             at = characters->next())
            ++count;
        return count;
    };
    std::vector<std::pair<int, std::u16string>> sized;
    sized.reserve(words.size());
    for (auto& word : words)
        sized.emplace_back(graphemes(word), std::move(word));
    std::stable_sort(sized.begin(), sized.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    icu::UnicodeString joined;
    bool first = true;
    for (const auto& [length, word] : sized) {
        if (!first)
            joined.append(u'|');
        first = false;
        for (const char16_t c : word) {
            if (c == u' ') {
                joined.append(u"\\s+");
                continue;
            }
            if (isReminderPatternSyntax(c))
                joined.append(u'\\');
            joined.append(c);
        }
    }
    return joined;
}

ReminderGrammar::ReminderGrammar() {
    namespace r = reminder_rules;
    const ReminderGrammarGroups groups = makeReminderGrammarGroups();
    r::addWeekdayRepeats(rules, groups);
    r::addRepeatPhrases(rules);
    r::addOffsets(rules, groups);
    r::addDates(rules, groups);
    r::addDaysWithParts(rules);
    r::addPartPhrases(rules);
    r::addQuarterHours(rules, groups);
    r::addClockTimes(rules, groups);
    r::addNoonAndMidnight(rules);
    r::addDayWords(rules);
    r::addWeekdays(rules, groups);
    r::addPartWords(rules, groups);
    for (const char16_t* command : kReminderCommands)
        commands.push_back(compileReminderPattern(command));
    for (const char16_t* edge : kReminderEdges)
        edges.push_back(compileReminderPattern(edge));
}

const ReminderGrammar& ReminderGrammar::shared() {
    static const ReminderGrammar grammar;
    return grammar;
}

}  // namespace korvane
