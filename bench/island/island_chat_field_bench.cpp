// The island chat's text field height: a question of 40 words measured with the field's real
// font, asked cold (a new text each time) and asked again unchanged, as layout does on every
// pass. Counters: the text layouts and the font-width queries per ask (goal for the repeated
// ask: 0, so asking twice makes one measurement).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "assistant/island_chat/island_chat_field_height.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

QGuiApplication& chatFieldApplication() {
    static int argc = 1;
    static char name[] = "island_chat_field_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// The field's font, counting the width queries.
class CountingMeasurer final : public TextMeasurer {
public:
    CountingMeasurer() : font_(FontTextMeasurer::systemFont(14, 400)) {}
    double width(std::string_view text) const override {
        ++queries;
        return font_.width(text);
    }
    mutable long queries = 0;

private:
    FontTextMeasurer font_;
};

std::string question() {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += i % 7 == 6 ? "meeting\n" : "question ";
    return text;
}

void askedCold(benchmark::State& state) {
    chatFieldApplication();
    CountingMeasurer measurer;
    IslandChatFieldHeight field(measurer, 19);
    const std::string base = question();
    long asks = 0;
    for (auto _ : state) {
        // A new width each time, as while the island resizes.
        benchmark::DoNotOptimize(field.height(base, 300 + static_cast<double>(asks % 2)));
        ++asks;
    }
    state.counters["layouts_per_ask"] =
        static_cast<double>(field.measurementsForTest()) / static_cast<double>(asks);
    state.counters["width_queries_per_ask"] =
        static_cast<double>(measurer.queries) / static_cast<double>(asks);
}

void askedAgain(benchmark::State& state) {
    chatFieldApplication();
    CountingMeasurer measurer;
    IslandChatFieldHeight field(measurer, 19);
    const std::string text = question();
    field.height(text, 300);
    const long queriesBefore = measurer.queries;
    long asks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.height(text, 300));
        ++asks;
    }
    state.counters["layouts_per_ask"] =
        static_cast<double>(field.measurementsForTest() - 1) / static_cast<double>(asks);
    state.counters["width_queries_per_ask"] =
        static_cast<double>(measurer.queries - queriesBefore) / static_cast<double>(asks);
}

BENCHMARK(askedCold);
BENCHMARK(askedAgain);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
