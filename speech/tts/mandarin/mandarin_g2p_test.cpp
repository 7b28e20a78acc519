#include "speech/tts/mandarin/mandarin_g2p.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/mandarin/mandarin_g2pw_model.h"
#include "speech/tts/mandarin/testing/mandarin_payloads.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

using ::testing::HasSubstr;
using namespace korvane::speech::testing;

std::shared_ptr<const MandarinPinyinDict> tinyDict() {
    auto singles = MandarinPinyinDict::parseSingles(
        singleRecord(0x6211, {"w\u01D2"}) + singleRecord(0x4EEC, {"men"}) +
        singleRecord(0x5F88, {"h\u011Bn"}) + singleRecord(0x597D, {"h\u01CEo"}) +
        singleRecord(0x54EA, {"n\u01CE"}) + singleRecord(0x513F, {"\u00E9r"}) +
        singleRecord(0x884C, {"x\u00EDng", "h\u00E1ng"}) + singleRecord(0x5677, {"hm"}) +
        singleRecord(0x4E2D, {"zh\u014Dng"}) + singleRecord(0x56FD, {"gu\u00F3"}) +
        singleRecord(0x4EBA, {"r\u00E9n"}));
    auto phrases =
        MandarinPinyinDict::parsePhrases(phraseRecord("\u4F60\u597D", {"n\u01D0", "h\u01CEo"}) +
                                         phraseRecord("\u4E2D\u56FD", {"zh\u014Dng", "gu\u00F3"}));
    return std::make_shared<const MandarinPinyinDict>(std::move(*phrases), std::move(*singles));
}

MandarinG2P tinyG2P() {
    MandarinG2P g2p;
    g2p.dict = tinyDict();
    g2p.customLexicon = *MandarinCustomLexicon::parse(
        "\u91CD\u5E86 chong2 qing4\n\u54C8\u54C8 @\u310F\u311A1 @\u310F\u311A5");
    return g2p;
}

TEST(MandarinG2PTest, WritesChineseTextInKokoroSymbols) {
    const MandarinG2P g2p = tinyG2P();
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\u4F60\u597D", "\u310B\u31272\u310F\u31203"},
             {"\u6211\u4EEC", "\u62113\u3107\u31235"},
             {"\u6211\u5F88\u597D", "\u62112\u310F\u31232\u310F\u31203"},
             {"\u4F60\u597D\uFF0C\u6211\u4EEC\u3002",
              "\u310B\u31272\u310F\u31203,\u62113\u3107\u31235."},
             {"ABC\u4F60\u597D", "ABC\u310B\u31272\u310F\u31203"},
             {"\u6211 \u4EEC", "\u62113 \u3107\u31235"},
             {"\u54EA\u513F", "\u310B\u311A\u31263"},
             {"\u884C", "\u3112\u5E942"},
             {"\u91CD\u5E86", "\u3114\u4E2D2\u3111\u5E944"},
             {"\u6211\u91CD\u5E86", "\u62113\u3114\u4E2D2\u3111\u5E944"},
             {"\u54C8\u54C8", "\u310F\u311A1\u310F\u311A5"},
             {"\u00E9\u4F60\u597D", "\u00E9\u310B\u31272\u310F\u31203"},
             {"\u4F60\u597D\uFF0C\u4F60\u597D",
              "\u310B\u31272\u310F\u31203,\u310B\u31272\u310F\u31203"},
             {"3\u4EBA", "\u4E09\u3116\u31232"},
         }) {
        const auto phonemes = g2p.phonemize(in);
        ASSERT_TRUE(phonemes.ok()) << in << ": " << phonemes.error().message;
        EXPECT_EQ(*phonemes, out) << in;
    }
}

TEST(MandarinG2PTest, FailsOnEmptyInputAndOnTextWithoutPhonemes) {
    korvane::testing::LogCapture logs("MandarinG2P");
    const MandarinG2P g2p = tinyG2P();
    for (const char* empty : {"", "  \n "}) {
        const auto phonemes = g2p.phonemize(empty);
        ASSERT_FALSE(phonemes.ok());
        EXPECT_TRUE(
            KokoroAneError::matches(phonemes.error(), KokoroAneError::Kind::inputProcessingFailed));
        EXPECT_THAT(phonemes.error().message, HasSubstr("(empty input)"));
    }
    const auto dropped = g2p.phonemize("\u5677");
    ASSERT_FALSE(dropped.ok());
    EXPECT_THAT(dropped.error().message, HasSubstr("Mandarin G2P produced no phonemes for input"));
    ASSERT_EQ(logs.lines().size(), 1u);
    // The syllable is the user's text: private unless private logging is on.
    EXPECT_THAT(logs.messages().front(), HasSubstr("dropped untranslatable syllable '<private>5'"));
}

TEST(MandarinG2PTest, TheSegmenterCutsRunsIntoWordsBeforeReadingThem) {
    MandarinG2P g2p = tinyG2P();
    g2p.jiebaHmm = MandarinJiebaHmm{tinyJiebaTables()};
    // 中国 is found as a phrase; 人 after it is read alone.
    EXPECT_EQ(*g2p.phonemize("\u4E2D\u56FD\u4EBA"), "\u3113\u4E2D1\u310D\u62112\u3116\u31232");
    EXPECT_TRUE(MandarinG2P::containsHan("\u3007"));
    EXPECT_TRUE(MandarinG2P::containsHan("\U00020000"));
    EXPECT_FALSE(MandarinG2P::containsHan("\u3105\u3002abc"));
}

TEST(MandarinG2PTest, ThePolyphoneModelChoosesTheReadingOfAmbiguousCharacters) {
    MilRuntimeGuard runtime;
    platform::testing::TempFolder folder;
    writeTinyG2pwFolder(folder.path(),
                        "\u884C \u3112\u3127\u3125\u02CA\n\u884C \u310F\u3124\u02CA\n", 2, 8);
    auto tokenizer = MandarinBertTokenizer::load(folder.path() / "vocab.txt");
    auto catalog = MandarinPolyphoneCatalog::load(folder.path() / "POLYPHONIC_CHARS.txt");
    auto model = platform::ml::Model::load(folder.path() / "g2pw.mlmodelc");
    ASSERT_TRUE(tokenizer.ok() && catalog.ok() && model.ok());
    auto g2pw = std::make_shared<MandarinG2pwModel>(*model, *tokenizer, *catalog, 8);
    // Label 0 (ㄏㄤˊ) for the first character, label 1 (ㄒㄧㄥˊ) for the second.
    const auto chosen = g2pw->predict({"\u884C", "\u884C", "\u6211"}, {0, 1, 2, 7, -1});
    ASSERT_TRUE(chosen.ok()) << chosen.error().message;
    EXPECT_EQ(chosen->size(), 2u);
    EXPECT_EQ(chosen->at(0), "\u310F\u3124\u02CA");
    EXPECT_EQ(chosen->at(1), "\u3112\u3127\u3125\u02CA");
    EXPECT_TRUE(g2pw->predict({"\u884C"}, {})->empty());

    MandarinG2P g2p = tinyG2P();
    g2p.g2pw = g2pw;
    EXPECT_EQ(*g2p.phonemize("\u884C"), "\u310F\u31242");
}

}  // namespace
}  // namespace korvane::speech
