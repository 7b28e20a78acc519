// The island's meeting prompt per countdown tick: heap allocations of the prompt's model
// following a running countdown (the controller's tick, the manual queue's own bookkeeping and
// what publishing the state costs any subscriber measured apart and taken out), and how often it
// tells its views of new words and of a moved ring. Goal: 0 allocations per tick; new words once a
// second, a moved ring at every tick.

#include <QCoreApplication>
#include <cstdio>

#include "bench/testing/allocation_counter.h"
#include "bench/testing/counting_scheduler.h"
#include "island/views/meetings/prompt/island_meeting_prompt_model.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/system/system_events_sim.h"

namespace korvane {
namespace {

using bench::CountingScheduler;

struct PromptRig {
    CountingScheduler mainQueue;
    platform::ScreensSim screens;
    platform::DesktopAppearanceSim appearance;
    platform::SystemEventsSim systemEvents;
    DesktopMeetingCountdownController controller{
        {mainQueue, screens, appearance, systemEvents, {}}};
};

constexpr int kTicks = 4000;
// Longer than the standard library keeps in place: a copied title would allocate.
constexpr const char* kPromptTitle = "Weekly design review with the platform and the island teams";

struct PromptPerTick {
    double allocations = 0;
    double wordChanges = 0;
    double ringChanges = 0;
};

enum class Follower { none, emptySubscriber, prompt };

// Allocations per tick of the countdown alone, with a subscriber that does nothing (what the
// state's publishing costs any subscriber), or with the prompt following it.
PromptPerTick measurePromptTicks(Follower follower) {
    const bool withPrompt = follower == Follower::prompt;
    PromptRig rig;
    rig.controller.joinURL = "https://meet.example.com/weekly-design-review-with-everyone";
    std::unique_ptr<IslandMeetingPromptModel> prompt;
    long words = 0;
    long ring = 0;
    Subscription empty;
    if (follower == Follower::emptySubscriber)
        empty = rig.controller.state.subscribe([](const MeetingCountdownView::State&) {});
    if (withPrompt) {
        prompt = std::make_unique<IslandMeetingPromptModel>(rig.controller.state, &rig.controller,
                                                            nullptr);
        QObject::connect(prompt.get(), &IslandMeetingPromptModel::wordsChanged, [&] { ++words; });
        QObject::connect(prompt.get(), &IslandMeetingPromptModel::ringFractionChanged,
                         [&] { ++ring; });
    }
    rig.controller.startCountdown(MeetingCountdownController::Countdown::start(kPromptTitle), {},
                                  kTicks);
    rig.mainQueue.queue.advanceBy(seconds(2));
    words = 0;
    ring = 0;
    const long before = bench::heapAllocations();
    for (int tick = 0; tick < kTicks / 2; ++tick)
        rig.mainQueue.queue.advanceBy(seconds(DesktopMeetingCountdownController::kTickSeconds));
    const double ticks = kTicks / 2;
    return {static_cast<double>(bench::heapAllocations() - before) / ticks, words / ticks,
            ring / ticks};
}

}  // namespace
}  // namespace korvane

int main(int argc, char* argv[]) {
    using namespace korvane;
    QCoreApplication application(argc, argv);
    const PromptPerTick alone = measurePromptTicks(Follower::none);
    const PromptPerTick subscribed = measurePromptTicks(Follower::emptySubscriber);
    const PromptPerTick followed = measurePromptTicks(Follower::prompt);
    std::printf("%-58s %.3f\n", "heap allocations per tick, countdown alone:", alone.allocations);
    std::printf("%-58s %.3f\n", "with a subscriber that does nothing:", subscribed.allocations);
    std::printf("%-58s %.3f\n", "with the prompt following:", followed.allocations);
    std::printf("%-58s %.3f\n",
                "the prompt's own, per tick:", followed.allocations - subscribed.allocations);
    std::printf("%-58s %.3f\n", "new words per tick:", followed.wordChanges);
    std::printf("%-58s %.3f\n", "ring moves per tick:", followed.ringChanges);
    return 0;
}
