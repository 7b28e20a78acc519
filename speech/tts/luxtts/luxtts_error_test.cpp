#include "speech/tts/luxtts/luxtts_error.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(LuxTtsErrorTest, EveryCaseReadsItsSentenceWithThePayloadInPlace) {
    const struct {
        LuxTtsError error;
        const char* description;
    } cases[] = {
        {LuxTtsError::downloadFailed("offline"), "LuxTTS model download failed: offline"},
        {LuxTtsError::modelFileNotFound("TextEncoder.mlmodelc"),
         "LuxTTS model file not found: TextEncoder.mlmodelc"},
        {LuxTtsError::corruptedModel("vocoder/Vocoder555.mlmodelc", "bad spec"),
         "LuxTTS model vocoder/Vocoder555.mlmodelc failed to load: bad spec"},
        {LuxTtsError::tokenizerFailed("lexicon is not UTF-8"),
         "LuxTTS tokenizer failure: lexicon is not UTF-8"},
        {LuxTtsError::invalidPromptAudio("silent"), "LuxTTS prompt audio invalid: silent"},
        {LuxTtsError::inputTooLong("300 tokens"),
         "LuxTTS input exceeds the fixed shape bucket: 300 tokens"},
        {LuxTtsError::degenerateDuration(0, 5),
         "LuxTTS duration estimate is degenerate: features length 0 < token count 5 yields < 1 "
         "frame per token, which would collapse every frame onto the pad slot (prompt too short "
         "or too many tokens)"},
        {LuxTtsError::inferenceFailed("decoder", "no output"),
         "LuxTTS inference failed at decoder: no output"},
        {LuxTtsError::notInitialized(), "LuxTTS is not initialized. Call initialize() first."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.description(), c.description);
        const Error general = c.error.toError();
        EXPECT_EQ(general.message, c.description);
        EXPECT_TRUE(LuxTtsError::matches(general, c.error.kind)) << general.code;
    }
    EXPECT_FALSE(LuxTtsError::matches(LuxTtsError::notInitialized().toError(),
                                      LuxTtsError::Kind::tokenizerFailed));
}

}  // namespace
}  // namespace korvane::speech
