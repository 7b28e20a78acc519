// The island's notice queue under a burst of level notices (a volume key held down): 10,000
// volume notices posted in a row while a battery notice shows and three messages wait. The first
// pre-empts the battery notice (which goes back to the head of the queue); every later one
// replaces the notice on show in place. Reported per post: time, heap allocations and model
// changes; over the burst: the longest queue and the most timers armed at once; after the burst
// has run out: the timers left behind.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/testing/allocation_counter.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_notice_stage.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

constexpr int kPosts = 10'000;

// A stage that only keeps what the queue reads and counts the model changes.
class CountingStage final : public IslandNoticeStage {
public:
    bool started() const override { return true; }
    IslandPresentation presentation() const override { return shown; }
    const std::optional<IslandNotice>& notice() const override { return onShow; }
    void setNotice(const IslandNotice& notice, bool) override {
        onShow = notice;
        ++modelChanges;
    }
    void showInlineNotice(const IslandNotice&) override {}
    bool meetingPromptActive() const override { return false; }
    std::optional<IslandDisplay> activeDisplay() const override { return display; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return display; }
    bool isFullScreen(const IslandDisplay&) const override { return false; }
    void showNoticePresentation(const IslandDisplay&) override {
        apply(IslandPresentation::notice);
    }
    void fold() override { apply(IslandPresentation::compact); }
    void evaluateCompactHoverAfter(double) override {}
    void hideFromCapture() override {}
    Point pointerLocation() const override { return {700, 960}; }
    Subscription watchEscapeKey(std::function<bool()>) override { return {}; }

    void apply(IslandPresentation presentation) {
        shown = presentation;
        queue->presentationApplied(presentation);
    }

    IslandNoticeQueue* queue = nullptr;
    IslandPresentation shown = IslandPresentation::compact;
    std::optional<IslandNotice> onShow;
    std::optional<IslandDisplay> display =
        IslandDisplay{Rect{0, 0, 1512, 982}, std::nullopt, 24, 0, std::nullopt};
    long modelChanges = 0;
};

IslandNotice volume(double value) {
    return {Uuid::random(),
            IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), value, false}};
}

void BM_LevelPostsReplaceInPlace(benchmark::State& state) {
    testing::SettingsHarness settingsHarness;
    const auto& settings = settingsHarness.load();
    double nanoseconds = 0;
    long allocations = 0, modelChanges = 0, beyondOneChange = 0;
    std::size_t longestQueue = 0, mostTimers = 0, timersLeft = 0;
    bool allReplaced = true;

    for (auto _ : state) {
        state.PauseTiming();
        ManualScheduler scheduler;
        CountingStage stage;
        IslandNoticeQueue queue(stage, settings, scheduler, {});
        stage.queue = &queue;
        queue.post({Uuid::random(), IslandPowerEvent{IslandPowerEvent::Unplugged{40, {}}}});
        for (const char* text : {"Copied", "Saved", "Sent"})
            queue.post({Uuid::random(), IslandNotice::Message{text}});
        std::vector<IslandNotice> burst;
        burst.reserve(kPosts);
        for (int i = 0; i < kPosts; ++i)
            burst.push_back(volume((i % 16) / 16.0));
        state.ResumeTiming();

        const long heapBefore = bench::heapAllocations();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPosts; ++i) {
            const long changesBefore = stage.modelChanges;
            const auto posting = queue.post(burst[i]);
            if (i > 0 && posting != IslandNoticePosting::replaced)
                allReplaced = false;
            if (stage.modelChanges - changesBefore > 1)
                ++beyondOneChange;
            longestQueue = std::max(longestQueue, queue.pendingNotices().size());
            mostTimers = std::max(mostTimers, scheduler.pendingTimerCount());
        }
        nanoseconds +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count();
        allocations += bench::heapAllocations() - heapBefore;

        state.PauseTiming();
        modelChanges += stage.modelChanges;
        // Let the burst and the waiting notices run out.
        scheduler.advanceBy(seconds(60));
        timersLeft = std::max(timersLeft, scheduler.pendingTimerCount());
        state.ResumeTiming();
    }
    const double posts = static_cast<double>(state.iterations()) * kPosts;
    state.counters["ns_per_post"] = nanoseconds / posts;
    state.counters["allocations_per_post"] = allocations / posts;
    state.counters["model_changes_per_post"] = modelChanges / posts;
    state.counters["posts_with_more_than_one_change"] = static_cast<double>(beyondOneChange);
    state.counters["longest_queue"] = static_cast<double>(longestQueue);
    state.counters["most_timers_armed"] = static_cast<double>(mostTimers);
    state.counters["timers_left_after"] = static_cast<double>(timersLeft);
    state.counters["all_later_posts_replaced"] = allReplaced ? 1 : 0;
}
BENCHMARK(BM_LevelPostsReplaceInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
