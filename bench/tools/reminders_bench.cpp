// The reminders' costs on the paths a user waits on: building the phrase grammar on the first
// parse (goal: under 50 ms), parsing a short phrase in each of the eleven languages, which the
// new-reminder field does on every typed key (goal: under 0.5 ms), and a pasted text of 4,000
// characters (goal: under 20 ms); the agenda of 10,000 reminders, which the Reminders page builds
// on every change (goal: under 10 ms); and 1,000 .ics files read by the reminders folder's worker
// thread until their answer is on the main queue (goal: under 300 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/files/calendars/reminder_store_vdir.h"
#include "tools/reminders/phrases/reminder_grammar.h"
#include "tools/reminders/phrases/reminder_phrase_parser.h"
#include "tools/reminders/reminder_agenda.h"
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

void ReminderAgendaOf10000(benchmark::State& state) {
    const ReminderCalendar calendar("Europe/Berlin", "en_US");
    std::vector<ReminderItem> items;
    for (int i = 0; i < 10'000; ++i) {
        ReminderItem item{.id = "home/" + std::to_string(i) + ".ics",
                          .title = "Reminder " + std::to_string(i),
                          .listID = i % 2 ? "home" : "work"};
        // Overdue, today, this week, later, and a fifth without a date.
        if (i % 5 != 4)
            item.due = ReminderDue{kNow + std::chrono::hours((i % 400) - 40), i % 3 != 0};
        items.push_back(std::move(item));
    }
    for (auto _ : state) {
        ReminderAgenda agenda(items, ReminderScope::of(ReminderScope::Kind::all), kNow, calendar);
        benchmark::DoNotOptimize(agenda.itemCount());
    }
}
BENCHMARK(ReminderAgendaOf10000)->Unit(benchmark::kMillisecond);

void ReminderFolderLoad1000(benchmark::State& state) {
    testing::TempFolder folder;
    const platform::VdirReminderStoreOptions options{.root = folder.path() / "reminders",
                                                     .consentFile = folder.path() / "consent"};
    std::filesystem::create_directories(options.root / "home");
    std::ofstream(options.consentFile) << "granted\n";
    std::ofstream(options.root / "home" / "displayname") << "Home";
    for (int i = 0; i < 1000; ++i)
        std::ofstream(options.root / "home" / ("r" + std::to_string(i) + ".ics"))
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VTODO\r\n"
            << "UID:r" << i << "@bench\r\nSUMMARY:Reminder " << i << "\r\n"
            << "DUE;TZID=Europe/Berlin:202606" << (10 + i % 20) << "T170000\r\n"
            << "STATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    ManualScheduler mainQueue;
    std::size_t loaded = 0;
    for (auto _ : state) {
        // A store of its own each time, so that every file is read and parsed again.
        platform::VdirReminderStore store(mainQueue, options);
        store.fetchIncomplete([&](std::vector<platform::ReminderStoreItem> items) {
            loaded = items.size();
        });
        store.waitForWorkerForTest(std::chrono::seconds(30));
        mainQueue.runPending();
    }
    if (loaded != 1000)
        state.SkipWithError("the folder's reminders were not all loaded");
}
BENCHMARK(ReminderFolderLoad1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
