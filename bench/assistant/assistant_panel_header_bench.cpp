// The assistant panel header's fit, measured in Noto Sans:
//  - cold: a fit for texts never seen (the widths of `words` and `glyphs` computed, each text
//    measured once);
//  - cached: the same fit again (goal: no measurement at all);
//  - per header build: the texts gathered from the settings for the mode and the fit read from
//    the cache, as each redraw of the header does.
// The counters give the text measurements per fit and the widths computed per fit.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "assistant/views/panel/header/assistant_header_fit.h"
#include "assistant/views/panel/header/assistant_panel_header_texts.h"
#include "core/text/text_measurer.h"
#include "settings/testing/settings_fixture.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

// Counts the measurements it passes on to the font.
class CountingMeasurer final : public TextMeasurer {
public:
    explicit CountingMeasurer(FontTextMeasurer font) : font_(std::move(font)) {}
    double width(std::string_view text) const override {
        ++calls;
        return font_.width(text);
    }
    mutable std::int64_t calls = 0;

private:
    FontTextMeasurer font_;
};

AssistantHeaderTexts texts(std::int64_t engine) {
    return {"Auto",   "Mic Off",
            "Mic On", "Claude Sonnet 4.5 on the team server " + std::to_string(engine),
            "200k",   "EN"};
}

// A narrow panel: `words` does not fit, so both widths are computed.
constexpr double kNarrowPanel = 560;

void coldFit(benchmark::State& state) {
    CountingMeasurer chip(FontTextMeasurer::systemFont(kAssistantHeaderChipTextSize, 600));
    CountingMeasurer context(FontTextMeasurer::systemFont(kAssistantHeaderContextTextSize, 600));
    std::int64_t fits = 0;
    std::size_t widths = 0;
    for (auto _ : state) {
        // New widths every time: nothing is known yet.
        AssistantHeaderWidths cache(chip, context);
        benchmark::DoNotOptimize(cache.fit(texts(fits), kNarrowPanel));
        widths += cache.size();
        ++fits;
    }
    state.counters["measurements_per_fit"] =
        static_cast<double>(chip.calls + context.calls) / static_cast<double>(fits);
    state.counters["widths_per_fit"] = static_cast<double>(widths) / static_cast<double>(fits);
}
BENCHMARK(coldFit)->Unit(benchmark::kMicrosecond);

void cachedFit(benchmark::State& state) {
    CountingMeasurer chip(FontTextMeasurer::systemFont(kAssistantHeaderChipTextSize, 600));
    CountingMeasurer context(FontTextMeasurer::systemFont(kAssistantHeaderContextTextSize, 600));
    AssistantHeaderWidths cache(chip, context);
    const AssistantHeaderTexts header = texts(0);
    cache.fit(header, kNarrowPanel);
    const std::int64_t before = chip.calls + context.calls;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.fit(header, kNarrowPanel));
    state.counters["measurements_per_fit"] =
        static_cast<double>(chip.calls + context.calls - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(cachedFit)->Unit(benchmark::kNanosecond);

void headerBuild(benchmark::State& state) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.assistantLanguage.set("en-US");
    CountingMeasurer chip(FontTextMeasurer::systemFont(kAssistantHeaderChipTextSize, 600));
    CountingMeasurer context(FontTextMeasurer::systemFont(kAssistantHeaderContextTextSize, 600));
    AssistantHeaderWidths cache(chip, context);
    cache.fit(assistantHeaderTexts(settings, AssistantMode::liveAnswers), kNarrowPanel);
    const std::int64_t before = chip.calls + context.calls;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cache.fit(assistantHeaderTexts(settings, AssistantMode::liveAnswers), kNarrowPanel));
    state.counters["measurements_per_fit"] =
        static_cast<double>(chip.calls + context.calls - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(headerBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
