// Costs of core's building blocks on the main queue's hot paths: publishing an observable value
// to its subscribers, and starting and cancelling timers.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/observable.h"

namespace korvane {
namespace {

// One set() that changes the value and reaches every subscriber.
void BM_ObservableSetPublish(benchmark::State& state) {
    Observable<int> value(0);
    std::vector<Subscription> subscriptions;
    long long seen = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(value.subscribe([&](const int& v) { seen += v; }));
    }
    int next = 0;
    for (auto _ : state)
        value.set(++next);
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ObservableSetPublish)->Arg(1)->Arg(10);

// A set() with the same value: compared and dropped without reaching subscribers.
void BM_ObservableSetUnchanged(benchmark::State& state) {
    Observable<int> value(7);
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 10; ++i)
        subscriptions.push_back(value.subscribe([](const int&) {}));
    for (auto _ : state)
        value.set(7);
}
BENCHMARK(BM_ObservableSetUnchanged);

// Timer churn: with `range(0)` timers already waiting, start one more and cancel it, as debounce
// timers do on every keystroke.
void BM_ManualSchedulerTimerChurn(benchmark::State& state) {
    ManualScheduler scheduler;
    std::vector<Subscription> waiting;
    for (int i = 0; i < state.range(0); ++i) {
        waiting.push_back(scheduler.after(seconds(60.0 + i), [] {}));
    }
    for (auto _ : state) {
        auto timer = scheduler.after(seconds(0.5), [] {});
        timer.reset();
    }
}
BENCHMARK(BM_ManualSchedulerTimerChurn)->Arg(0)->Arg(100)->Arg(1000);

// Firing: 100 timers due within one advance, each running once.
void BM_ManualSchedulerFireDueTimers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ManualScheduler scheduler;
        std::vector<Subscription> timers;
        int fired = 0;
        for (int i = 0; i < 100; ++i)
            timers.push_back(scheduler.after(seconds(0.01 * i), [&] { ++fired; }));
        state.ResumeTiming();
        scheduler.advanceBy(seconds(1));
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ManualSchedulerFireDueTimers);

}  // namespace
}  // namespace korvane
