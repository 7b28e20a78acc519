// The engine kinds' texts: each case reads back from its own text, the text earlier versions gave
// the system's recogniser still reads as that engine, and any other text gives none.

#include "dictation/model_engine.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ModelEngineTest, TextsReadBackAsTheirEngine) {
    for (const ModelEngine engine : allModelEngines)
        EXPECT_EQ(modelEngineFromRawValue(rawValue(engine)), engine) << rawValue(engine);

    const struct {
        const char* text;
        std::optional<ModelEngine> engine;
    } cases[] = {
        {"pocketSphinx", ModelEngine::pocketSphinx},
        {"appleSpeech", ModelEngine::pocketSphinx},
        {"parakeetUltra", ModelEngine::parakeetUltra},
        {"parakeet", std::nullopt},
        {"PocketSphinx", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modelEngineFromRawValue(c.text), c.engine) << c.text;
    EXPECT_EQ(rawValue(ModelEngine::pocketSphinx), "pocketSphinx");
}

}  // namespace
}  // namespace korvane
