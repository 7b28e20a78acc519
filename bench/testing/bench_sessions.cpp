#include "bench/testing/bench_sessions.h"

#include <fmt/format.h>

#include <chrono>

namespace korvane::bench {

using namespace std::chrono_literals;

const WallTime kSessionsStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};

std::string meetingSentence(std::size_t n) {
    return fmt::format(
        "So for item {} we agreed the rollout waits until the numbers from last week are in.", n);
}

AssistantSessionRecord meetingSession(std::size_t index, std::size_t lines, std::size_t answers) {
    AssistantSessionRecord record{.id = Uuid::random(),
                                  .startedAt = kSessionsStart + index * 1h,
                                  .endedAt = kSessionsStart + index * 1h + 50min,
                                  .scenario = AssistantScenario::meeting,
                                  .mode = AssistantMode::meetingNotes};
    for (std::size_t i = 0; i < lines; ++i)
        record.lines.push_back(
            {i % 2 ? AssistantSessionLine::Kind::you : AssistantSessionLine::Kind::them,
             meetingSentence(i), record.startedAt + i * 5s, std::nullopt});
    for (std::size_t i = 0; i < answers; ++i)
        record.answers.push_back(
            {.text = "- " + meetingSentence(i) + "\n- " + meetingSentence(i + 1),
             .model = "claude-sonnet",
             .date = record.startedAt + i * 2min,
             .question = "What did we decide?",
             .answerID = Uuid::random()});
    record.labels = std::vector<std::string>{"Weekly"};
    return record;
}

}  // namespace korvane::bench
