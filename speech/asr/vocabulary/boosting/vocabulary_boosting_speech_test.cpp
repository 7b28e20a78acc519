// The boosting session end to end: espeak-ng speech of two voices taking turns, CTC model folders
// the test writes as real programs, the model runtime running them, and a transcript in which
// the recogniser misheard the term each time voice A said it.

#include <gtest/gtest.h>

#include "speech/asr/vocabulary/boosting/vocabulary_boosting_session.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_speech_models.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

TEST(VocabularyBoostingSpeechTest, TheTermVoiceASaidReplacesWhatWasMisheard) {
    testing::SimSpeechEnvironment environment;
    testing::MilRuntimeScope runtime;
    const auto folder = *CtcModels::defaultCacheDirectory(CtcModelVariant::ctc110m);
    testing::writeTinyCtcSpeechFolder(
        folder, testing::tinyCtcTokenizerJson({{"kubernetes", testing::kTinyCtcSpeechVoiceAToken},
                                               {"cuber", 2},
                                               {"netties", 3},
                                               {"hello", testing::kTinyCtcSpeechVoiceBToken}}));
    auto models = CtcModels::loadDirect(folder, CtcModelVariant::ctc110m);
    ASSERT_TRUE(models) << models.error().message;
    CustomVocabularyContext vocabulary;
    vocabulary.terms = {CustomVocabularyTerm::make("Kubernetes")};
    vocabulary.minTermLength = 3;
    // As a streaming recogniser without a configuration of its own makes it.
    auto session = VocabularyBoostingSession::make(vocabulary, *models,
                                                   VocabularyBoostingSession::defaultRescorerConfig());
    ASSERT_TRUE(session) << session.error().message;
    EXPECT_EQ(session->spotter.blankId, testing::kTinyCtcSpeechVocabulary - 1);

    // Voice A's turns were heard as "cuber netties", voice B's as "hello".
    const auto& conversation = testing::twoVoiceConversation();
    std::vector<TokenTiming> tokens;
    std::string transcript;
    const auto say = [&](const std::string& word, double start, double end) {
        tokens.push_back({"\u2581" + word, static_cast<std::int64_t>(tokens.size()), start, end, 0.9f});
        transcript += (transcript.empty() ? "" : " ") + word;
    };
    int turnsOfA = 0;
    for (const auto& turn : conversation.turns) {
        if (turn.speaker == "A") {
            const double middle = (turn.start + turn.end) / 2;
            say("cuber", turn.start, middle);
            say("netties", middle, turn.end);
            ++turnsOfA;
        } else {
            say("hello", turn.start, turn.end);
        }
    }
    ASSERT_EQ(turnsOfA, 2);

    const auto output = session->applyRescoring(transcript, tokens, conversation.samples);
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->wasModified);
    EXPECT_EQ(output->text, "Kubernetes hello Kubernetes hello");
    ASSERT_EQ(output->replacements.size(), 2u);
    for (const auto& replacement : output->replacements) {
        EXPECT_EQ(replacement.originalWord, "cuber netties");
        EXPECT_EQ(replacement.replacementWord, "Kubernetes");
    }
    EXPECT_EQ(output->detectedTerms, std::vector<std::string>{"Kubernetes"});

    // Heard as what voice B says, the turns of B stay as they were.
    const std::vector<TokenTiming> onlyB(tokens.begin() + 2, tokens.begin() + 3);
    const auto kept = session->applyRescoring("hello", onlyB, conversation.samples);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->wasModified);
    EXPECT_EQ(kept->text, "hello");
}

}  // namespace
}  // namespace korvane::speech
