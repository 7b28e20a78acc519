// The reminders' costs on the paths a user waits on: building the phrase grammar on the first
// parse (goal: under 50 ms), parsing a short phrase in each of the eleven languages, which the
// new-reminder field does on every typed key (goal: under 0.5 ms), and a pasted text of 4,000
// characters (goal: under 20 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "tools/reminders/phrases/reminder_grammar.h"
#include "tools/reminders/phrases/reminder_phrase_parser.h"
#include "tools/reminders/reminder_calendar.h"

namespace korvane {
namespace {

const WallTime kNow = WallTime(std::chrono::seconds(1'781'085'640));  // a Wednesday, 10:00 UTC

void ReminderGrammarBuild(benchmark::State& state) {
    for (auto _ : state) {
        ReminderGrammar grammar;
        benchmark::DoNotOptimize(grammar.rules.data());
    }
}
BENCHMARK(ReminderGrammarBuild)->Unit(benchmark::kMillisecond);

const char* const kPhrases[] = {
    "remind me to call the plumber tomorrow at 5",
    "erinnere mich morgen um 17 Uhr an die Miete",
    "recuérdame llamar a mamá el viernes a las 8 de la tarde",
    "rappelle-moi d'appeler Paul demain à 9 heures",
    "ricordami di chiamare Luca domani alle 18",
    "me lembre de pagar a conta na sexta-feira às 10",
    "przypomnij mi o spotkaniu jutro o 15",
    "нагадай мені подзвонити мамі завтра о 9",
    "提醒我明天下午3点开会",
    "明日の朝9時に会議をリマインドして",
    "내일 오후 3시에 회의 알려줘",
};

void ReminderPhraseShort(benchmark::State& state) {
    const ReminderCalendar calendar("Europe/Berlin", "en_US");
    const char* phrase = kPhrases[state.range(0)];
    parseReminderPhrase(phrase, kNow, calendar);  // the grammar is built once per process
    state.SetLabel(phrase);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseReminderPhrase(phrase, kNow, calendar));
}
BENCHMARK(ReminderPhraseShort)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

void ReminderPhrasePaste(benchmark::State& state) {
    const ReminderCalendar calendar("Europe/Berlin", "en_US");
    std::string pasted;
    for (int i = 0; pasted.size() < 4000; ++i)
        pasted += kPhrases[i % 8] + std::string(" ");
    pasted.resize(4000);
    parseReminderPhrase("buy milk", kNow, calendar);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseReminderPhrase(pasted, kNow, calendar));
}
BENCHMARK(ReminderPhrasePaste)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
