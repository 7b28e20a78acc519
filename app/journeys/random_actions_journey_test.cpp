// A few minutes of what a user may do at any moment, in a random order: the program must live
// through all of it and end in order. The seed is printed so that a failing run can be replayed:
// KORVANE_JOURNEY_SEED=<seed>; KORVANE_JOURNEY_SECONDS sets the length (150 s by default, to keep
// the suite inside CTest's per-test limit).

#include <cstdlib>
#include <random>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_actions.h"
#include "app/journeys/testing/process_resources.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

TEST_F(UserJourney, SeededRandomActionsLeaveTheProgramAlive) {
    const unsigned long seed = environmentNumber("KORVANE_JOURNEY_SEED", std::random_device{}());
    const auto duration = std::chrono::seconds(environmentNumber("KORVANE_JOURNEY_SECONDS", 150));
    note("seed " + std::to_string(seed) + " (replay with KORVANE_JOURNEY_SEED=" +
         std::to_string(seed) + "), " + std::to_string(duration.count()) + " s");
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto& actions = randomJourneyActions();
    const auto end = Clock::now() + duration;
    const ProcessResources started = readProcessResources(program().pid());
    note("at the start: " + started.describe());
    std::size_t noted = started.residentMiB();
    for (int step = 1; Clock::now() < end; ++step) {
        const auto& action =
            actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(random)];
        note("#" + std::to_string(step) + " " + action.name);
        ASSERT_TRUE(action.run(*this, random))
            << "seed " << seed << ", step " << step << ": " << action.name;
        // A step after which the program holds much more than before is named in the log.
        const std::size_t now = readProcessResources(program().pid()).residentMiB();
        if (now >= noted + 10) {
            note("  the program now holds " + std::to_string(now) + " MB (" +
                 std::to_string(now - noted) + " MB more)");
            noted = now;
        }
    }
    const ProcessResources ended = readProcessResources(program().pid());
    note("at the end: " + ended.describe());
    RecordProperty("start_mib", std::to_string(started.residentMiB()));
    RecordProperty("end_mib", std::to_string(ended.residentMiB()));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
