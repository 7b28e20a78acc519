#include "dictation/llama_polish_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manual_scheduler.h"

namespace korvane {
namespace {

TEST(LlamaPolishEngineTest, UnloadRunsAfterQueuedWorkAndReleasesTheModel) {
    ManualExecutor queue;
    LlamaPolishEngine engine(queue);
    std::vector<std::string> trace;
    queue.post([&] {
        engine.setLoadedModelForTest("gemma");
        trace.push_back("polish");
    });

    engine.unload(
        [&] { trace.push_back(engine.loadedModelKey() ? "released with model" : "released"); });
    EXPECT_TRUE(trace.empty()) << "unload waits for the engine's executor";

    queue.runAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"polish", "released"}));
    EXPECT_FALSE(engine.loadedModelKey());
}

TEST(LlamaPolishEngineTest, UnloadWithoutAModelStillAnswers) {
    ManualExecutor queue;
    LlamaPolishEngine engine(queue);
    bool released = false;
    engine.unload([&] { released = true; });
    queue.runAll();
    EXPECT_TRUE(released);
    EXPECT_FALSE(engine.loadedModelKey());
}

}  // namespace
}  // namespace korvane
