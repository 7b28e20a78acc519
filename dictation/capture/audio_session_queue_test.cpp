#include "dictation/capture/audio_session_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

TEST(AudioSessionQueueTest, OperationsRunStrictlyInOrderEvenWhenEachPausesHalfway) {
    ManualScheduler queue;
    AudioSessionQueue sessions(queue);
    std::vector<std::string> trace;
    std::vector<AudioSessionQueue::Done> pending;
    std::vector<AudioSessionQueue::Done> dones;
    for (const std::string name : {"stop", "start", "stop again"}) {
        sessions.enqueue(
            [&, name](AudioSessionQueue::Done done) {
                trace.push_back(name + " begins");
                dones.push_back(done);
                pending.push_back([&, name, done] {
                    trace.push_back(name + " ends");
                    done();
                });
            },
            [&, name] { trace.push_back(name + " finished"); });
    }
    queue.runPending();
    EXPECT_EQ(trace, (std::vector<std::string>{"stop begins"}));
    EXPECT_TRUE(sessions.busy());

    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(pending.size(), i + 1);
        pending[i]();
        dones[i]();  // a second "done" finishes nothing more
        queue.runPending();
    }
    EXPECT_EQ(trace,
              (std::vector<std::string>{"stop begins", "stop ends", "stop finished", "start begins",
                                        "start ends", "start finished", "stop again begins",
                                        "stop again ends", "stop again finished"}))
        << "each operation begins only after the one before it finished";
    EXPECT_FALSE(sessions.busy());
}

TEST(AudioSessionQueueTest, AnOperationHandedInWhileIdleStartsAtOnce) {
    ManualScheduler queue;
    AudioSessionQueue sessions(queue);
    int ran = 0;
    sessions.enqueue([&](AudioSessionQueue::Done done) {
        ++ran;
        done();
    });
    queue.runPending();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(sessions.busy());
    sessions.enqueue([&](AudioSessionQueue::Done done) {
        ++ran;
        done();
    });
    queue.runPending();
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace korvane
