// The rule families that read a time of day: Spanish and German part-of-day phrases, quarter and
// half hours, clock times (after a preposition, with am/pm, on the 24-hour clock, in Chinese,
// Japanese and Korean), noon and midnight, and part-of-day words.

#include <algorithm>
#include <optional>

#include "tools/reminders/phrases/reminder_lexicon.h"
#include "tools/reminders/phrases/reminder_rule_reading.h"

namespace korvane::reminder_rules {
namespace {

using Facts = ReminderFacts;
using L = ReminderLexicon;
using Part = ReminderDaypart;

// An hour that reads as 0 is kept as 24, so a stored hour is never 0 and 24 is midnight.
int storedHour(int hour) {
    return hour == 0 ? 24 : hour;
}

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

// A written hour of two digits with a leading zero ("08") is a morning hour.
bool hasLeadingZero(const ReminderMatch& match) {
    const auto hour = match.group("h");
    return hour && hour->size() == 2 && (*hour)[0] == u'0';
}

// The minutes, fraction, meridiem and part of the day after an hour `h` that families 16 and 17
// read.
bool readClockDetails(const ReminderMatch& match, Facts& facts, int h) {
    int minute = 0;
    if (const auto m = integerOf(match, "m")) {
        minute = *m;
    } else if (const auto m2 = integerOf(match, "m2")) {
        minute = *m2;
    } else if (const auto word = match.group("mw")) {
        minute = L::minuteWord(*word).value_or(0);
    }
    if (const auto fraction = match.group("frac")) {
        if (contains(*fraction, u"menos") || contains(*fraction, u"moins") ||
            contains(*fraction, u"meno")) {
            // Quarter to: the hour before.
            minute = 45;
            h = (h + 23) % 24;
        } else if (contains(*fraction, u"media") || contains(*fraction, u"demie") ||
                   contains(*fraction, u"mezz") || contains(*fraction, u"meia")) {
            minute = 30;
        } else if (contains(*fraction, u"trinta")) {
            minute = 30;
        } else {
            minute = 15;
        }
    }
    facts.hour = storedHour(h);
    facts.minute = minute;
    if (hasLeadingZero(match))
        facts.meridiem = Facts::Meridiem::am;
    if (const auto word = match.group("mer")) {
        auto meaning = L::meridiem(*word);
        if (!meaning) {
            std::u16string bare = *word;
            std::erase_if(bare, [](char16_t c) { return c == u'.' || c == u' '; });
            meaning = L::meridiem(bare);
        }
        if (meaning) {
            using Kind = ReminderLexicon::MeridiemWord::Kind;
            if (meaning->kind == Kind::pm)
                facts.meridiem = Facts::Meridiem::pm;
            else if (meaning->kind == Kind::am)
                facts.meridiem = Facts::Meridiem::am;
            else if (!facts.daypart)
                facts.daypart = meaning->daypart;
        }
    }
    return true;
}

struct PartPhraseRow {
    Part part;
    const char16_t* pattern;
};

constexpr PartPhraseRow kPartPhraseRows[] = {
    {Part::morning, uR"re(\b(?:por|en|de)\s+la\s+mañana\b)re"},
    {Part::afternoon, uR"re(\b(?:por|en|de)\s+la\s+tarde\b)re"},
    {Part::evening, uR"re(\b(?:por|en|de)\s+la\s+noche\b)re"},
    {Part::morning, uR"re(\bam\s+morgen\b)re"},
};

struct QuarterRow {
    int minutes;
    const char16_t* pattern;
};

constexpr QuarterRow kQuarterRows[] = {
    {30, uR"re(\b(?:at\s+)?half\s+past\s+HOUR\b)re"},
    {15, uR"re(\b(?:at\s+)?(?:a\s+)?quarter\s+past\s+HOUR\b)re"},
    {-15, uR"re(\b(?:at\s+)?(?:a\s+)?quarter\s+to\s+HOUR\b)re"},
    {-30, uR"re(\b(?:um\s+)?halb\s+HOUR\b)re"},
    {15, uR"re(\b(?:um\s+)?viertel\s+nach\s+HOUR\b)re"},
    {-15, uR"re(\b(?:um\s+)?viertel\s+vor\s+HOUR\b)re"},
    {-30, uR"re(\bo\s+wpół\s+do\s+HOUR\b)re"},
    {-30, uR"re((?<![\p{L}])(?:о\s+)?пів\s+на\s+HOUR\b)re"},
};

struct NoonRow {
    int hour;
    const char16_t* pattern;
};

constexpr NoonRow kNoonRows[] = {
    {12,
     uR"re(\b(?:at\s+|um\s+|zu\s+|a\s+|al\s+|à\s+|ao\s+|w\s+)?(?:noon|midday|mittag|mediodía|mediodia|midi|mezzogiorno|meio-dia|południe)(?![\p{L}]))re"},
    {12, uR"re((?<![\p{L}])(?:опівдні|正午|정오))re"},
    {24,
     uR"re(\b(?:at\s+|um\s+|a\s+|à\s+|o\s+)?(?:midnight|mitternacht|medianoche|minuit|mezzanotte|meia-noite|północy|północ)(?![\p{L}]))re"},
    {24, uR"re((?<![\p{L}])(?:опівночі|자정))re"},
};

}  // namespace

void addPartPhrases(Rules& rules) {
    for (const PartPhraseRow& row : kPartPhraseRows)
        add(rules, row.pattern, [part = row.part](const ReminderMatch&, Facts& facts) {
            if (!facts.daypart)
                facts.daypart = part;
            return true;
        });
}

void addQuarterHours(Rules& rules, const ReminderGrammarGroups& groups) {
    for (const QuarterRow& row : kQuarterRows)
        add(rules, replacing(row.pattern, u"HOUR", groups.hour),
            [minutes = row.minutes](const ReminderMatch& match, Facts& facts) {
                if (facts.hour)
                    return false;
                const auto word = match.group("h");
                const auto hour = word ? L::hour(*word) : std::nullopt;
                if (!hour)
                    return false;
                // "quarter to 1" is 00:45, kept as hour 24 and minute 45.
                const int total = (*hour * 60 + minutes + 1440) % 1440;
                facts.hour = storedHour(total / 60);
                facts.minute = total % 60;
                return true;
            }, hourSettled);
}

void addClockTimes(Rules& rules, const ReminderGrammarGroups& groups) {
    // The meridiem may follow the time without a space ("at 9:30am"): were it left unread, the
    // rule would settle for the hour alone and leave ":30am" in the title.
    add(rules,
        uR"re((?<![\p{L}])(?:at|by|around|before|um|gegen|ab|a\s+las|a\s+la|sobre\s+las|hacia\s+las|para\s+las|antes\s+de\s+las|à|vers|avant|alle|all'|verso\s+le|per\s+le|entro\s+le|prima\s+delle|às|à|por\s+volta\s+das|até\s+às|o|około|przed|о|об|близько)\s+(?:godzinie\s+|годині\s+)?)re" +
            groups.hour + groups.unitGuard +
            uR"re((?:\s*[:.h]\s*(?<m>[0-5]\d))?(?:\s*(?:o'?clock|uhr|h|heures?|horas?|godzinie|годині)(?:\s*(?<m2>[0-5]\d))?)?(?:\s+)re" +
            groups.minuteWord +
            uR"re()?(?:\s+(?<frac>y\s+media|y\s+cuarto|menos\s+cuarto|et\s+demie|et\s+quart|moins\s+le\s+quart|moins\s+quart|e\s+mezz[ao]|e\s+un\s+quarto|meno\s+un\s+quarto|e\s+meia|e\s+quinze|e\s+trinta))?(?:\s*(?:de\s+la\s+|del\s+|de\s+l'|du\s+|della\s+|di\s+|da\s+|in\s+the\s+|at\s+)?)re" +
            groups.meridiem + uR"re()?(?![\p{L}\p{N}]))re",
        [](const ReminderMatch& match, Facts& facts) {
            if (facts.hour)
                return false;
            const auto word = match.group("h");
            const auto hour = word ? L::hour(*word) : std::nullopt;
            if (!hour)
                return false;
            return readClockDetails(match, facts, *hour);
        }, hourSettled);
    add(rules,
        uR"re(\b(?<h>1[0-2]|0?[1-9])(?:[:.](?<m>[0-5]\d))?\s*(?<mer>a\.?\s?m\.?|p\.?\s?m\.?)(?![\p{L}\p{N}]))re",
        [](const ReminderMatch& match, Facts& facts) {
            if (facts.hour)
                return false;
            const auto hour = integerOf(match, "h");
            if (!hour)
                return false;
            return readClockDetails(match, facts, *hour);
        }, hourSettled);
    add(rules,
        uR"re((?<![\p{N}:.])(?<h>[01]?\d|2[0-3])(?:\s*(?::|h|uhr)\s*(?<m>[0-5]\d)|\s*(?:h|uhr)(?![\p{L}]))(?![\p{N}:]))re",
        [](const ReminderMatch& match, Facts& facts) {
            if (facts.hour)
                return false;
            const auto hour = integerOf(match, "h");
            if (!hour)
                return false;
            facts.hour = storedHour(*hour);
            facts.minute = integerOf(match, "m").value_or(0);
            if (hasLeadingZero(match))
                facts.meridiem = Facts::Meridiem::am;
            return true;
        }, hourSettled);
    add(rules,
        uR"re((?:(?<mer>午前|午後|上午|下午|中午|早上|早晨|晚上|傍晚|凌晨|夕方|朝|夜|오전|오후|아침|저녁|밤|새벽|낮)\s*)?(?<h>\d{1,2}|[〇零一二两三四五六七八九十]+|)re" +
            ReminderGrammar::alternation(L::koreanHourKeys()) +
            uR"re()\s*(?<mark>時(?!間)|时|点|點|시(?!간))(?:\s*(?<half>半|반)|\s*(?<m>\d{1,2}|[〇零一二三四五六七八九十]+|)re" +
            ReminderGrammar::alternation(L::koreanNumberKeys()) +
            uR"re()\s*(?:分|분))?(?:に|ごろ|頃|钟|에|쯤)?)re",
        [](const ReminderMatch& match, Facts& facts) {
            if (facts.hour)
                return false;
            const auto word = match.group("h");
            const auto hour = word ? L::hour(*word) : std::nullopt;
            if (!hour)
                return false;
            const auto mer = match.group("mer");
            // 一点 alone also means "a little": one o'clock only with its minutes or a part of
            // the day (一点半, 下午一点).
            if (*word == u"一" && match.group("mark") == u"点" && !mer &&
                !match.matched("half") && !match.matched("m"))
                return false;
            facts.hour = storedHour(*hour);
            if (match.matched("half")) {
                facts.minute = 30;
            } else if (const auto minutes = match.group("m")) {
                if (const auto amount = L::amount(*minutes))
                    facts.minute = static_cast<int>(*amount);
            }
            if (mer) {
                const auto& parts = L::eastAsianDaypartsLongestFirst();
                const auto part = std::find_if(parts.begin(), parts.end(),
                                               [&](const auto& entry) { return entry.first == *mer; });
                if (part != parts.end() && !facts.daypart)
                    facts.daypart = part->second;
                facts.meridiem =
                    L::isEastAsianMorning(*mer) ? Facts::Meridiem::am : Facts::Meridiem::pm;
            }
            return true;
        }, hourSettled);
}

void addNoonAndMidnight(Rules& rules) {
    for (const NoonRow& row : kNoonRows)
        add(rules, row.pattern, [hour = row.hour](const ReminderMatch&, Facts& facts) {
            if (facts.hour)
                return false;
            facts.hour = hour;
            facts.minute = 0;
            if (hour == 12)
                facts.meridiem = Facts::Meridiem::pm;
            return true;
        }, hourSettled);
}

void addPartWords(Rules& rules, const ReminderGrammarGroups& groups) {
    add(rules,
        uR"re(\b(?:in\s+the\s+|this\s+|at\s+|am\s+|en\s+la\s+|le\s+|du\s+|dans\s+la\s+|la\s+|di\s+|in\s+|de\s+|da\s+|à\s+|pela\s+|w\s+)?)re" +
            groups.daypart + uR"re((?![\p{L}]))re",
        [](const ReminderMatch& match, Facts& facts) {
            const auto word = match.group("part");
            const auto part = word ? L::daypart(*word) : std::nullopt;
            if (!part)
                return false;
            if (!facts.daypart)
                facts.daypart = part;
            return true;
        });
    add(rules,
        u"(?:" + ReminderGrammar::alternation(L::eastAsianDaypartKeys()) + u")(?:に|の|에)?",
        [](const ReminderMatch& match, Facts& facts) {
            const std::u16string whole = match.whole();
            for (const auto& [key, part] : L::eastAsianDaypartsLongestFirst()) {
                if (whole.starts_with(key)) {
                    if (!facts.daypart)
                        facts.daypart = part;
                    return true;
                }
            }
            return false;
        });
}

}  // namespace korvane::reminder_rules
