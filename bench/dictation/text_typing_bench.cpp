// Typing throughput through XTest: a 4,000-character dictation (prose with accents, an emoji and
// line breaks) typed into a Qt text window on a private X server. "posted" is the time to post
// every key; "arrived" runs until the window's field holds the whole text, so it includes the
// window's own handling of each key.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/text/unicode_text.h"
#include "dictation/injection/text_injector.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/input/synthetic_keyboard_xtest.h"
#include "platform/sim/input/own_text_focus_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/text_window_process.h"

namespace korvane {
namespace {

std::string dictation4000() {
    const std::string sentence =
        "Das Café öffnet um acht, and the meeting moves to Thursday \U0001F44D. ";
    std::string text;
    int sentences = 0;
    while (text.size() < 6000) {
        text += sentence;
        if (++sentences % 5 == 0)
            text += "\n";
    }
    return prefixOfCharacters(text, 4000);
}

void BM_TypeThroughXTest(benchmark::State& state) {
    if (const auto problem = platform::testing::guiApplicationOnPrivateDisplay(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const bool untilArrived = state.range(0) != 0;
    const std::string text = dictation4000();
    platform::SyntheticKeyboardXTest keyboard;
    platform::PasteboardQt pasteboard;
    platform::OwnTextFocusSim ownText;
    ManualScheduler mainQueue;
    dictation::TextInjector injector(keyboard, pasteboard, ownText, mainQueue);
    std::size_t characters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::testing::TextWindowProcess window;
        if (!window.ready()) {
            state.SkipWithError("the text window did not start");
            return;
        }
        state.ResumeTiming();
        const auto typed = injector.insert(text, {0, true, false});
        if (!typed.ok()) {
            state.SkipWithError(typed.error().message.c_str());
            return;
        }
        if (untilArrived &&
            !platform::testing::processEventsUntil([&] { return window.text() == text; }, 60'000)) {
            state.SkipWithError("the text did not arrive whole");
            return;
        }
        characters += 4000;
    }
    state.counters["chars/s"] =
        benchmark::Counter(static_cast<double>(characters), benchmark::Counter::kIsRate);
    state.SetLabel(untilArrived ? "until the window holds the text" : "posted");
}
BENCHMARK(BM_TypeThroughXTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace korvane
