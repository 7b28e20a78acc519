// The island's Quick Controls on every redraw: the six tiles' states from the settings (under
// 0.2 ms together), and a chooser of 100 languages built with its pins (under 2 ms).

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictation/quick_control_page.h"
#include "settings/dictation/translation_language.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

struct QuickControlsWorld {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    std::map<std::string, ModelDownloadState> speech{
        {"parakeet-ultra-0.6b-int8", ModelDownloadState::downloaded()}};
    PolishModelStates polish;
    std::function<bool(std::string_view)> ready = [](std::string_view) { return true; };

    QuickControlsWorld() {
        settings.selectedModelID.set("parakeet-ultra-0.6b-int8");
        settings.dictationLanguage.set("pt-BR");
    }
};

void BM_SixTileStates(benchmark::State& state) {
    QuickControlsWorld world;
    for (auto _ : state) {
        const QuickControlContext context =
            makeQuickControlContext(world.settings, {world.speech, world.polish, world.ready});
        for (QuickControl control : kAllQuickControls) {
            QuickControlState tile = context.state(control);
            benchmark::DoNotOptimize(tile);
            benchmark::DoNotOptimize(quickControlShortcut(world.settings, control));
        }
    }
}
BENCHMARK(BM_SixTileStates)->Unit(benchmark::kMicrosecond);

void BM_HundredLanguageChooser(benchmark::State& state) {
    QuickControlsWorld world;
    // 100 codes: the supported languages, then made-up regional ones, a third of them pinned.
    std::vector<std::string> codes;
    for (const TranslationLanguage& language : TranslationLanguage::all())
        codes.push_back(language.code);
    for (int i = 0; codes.size() < 100; ++i)
        codes.push_back(codes[static_cast<std::size_t>(i)] + "-X" + std::to_string(i));
    std::vector<std::string> pinned;
    for (std::size_t i = 0; i < codes.size(); i += 3)
        pinned.push_back(codes[i]);
    for (auto _ : state) {
        auto rows = QuickChoice::languageChoices(codes, "de", true, pinned, pinned);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_HundredLanguageChooser)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
