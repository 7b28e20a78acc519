// The markers of SenseVoice's decoded text: split off as tags, the language picked among them,
// and the rest trimmed of horizontal white space only.

#include "speech/asr/sense_voice/sense_voice_transcription.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(SenseVoiceTranscriptionTest, SplitsMarkersFromTheText) {
    using Tags = std::vector<std::string>;
    struct Case {
        std::string decoded;
        SenseVoiceTranscription expected;
    };
    const Case cases[] = {
        {"<|en|><|A|><|B|> hello world ", {"hello world", "en", Tags{"en", "A", "B"}}},
        {"<|A|><|ko|>hi", {"hi", "ko", Tags{"A", "ko"}}},
        {"<|A|>hi", {"hi", "A", Tags{"A"}}},
        {"hi", {"hi", std::nullopt, Tags{}}},
        {"<|a|b|>x", {"<|a|b|>x", std::nullopt, Tags{}}},
        {"<|a<|zh|>", {"<|a", "zh", Tags{"zh"}}},
        {"<||>mid<|nospeech|>dle", {"middle", "nospeech", Tags{"", "nospeech"}}},
        {"<|en|>line\n", {"line\n", "en", Tags{"en"}}},
        {"<|en", {"<|en", std::nullopt, Tags{}}},
        {"\t<|yue|>\u3000", {"", "yue", Tags{"yue"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoded);
        EXPECT_EQ(SenseVoiceTranscription::fromDecodedText(c.decoded), c.expected);
    }
}

}  // namespace
}  // namespace korvane::speech
