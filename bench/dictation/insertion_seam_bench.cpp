// The insertion seam on a 4,000-character dictation: the rules that join it to the text at the
// caret, and the caret windows cut from an own text view of that size.

#include <benchmark/benchmark.h>

#include <string>

#include "dictation/seam/caret_reader.h"
#include "dictation/seam/insertion_seam.h"

namespace korvane {
namespace {

// 4,000 characters of ordinary prose with some accents and an emoji.
std::string dictation() {
    const std::string sentence =
        "The quarterly review went well, and the café team shipped the new menu \U0001F389 on "
        "time. ";
    std::string text;
    while (text.size() < 4000)
        text += sentence;
    text.resize(4000);
    text += "Thanks!";
    return text;
}

void BM_SeamDecide(benchmark::State& state) {
    const auto text = dictation();
    const CaretContext contexts[] = {
        {"Dear team, as discussed e.g.", " and more to follow", "en"},
        {"Notes:\n- ", "", "fr"},
        {"It was cheap (approx.", ") overall.", std::nullopt},
    };
    const auto& context = contexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(InsertionSeam::decide(text, context));
    state.counters["characters"] = 4000;
}
BENCHMARK(BM_SeamDecide)->ArgName("context")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_OwnTextViewWindows(benchmark::State& state) {
    const auto text = dictation();
    for (auto _ : state)
        benchmark::DoNotOptimize(CaretReader::caretContext(text, 2000, 10));
}
BENCHMARK(BM_OwnTextViewWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
