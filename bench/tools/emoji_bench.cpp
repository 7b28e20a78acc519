// The emoji picker's costs over the program's own catalogue (made by scripts/emoji-resources):
// the catalogue's load in one and in four languages, and the search for each query the picker
// meets ("a", "hea", "red heart", a two-character Japanese word, a pasted emoji) in one and four
// languages, which runs inside the keyboard grab on every typed key (goal: under 2 ms at the 99th
// percentile), and a typed key handled end to end by the picker.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"

namespace korvane {
namespace {

const std::vector<std::string>& languagesOf(long count) {
    static const std::vector<std::string> one{"en"};
    static const std::vector<std::string> four{"en", "de", "ja", "fr"};
    return count == 1 ? one : four;
}

std::shared_ptr<const EmojiCatalog> catalogueIn(long languages) {
    auto loaded =
        EmojiCatalog::load(emojiFolderReader(KORVANE_EMOJI_FOLDER), languagesOf(languages),
                           [](const std::string&) { return true; });
    return loaded ? std::make_shared<const EmojiCatalog>(std::move(*loaded)) : nullptr;
}

void EmojiCatalogLoad(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogueIn(state.range(0)));
}
BENCHMARK(EmojiCatalogLoad)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

const char* const kQueries[] = {"a", "hea", "red heart", "\u65e5\u672c", "\u2764\uFE0F"};

void EmojiSearchResults(benchmark::State& state) {
    static const auto one = catalogueIn(1);
    static const auto four = catalogueIn(4);
    const auto& catalogue = state.range(0) == 1 ? one : four;
    if (!catalogue) {
        state.SkipWithError("the emoji catalogue cannot be read");
        return;
    }
    const char* query = kQueries[state.range(1)];
    state.SetLabel(query);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            EmojiSearch::results(query, catalogue->emoji, catalogue->entries, {}));
}
BENCHMARK(EmojiSearchResults)
    ->ArgsProduct({{1, 4}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics(
        "p99",
        [](const std::vector<double>& v) {
            std::vector<double> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            return sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
        })
    ->Repetitions(50)
    ->ReportAggregatesOnly(true);

// A letter typed into the picker in four languages, then taken back: the search, the sections and
// the grid each time.
void EmojiHandleKey(benchmark::State& state) {
    static const auto catalogue = catalogueIn(4);
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsEmojiStore store(defaults.standard());
    PickingEmojiService picker(EmojiEnvironment{
        .keyboard = &keyboard,
        .store = &store,
        .keyboardIsTaken = [] { return false; },
        .canPostKeys = [] { return true; },
        .type = [](const std::string&, std::function<void()>) {},
        .writeClipboard = [](const std::string&) {},
        .frontApp = [] { return std::optional<CalculatorTarget>(); },
        .loadCatalog =
            [](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                loaded(catalogue);
            },
        .now = [] { return WallTime(std::chrono::seconds(1'800'000'000)); },
    });
    picker.setColumns(22);
    picker.prepare();
    picker.startTyping();
    const platform::CalculatorKeyPress letter{.characters = "h",
                                              .charactersIgnoringModifiers = "h"};
    const platform::CalculatorKeyPress back{.keyCode = 51};
    for (auto _ : state) {
        keyboard.press(letter);
        keyboard.press(back);
    }
}
BENCHMARK(EmojiHandleKey)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
