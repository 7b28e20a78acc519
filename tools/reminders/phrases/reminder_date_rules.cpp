// The rule families that say which day a reminder falls on, how it repeats, or how far from now
// it is due: weekday repeats, repeat phrases, offsets, dates, days with a part of the day, day
// words, next week, the weekend and weekdays.

#include <optional>

#include "tools/reminders/phrases/reminder_lexicon.h"
#include "tools/reminders/phrases/reminder_rule_reading.h"

namespace korvane::reminder_rules {
namespace {

using Facts = ReminderFacts;
using L = ReminderLexicon;
using Part = ReminderDaypart;
using Unit = ReminderFacts::Unit;

// A weekday that repeats weekly, set whatever was read before.
bool weeklyOn(std::optional<int> weekday, Facts& facts) {
    if (!weekday)
        return false;
    facts.repeats = ReminderRepeat::weekly;
    facts.weekday = weekday;
    return true;
}

// Offsets keep the first that was read; a later one stays in the title.
bool setOffset(Facts& facts, double amount, Unit unit) {
    if (facts.offset)
        return false;
    facts.offset = Facts::Offset{amount, unit};
    return true;
}

// An amount and a unit read by `unitOf`, with a half added by the "and a half" forms.
bool readOffset(const ReminderMatch& match, Facts& facts,
                std::optional<Unit> (*unitOf)(const std::u16string&)) {
    if (facts.offset)
        return false;
    const auto number = match.group("num");
    const auto amount = number ? L::amount(*number) : std::nullopt;
    if (!amount)
        return false;
    const auto unitWord = match.group("unit");
    const auto unit = unitWord ? unitOf(*unitWord) : std::nullopt;
    if (!unit)
        return false;
    double extra = 0;
    if (match.matched("half") || match.whole().find(u"and a half") != std::u16string::npos)
        extra = 0.5;
    facts.offset = Facts::Offset{*amount + extra, *unit};
    return true;
}

// A date read from its day, month and optional year groups; a later date replaces an earlier.
bool readDate(const ReminderMatch& match, Facts& facts, std::optional<int> month) {
    const auto day = integerOf(match, "d");
    if (!day || *day < 1 || *day > 31 || !month)
        return false;
    facts.monthDay = Facts::MonthDay{*month, *day, integerOf(match, "y")};
    return true;
}

struct RepeatRow {
    ReminderRepeat rule;
    std::optional<Part> part;
    const char16_t* pattern;
};

constexpr RepeatRow kRepeatRows[] = {
    {ReminderRepeat::everyOtherWeek, std::nullopt,
     uR"re(\bevery\s+other\s+week\b|\bevery\s+(?:two|2)\s+weeks\b|\bbiweekly\b|\balle\s+(?:zwei|2)\s+wochen\b|\bzweiwöchentlich\b|\bcada\s+(?:dos|2)\s+semanas\b|\btoutes\s+les\s+(?:deux|2)\s+semaines\b|\bogni\s+(?:due|2)\s+settimane\b|\ba\s+cada\s+(?:duas|2)\s+semanas\b|\bquinzenalmente\b|\bco\s+(?:dwa|2)\s+tygodnie\b|(?<![\p{L}])кожні\s+(?:два|2)\s+тижні(?![\p{L}])|隔週|每两周|每兩週|隔周|격주)re"},
    {ReminderRepeat::weekdays, std::nullopt,
     uR"re(\bevery\s+weekday\b|\bon\s+weekdays\b|\bweekdays\b|\bwerktags\b|\ban\s+werktagen\b|\bjeden\s+werktag\b|\bentre\s+semana\b|\b(?:los\s+)?días\s+laborables\b|\bde\s+lunes\s+a\s+viernes\b|\ben\s+semaine\b|\bdu\s+lundi\s+au\s+vendredi\b|\bnei\s+giorni\s+feriali\b|\bdal\s+lunedì\s+al\s+venerdì\b|\bem\s+dias\s+úteis\b|\bde\s+segunda\s+a\s+sexta\b|\bw\s+dni\s+(?:robocze|powszednie)\b|\bod\s+poniedziałku\s+do\s+piątku\b|(?<![\p{L}])(?:у|в|по)\s+будні(?![\p{L}])|(?<![\p{L}])(?:у|в)\s+робочі\s+дні(?![\p{L}])|(?<![\p{L}])з\s+понеділка\s+по\s+п'ятницю(?![\p{L}])|平日|工作日|每个工作日|평일|주중)re"},
    {ReminderRepeat::daily, Part::morning,
     uR"re(\bevery\s+morning\b|\bjeden\s+morgen\b|\btodas\s+las\s+mañanas\b|\btous\s+les\s+matins\b|\bogni\s+mattina\b|\btodas\s+as\s+manhãs\b|\bcodziennie\s+rano\b|(?<![\p{L}])щоранку(?![\p{L}])|(?<![\p{L}])щодня\s+(?:вранці|зранку)(?![\p{L}])|毎朝|每天早上|每天上午|매일\s*아침)re"},
    {ReminderRepeat::daily, Part::evening,
     uR"re(\bevery\s+(?:evening|night)\b|\bjeden\s+abend\b|\btodas\s+las\s+noches\b|\btous\s+les\s+soirs\b|\bogni\s+sera\b|\btodas\s+as\s+noites\b|\bcodziennie\s+wieczorem\b|(?<![\p{L}])щовечора(?![\p{L}])|(?<![\p{L}])щодня\s+ввечері(?![\p{L}])|毎晩|毎夜|每晚|每天晚上|매일\s*저녁|매일\s*밤)re"},
    {ReminderRepeat::daily, std::nullopt,
     uR"re(\bevery\s*day\b|\beach\s+day\b|\bdaily\b|\bjeden\s+tag\b|\btäglich\b|\btodos\s+los\s+días\b|\bcada\s+día\b|\ba\s+diario\b|\bdiariamente\b|\btous\s+les\s+jours\b|\bchaque\s+jour\b|\bquotidiennement\b|\bogni\s+giorno\b|\btutti\s+i\s+giorni\b|\bquotidianamente\b|\btodos\s+os\s+dias\b|\btodo\s+dia\b|\bcodziennie\b|\bco\s+dzień\b|\bkażdego\s+dnia\b|(?<![\p{L}])щодня(?![\p{L}])|(?<![\p{L}])щоденно(?![\p{L}])|(?<![\p{L}])кожного\s+дня(?![\p{L}])|(?<![\p{L}])кожен\s+день(?![\p{L}])|毎日|每天|每日|매일)re"},
    {ReminderRepeat::weekly, std::nullopt,
     uR"re(\bevery\s+week\b|\bweekly\b|\bjede\s+woche\b|\bwöchentlich\b|\bcada\s+semana\b|\btodas\s+las\s+semanas\b|\bsemanalmente\b|\bchaque\s+semaine\b|\btoutes\s+les\s+semaines\b|\bogni\s+settimana\b|\bsettimanalmente\b|\btoda\s+semana\b|\btodas\s+as\s+semanas\b|\bco\s+tydzień\b|\bco\s+tygodnia\b|(?<![\p{L}])щотижня(?![\p{L}])|(?<![\p{L}])кожного\s+тижня(?![\p{L}])|毎週|每周|每星期|每週|매주)re"},
    {ReminderRepeat::monthly, std::nullopt,
     uR"re(\bevery\s+month\b|\bmonthly\b|\bjeden\s+monat\b|\bmonatlich\b|\bcada\s+mes\b|\btodos\s+los\s+meses\b|\bmensualmente\b|\bchaque\s+mois\b|\btous\s+les\s+mois\b|\bogni\s+mese\b|\bmensilmente\b|\btodo\s+m[êe]s\b|\btodos\s+os\s+meses\b|\bmensalmente\b|\bco\s+miesiąc(?![\p{L}])|(?<![\p{L}])щомісяця(?![\p{L}])|(?<![\p{L}])кожного\s+місяця(?![\p{L}])|毎月|每月|每个月|매달|매월)re"},
    {ReminderRepeat::yearly, std::nullopt,
     uR"re(\bevery\s+year\b|\byearly\b|\bannually\b|\bjedes\s+jahr\b|\bjährlich\b|\bcada\s+año\b|\btodos\s+los\s+años\b|\banualmente\b|\bchaque\s+année\b|\btous\s+les\s+ans\b|\bogni\s+anno\b|\btodo\s+ano\b|\btodos\s+os\s+anos\b|\bco\s+roku\b|\bco\s+rok\b|(?<![\p{L}])щороку(?![\p{L}])|(?<![\p{L}])кожного\s+року(?![\p{L}])|毎年|每年|매년|매해)re"},
};

struct MinuteOffsetRow {
    int minutes;
    const char16_t* pattern;
};

constexpr MinuteOffsetRow kMinuteOffsetRows[] = {
    {30, uR"re(\b(?:in|within)\s+(?:a\s+)?half\s+(?:an\s+)?hour\b)re"},
    {90, uR"re(\bin\s+(?:an|one)\s+hour\s+and\s+a\s+half\b)re"},
    {15, uR"re(\bin\s+(?:a\s+)?quarter\s+(?:of\s+an\s+)?hour\b)re"},
    {30, uR"re(\bin\s+einer\s+halben\s+stunde\b)re"},
    {90, uR"re(\bin\s+(?:anderthalb|eineinhalb)\s+stunden\b)re"},
    {15, uR"re(\bin\s+einer\s+viertelstunde\b)re"},
    {30, uR"re(\b(?:en|dentro\s+de)\s+media\s+hora\b)re"},
    {15, uR"re(\b(?:en|dentro\s+de)\s+un\s+cuarto\s+de\s+hora\b)re"},
    {30, uR"re(\bdans\s+une\s+demi[- ]heure\b)re"},
    {15, uR"re(\bdans\s+un\s+quart\s+d'heure\b)re"},
    {30, uR"re(\b(?:tra|fra)\s+(?:mezz'ora|mezzora|mezza\s+ora)\b)re"},
    {15, uR"re(\b(?:tra|fra)\s+un\s+quarto\s+d'ora\b)re"},
    {30, uR"re(\b(?:em|daqui\s+a|dentro\s+de)\s+meia\s+hora\b)re"},
    {30, uR"re(\bza\s+pół\s+godziny\b)re"},
    {90, uR"re(\bza\s+półtorej\s+godziny\b)re"},
    {15, uR"re(\bza\s+kwadrans\b)re"},
    {30, uR"re((?<![\p{L}])(?:через|за)\s+(?:пів\s*години|півгодини)(?![\p{L}]))re"},
    {90, uR"re((?<![\p{L}])(?:через|за)\s+півтори\s+години(?![\p{L}]))re"},
    {15, uR"re((?<![\p{L}])(?:через|за)\s+чверть\s+години(?![\p{L}]))re"},
    {30, uR"re((?:半小时|半個小時|半个小时|半个钟头)(?:以后|之后|后))re"},
    {90, uR"re((?:一个半小时|一個半小時|一个半钟头)(?:以后|之后|后))re"},
    {30, uR"re(반\s*시간\s*(?:후|뒤)(?:에)?)re"},
};

struct UnitOffsetRow {
    Unit unit;
    const char16_t* pattern;
};

constexpr UnitOffsetRow kUnitOffsetRows[] = {
    {Unit::minute, uR"re(\bza\s+minutę(?![\p{L}]))re"},
    {Unit::hour, uR"re(\bza\s+godzinę(?![\p{L}]))re"},
    {Unit::week, uR"re(\bza\s+tydzień(?![\p{L}]))re"},
    {Unit::month, uR"re(\bza\s+miesiąc(?![\p{L}]))re"},
    {Unit::minute, uR"re((?<![\p{L}])(?:через|за)\s+хвилину(?![\p{L}]))re"},
    {Unit::hour, uR"re((?<![\p{L}])(?:через|за)\s+годину(?![\p{L}]))re"},
    {Unit::week, uR"re((?<![\p{L}])через\s+тиждень(?![\p{L}]))re"},
    {Unit::month, uR"re((?<![\p{L}])через\s+місяць(?![\p{L}]))re"},
};

struct DayPartRow {
    int day;
    Part part;
    const char16_t* pattern;
};

constexpr DayPartRow kDayPartRows[] = {
    {1, Part::morning,
     uR"re(\btomorrow\s+(?:in\s+the\s+)?morning\b|\bmorgen\s+(?:früh|vormittag)\b|\bmañana\s+por\s+la\s+mañana\b|\bdemain\s+matin\b|\bdomani\s+mattina\b|\bamanhã\s+de\s+manhã\b|\bjutro\s+rano\b|(?<![\p{L}])завтра\s+(?:вранці|зранку|уранці)(?![\p{L}])|明日の朝|明朝|明天早上|明天上午|明早|내일\s*아침|내일\s*오전)re"},
    {1, Part::afternoon,
     uR"re(\btomorrow\s+(?:in\s+the\s+)?afternoon\b|\bmorgen\s+nachmittag\b|\bmañana\s+por\s+la\s+tarde\b|\bdemain\s+après-midi\b|\bdomani\s+pomeriggio\b|\bamanhã\s+à\s+tarde\b|\bjutro\s+po\s+południu\b|(?<![\p{L}])завтра\s+(?:вдень|по\s+обіді)(?![\p{L}])|明日の午後|明天下午|내일\s*오후)re"},
    {1, Part::evening,
     uR"re(\btomorrow\s+(?:evening|night)\b|\bmorgen\s+abend\b|\bmañana\s+por\s+la\s+noche\b|\bdemain\s+soir\b|\bdomani\s+sera\b|\bamanhã\s+à\s+noite\b|\bjutro\s+wieczorem\b|(?<![\p{L}])завтра\s+(?:ввечері|увечері)(?![\p{L}])|明日の夜|明日の晩|明晩|明天晚上|明晚|내일\s*저녁|내일\s*밤)re"},
    {0, Part::tonight,
     uR"re(\btonight\b|\besta\s+noche\b|\bhoje\s+(?:à|a)\s+noite\b|\besta\s+noite\b|今夜|今晩|今日の夜|今晚|今天晚上|오늘\s*밤)re"},
    {0, Part::evening,
     uR"re(\bthis\s+evening\b|\bheute\s+abend\b|\bce\s+soir\b|\bstasera\b|\b(?:dziś|dzisiaj)\s+wieczorem\b|(?<![\p{L}])сьогодні\s+(?:ввечері|увечері)(?![\p{L}])|(?<![\p{L}])цього\s+вечора(?![\p{L}])|오늘\s*저녁)re"},
    {0, Part::morning,
     uR"re(\bthis\s+morning\b|\bheute\s+(?:morgen|früh|vormittag)\b|\besta\s+mañana\b|\bce\s+matin\b|\bstamattina\b|\bstamani\b|\bhoje\s+de\s+manhã\b|\besta\s+manhã\b|\b(?:dziś|dzisiaj)\s+rano\b|(?<![\p{L}])сьогодні\s+(?:вранці|зранку)(?![\p{L}])|今朝|今天早上|今天上午|오늘\s*아침)re"},
    {0, Part::afternoon,
     uR"re(\bthis\s+afternoon\b|\bheute\s+nachmittag\b|\besta\s+tarde\b|\bcet\s+après-midi\b|\boggi\s+pomeriggio\b|\bquesto\s+pomeriggio\b|\bhoje\s+(?:à|a)\s+tarde\b|\b(?:dziś|dzisiaj)\s+po\s+południu\b|(?<![\p{L}])сьогодні\s+(?:вдень|по\s+обіді)(?![\p{L}])|今日の午後|今天下午|오늘\s*오후)re"},
    {0, Part::night,
     uR"re(\bheute\s+nacht\b|\bcette\s+nuit\b|\bstanotte\b|\b(?:dziś|dzisiaj)\s+w\s+nocy\b|(?<![\p{L}])сьогодні\s+вночі(?![\p{L}]))re"},
};

struct DayWordRow {
    int day;
    const char16_t* pattern;
};

constexpr DayWordRow kDayWordRows[] = {
    {2,
     uR"re(\b(?:the\s+)?day\s+after\s+tomorrow\b|\bübermorgen\b|\bpasado\s+mañana\b|\baprès-demain\b|\bapres-demain\b|\bdopodomani\b|\bdepois\s+de\s+amanhã\b|\bpojutrze\b|(?<![\p{L}])післязавтра(?![\p{L}])|明後日|あさって|后天|後天|모레)re"},
    {1,
     uR"re(\b(?:tomorrow|tmrw|morgen|mañana|demain|domani|amanhã|amanha|jutro)(?![\p{L}])|(?<![\p{L}])завтра(?![\p{L}])|明日の?|あした|あす|明天|내일)re"},
    {0,
     uR"re(\b(?:today|heute|hoy|aujourd'hui|oggi|hoje|dziś|dzisiaj)(?![\p{L}])|(?<![\p{L}])сьогодні(?![\p{L}])|今日の?|きょう|今天|오늘)re"},
};

struct WeekdayRow {
    const char* language;
    const char16_t* pattern;
};

constexpr WeekdayRow kWeekdayRows[] = {
    {"en", uR"re(\b(?:on\s+)?(?:(?:next|this|coming)\s+)?WEEKDAY(?![\p{L}]))re"},
    {"de",
     uR"re(\b(?:am|nächsten|nächste|kommenden|diesen|ab)\s+(?:(?:nächsten|kommenden)\s+)?WEEKDAY(?![\p{L}]))re"},
    {"es",
     uR"re(\b(?:el|este|para\s+el|el\s+próximo|el\s+proximo|próximo|proximo)\s+WEEKDAY(?:\s+(?:que\s+viene|próximo|proximo))?(?![\p{L}]))re"},
    {"fr", uR"re(\b(?:ce\s+|le\s+)?WEEKDAY(?:\s+prochain)?(?![\p{L}]))re"},
    {"it",
     uR"re(\b(?:(?:il|la)\s+)?(?:(?:prossimo|prossima)\s+)?WEEKDAY(?:\s+(?:prossimo|prossima))?(?![\p{L}]))re"},
    {"pt",
     uR"re(\b(?:na|no|nesta|neste|na\s+próxima|no\s+próximo|próxima|próximo|proxima|proximo)\s+WEEKDAY(?:-feira)?(?:\s+que\s+vem)?(?![\p{L}]))re"},
    {"pt", uR"re(\bWEEKDAY-feira(?![\p{L}]))re"},
    {"pl",
     uR"re(\b(?:w|we)\s+(?:(?:przyszły|przyszłą|najbliższy|najbliższą|ten|tę)\s+)?WEEKDAY(?![\p{L}]))re"},
    {"pl", uR"re(\b(?:przyszły|przyszłą|najbliższy|najbliższą)\s+WEEKDAY(?![\p{L}]))re"},
    {"uk",
     uR"re((?<![\p{L}])(?:у|в)\s+(?:(?:наступн(?:ий|у|ого|ої)|цей|цю)\s+)?WEEKDAY(?![\p{L}]))re"},
    {"uk", uR"re((?<![\p{L}])(?:наступного|наступної|цього|цієї)\s+WEEKDAY(?![\p{L}]))re"},
};

}  // namespace

void addWeekdayRepeats(Rules& rules, const ReminderGrammarGroups& groups) {
    add(rules,
        uR"re(\b(?:every|each|jeden|jede|jedes|todos\s+los|todas\s+las|cada|tous\s+les|toutes\s+les|chaque|ogni|tutti\s+i|tutte\s+le|todo|toda|todos\s+os|todas\s+as|co|w\s+każd[yąe]|każdego|każdej|кожного|кожної|кожен|кожну|кожний)\s+)re" +
            groups.weekday + uR"re((?:-feiras?)?\b)re",
        [](const ReminderMatch& match, Facts& facts) {
            const auto word = match.group("wd");
            return weeklyOn(word ? L::weekday(*word) : std::nullopt, facts);
        });
    add(rules,
        u"\\b(?:on\\s+)?(?<wd>" + ReminderGrammar::alternation(L::pluralWeekdayKeys()) + u")\\b",
        [](const ReminderMatch& match, Facts& facts) {
            const auto word = match.group("wd");
            return weeklyOn(word ? L::pluralWeekday(*word) : std::nullopt, facts);
        });
    const auto eastAsian = [](const ReminderMatch& match, Facts& facts) {
        const auto character = match.group("wd");
        return weeklyOn(character ? L::eastAsianWeekday(*character) : std::nullopt, facts);
    };
    add(rules, uR"re((?:每周|每星期|每週|每礼拜)(?<wd>[一二三四五六日天]))re", eastAsian);
    add(rules, uR"re(毎週(?<wd>[日月火水木金土])曜日?)re", eastAsian);
    add(rules, uR"re(매주\s*(?<wd>[일월화수목금토])요일)re", eastAsian);
}

void addRepeatPhrases(Rules& rules) {
    for (const RepeatRow& row : kRepeatRows)
        add(rules, row.pattern, [row](const ReminderMatch&, Facts& facts) {
            if (facts.repeats)
                return false;
            facts.repeats = row.rule;
            if (row.part)
                facts.daypart = row.part;
            return true;
        }, repeatsSettled);
}

void addOffsets(Rules& rules, const ReminderGrammarGroups& groups) {
    for (const MinuteOffsetRow& row : kMinuteOffsetRows)
        add(rules, row.pattern, [minutes = row.minutes](const ReminderMatch&, Facts& facts) {
            return setOffset(facts, minutes, Unit::minute);
        }, offsetSettled);
    for (const UnitOffsetRow& row : kUnitOffsetRows)
        add(rules, row.pattern, [unit = row.unit](const ReminderMatch&, Facts& facts) {
            return setOffset(facts, 1, unit);
        }, offsetSettled);
    add(rules,
        uR"re(\b(?:in|after|within|nach|en|dentro\s+de|dans|tra|fra|entro|em|daqui\s+a|za)\s+)re" +
            groups.number + uR"re(\s*(?:and\s+a\s+half\s+)?)re" + groups.unit +
            uR"re((?<half>\s+(?:and\s+a\s+half|y\s+media|et\s+demie|e\s+mezz[ao]|e\s+meia))?(?![\p{L}\p{N}]))re",
        [](const ReminderMatch& match, Facts& facts) {
            return readOffset(match, facts, &L::unit);
        }, offsetSettled);
    add(rules,
        uR"re((?<![\p{L}])(?:через|за)\s+)re" + groups.number + u"\\s*" + groups.unit +
            uR"re((?![\p{L}\p{N}]))re",
        [](const ReminderMatch& match, Facts& facts) {
            return readOffset(match, facts, &L::unit);
        }, offsetSettled);
    add(rules,
        uR"re((?<num>\d+|[〇零一二两三四五六七八九十百]+|)re" +
            ReminderGrammar::alternation(L::koreanNumberKeys()) +
            uR"re()\s*(?:個|个)?\s*(?<unit>分钟|分鐘|分間|분|分|小时|小時|钟头|時間|시간|天|日|일|周|週間|星期|주일|주|个月|か月|ヶ月|ヵ月|개월|달)\s*(?:(?:以后|之后|以後|后|後|ご)(?:に)?|(?:후|뒤)(?:에)?))re",
        [](const ReminderMatch& match, Facts& facts) {
            return readOffset(match, facts, &L::eastAsianUnit);
        }, offsetSettled);
}

void addDates(Rules& rules, const ReminderGrammarGroups& groups) {
    const auto monthWord = [](const ReminderMatch& match, Facts& facts) {
        const auto word = match.group("mon");
        return readDate(match, facts, word ? L::month(*word) : std::nullopt);
    };
    add(rules,
        uR"re(\b(?:on\s+)?(?:the\s+)?(?:am\s+|el\s+|le\s+|il\s+|(?:no\s+)?dia\s+)?(?<d>[0-3]?\d)(?:st|nd|rd|th|er|º|\.)?\s+(?:of\s+|de\s+)?)re" +
            groups.month + uR"re((?:,?\s+(?<y>20\d\d))?(?![\p{L}\p{N}]))re",
        monthWord);
    add(rules,
        u"\\b(?:on\\s+)?" + groups.month +
            uR"re(\s+(?:the\s+)?(?<d>[0-3]?\d)(?:st|nd|rd|th)?(?:,?\s+(?<y>20\d\d))?(?![\p{L}\p{N}]))re",
        monthWord);
    add(rules,
        uR"re((?:(?<y>20\d\d)\s*(?:年|년)\s*)?(?<mon>1[0-2]|0?[1-9])\s*(?:月|월)\s*(?<d>[0-3]?\d)\s*(?:日|号|號|일)(?:に|の|에)?)re",
        [](const ReminderMatch& match, Facts& facts) {
            return readDate(match, facts, integerOf(match, "mon"));
        });
}

void addDaysWithParts(Rules& rules) {
    for (const DayPartRow& row : kDayPartRows)
        add(rules, row.pattern, [row](const ReminderMatch&, Facts& facts) {
            if (facts.dayOffset)
                return false;
            facts.dayOffset = row.day;
            facts.daypart = row.part;
            return true;
        }, daySettled);
}

void addDayWords(Rules& rules) {
    for (const DayWordRow& row : kDayWordRows)
        add(rules, row.pattern, [day = row.day](const ReminderMatch&, Facts& facts) {
            if (facts.dayOffset)
                return false;
            facts.dayOffset = day;
            return true;
        }, daySettled);
    add(rules,
        uR"re(\bnext\s+week\b|\bnächste\s+woche\b|\bla\s+(?:próxima|proxima)\s+semana\b|\bla\s+semana\s+que\s+viene\b|\bla\s+semaine\s+prochaine\b|\b(?:la\s+)?(?:prossima\s+settimana|settimana\s+prossima)\b|\b(?:na\s+)?(?:próxima|proxima)\s+semana\b|\bsemana\s+que\s+vem\b|\bw\s+przyszłym\s+tygodniu\b|(?<![\p{L}])наступного\s+тижня(?![\p{L}])|(?<![\p{L}])на\s+наступному\s+тижні(?![\p{L}])|来週|下周|下星期|下週|다음\s*주)re",
        [](const ReminderMatch&, Facts& facts) {
            facts.nextWeek = true;
            return true;
        });
    add(rules,
        uR"re(\b(?:this\s+|on\s+the\s+|at\s+the\s+|over\s+the\s+)?weekend\b|\b(?:am|dieses)\s+wochenende\b|\b(?:el|este)\s+fin\s+de\s+semana\b|\bce\s+week-end\b|\b(?:nel|questo)\s+(?:fine\s+settimana|weekend)\b|\b(?:no|neste)\s+fim\s+de\s+semana\b|\bw\s+(?:ten\s+)?weekend\b|(?<![\p{L}])на\s+(?:цих\s+)?вихідних(?![\p{L}])|週末|周末|이번\s*주말|주말)re",
        [](const ReminderMatch&, Facts& facts) {
            facts.weekend = true;
            return true;
        });
}

void addWeekdays(Rules& rules, const ReminderGrammarGroups& groups) {
    for (const WeekdayRow& row : kWeekdayRows) {
        const std::string language = row.language;
        add(rules, replacing(row.pattern, u"WEEKDAY", groups.weekdayOf.at(language)),
            [language](const ReminderMatch& match, Facts& facts) {
                if (facts.weekday)
                    return false;
                const auto word = match.group("wd");
                const auto weekday = word ? L::weekday(*word, language) : std::nullopt;
                if (!weekday)
                    return false;
                facts.weekday = weekday;
                return true;
            }, weekdaySettled);
    }
    add(rules,
        uR"re((?:(?:下个|下個|下|来週の?|다음\s*주)\s*)?(?:(?:周|星期|礼拜|禮拜)(?<cwd>[一二三四五六日天])|(?<jwd>[日月火水木金土])曜日?|(?<kwd>[일월화수목금토])요일)(?:に|에)?)re",
        [](const ReminderMatch& match, Facts& facts) {
            if (facts.weekday)
                return false;
            using Script = ReminderLexicon::Script;
            const std::pair<const char*, Script> groups[] = {
                {"cwd", Script::chinese}, {"jwd", Script::japanese}, {"kwd", Script::korean}};
            for (const auto& [name, script] : groups) {
                if (const auto character = match.group(name)) {
                    if (const auto weekday = L::eastAsianWeekday(*character, script)) {
                        facts.weekday = weekday;
                        return true;
                    }
                }
            }
            return false;
        }, weekdaySettled);
}

}  // namespace korvane::reminder_rules
