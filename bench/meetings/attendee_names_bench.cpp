// Merging 100 attendee names into a list of 100 (half of the new ones already there in another
// case or with other accents): the time per merge and how many names are folded for it, which is
// one fold per name (200), not one per comparison.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/meetings/attendee_list.h"

namespace korvane {
namespace {

long attendeeBenchFolds = 0;
std::string countedAttendeeBenchKey(std::string_view name) {
    ++attendeeBenchFolds;
    return attendeeNameKey(name);
}

void BM_MergeAttendeeNames(benchmark::State& state) {
    std::vector<std::string> existing;
    std::vector<std::string> newNames;
    for (int i = 0; i < 100; ++i) {
        existing.push_back("Jos\u00E9 Mar\u00EDa " + std::to_string(i));
        // Even: the same person written in capitals without accents; odd: somebody new.
        newNames.push_back(i % 2 == 0 ? "  JOSE MARIA " + std::to_string(i)
                                      : "Zo\u00EB " + std::to_string(i));
    }
    std::size_t merged = 0;
    attendeeBenchFolds = 0;
    for (auto _ : state) {
        const auto result = mergeAttendeeNames(newNames, existing, countedAttendeeBenchKey);
        merged = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["folds/merge"] = benchmark::Counter(static_cast<double>(attendeeBenchFolds),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["names after"] = static_cast<double>(merged);
}
BENCHMARK(BM_MergeAttendeeNames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
