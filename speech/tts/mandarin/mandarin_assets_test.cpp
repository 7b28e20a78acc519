#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/mandarin/mandarin_bert_tokenizer.h"
#include "speech/tts/mandarin/mandarin_custom_lexicon.h"
#include "speech/tts/mandarin/mandarin_jieba_hmm.h"
#include "speech/tts/mandarin/mandarin_pinyin_dict.h"
#include "speech/tts/mandarin/mandarin_polyphone_catalog.h"
#include "speech/tts/mandarin/testing/mandarin_payloads.h"

namespace korvane::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace korvane::speech::testing;

TEST(MandarinPinyinDictTest, ParsesBothPayloadsAndNamesWhatRanShort) {
    const auto singles = MandarinPinyinDict::parseSingles(
        singleRecord(0x884C, {"x\u00EDng", "h\u00E1ng"}) + singleRecord(0x4E00, {}) +
        singleRecord(0x884C, {"x\u00EDng"}));
    ASSERT_TRUE(singles.ok());
    EXPECT_THAT(singles->at(0x884C), ElementsAre("x\u00EDng"));
    EXPECT_TRUE(singles->at(0x4E00).empty());
    const auto phrases = MandarinPinyinDict::parsePhrases(
        phraseRecord("\u4F60\u597D", {"n\u01D0", "h\u01CEo"}) +
        phraseRecord("\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D", {"a", "b", "c", "d", "e", "f"}));
    ASSERT_TRUE(phrases.ok());
    EXPECT_EQ(MandarinPinyinDict(*phrases, *singles).maxPhraseCharCount, 6u);
    EXPECT_EQ(MandarinPinyinDict({}, {}).maxPhraseCharCount, 1u);

    struct Case {
        bool singlesPayload;
        std::string payload;
        std::string name;
    };
    // The phrase length says 7 where the phrase and its count byte take 7 bytes.
    std::string shortPhrase = phraseRecord("\u4F60\u597D", {});
    shortPhrase[0] = static_cast<char>(shortPhrase[0] + 1);
    for (const Case& c : std::initializer_list<Case>{
             {true, std::string(4, '\0'), "singles"},
             {true, std::string("\x00\x4E\x00\x00\x02\x02yi", 8), "singles pinyin"},
             {true, singleRecord(0x4E00, {"ab"}).substr(0, 7), "singles pinyin payload"},
             {true, singleRecord(0x4E00, {"\xFF"}), "singles pinyin utf8"},
             {false, std::string(2, '\0'), "phrases"},
             {false, shortPhrase, "phrases payload"},
             {false, phraseRecord("\xFF\xFE", {"a"}), "phrases utf8"},
             {false, phraseRecord("\u4F60", {"\xFF"}), "phrases pinyin utf8"},
         }) {
        const auto parsed = c.singlesPayload ? MandarinPinyinDict::parseSingles(c.payload).error()
                                             : MandarinPinyinDict::parsePhrases(c.payload).error();
        EXPECT_EQ(parsed.message, "Mandarin G2P dict " + c.name + " is truncated") << c.name;
    }
}

TEST(MandarinJiebaHmmTest, CutsRunsByViterbiAndRoundTripsItsTables) {
    const auto tables = tinyJiebaTables();
    const MandarinJiebaHmm hmm{tables};
    // 中国 is a word (B then E), 人 stands alone.
    EXPECT_THAT(hmm.cut("\u4E2D\u56FD\u4EBA"), ElementsAre("\u4E2D\u56FD", "\u4EBA"));
    EXPECT_TRUE(hmm.cut("").empty());
    EXPECT_THAT(hmm.cut("\u9F98"), ElementsAre("\u9F98"));
    std::string joined;
    for (const auto& word : hmm.cut("\u4E2D\u56FD\u4EBA\u4E2D\u56FD\u9F98\u9F98\u4EBA"))
        joined += word;
    EXPECT_EQ(joined, "\u4E2D\u56FD\u4EBA\u4E2D\u56FD\u9F98\u9F98\u4EBA");

    const auto files = tables.serialized();
    const auto parsed = MandarinJiebaHmmTables::parse(files.start, files.trans, files.emit);
    ASSERT_TRUE(parsed.ok());
    // Values come back rounded to binary32.
    ASSERT_EQ(parsed->emit.size(), tables.emit.size());
    for (const auto& [character, vector] : tables.emit) {
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(parsed->emit.at(character)[s],
                      static_cast<double>(static_cast<float>(vector[s])));
    }
    EXPECT_EQ(parsed->start[0], -1.0);

    const auto startError = MandarinJiebaHmmTables::parse(std::string(12, '\0'), files.trans, "");
    EXPECT_EQ(startError.error().message, "Jieba HMM table start has size 12 bytes, expected 16");
    EXPECT_EQ(MandarinJiebaHmmTables::parse(files.start, std::string(60, '\0'), "").error().message,
              "Jieba HMM table trans has size 60 bytes, expected 64");
    EXPECT_EQ(MandarinJiebaHmmTables::parse(files.start, files.trans, std::string(25, '\0'))
                  .error()
                  .message,
              "Jieba HMM table emit (size not a multiple of 20) is truncated");
    std::string badCodePoint(20, '\0');
    const std::uint32_t beyond = 0x110000;
    std::memcpy(badCodePoint.data(), &beyond, 4);
    EXPECT_EQ(MandarinJiebaHmmTables::parse(files.start, files.trans, badCodePoint).error().message,
              "Jieba HMM table emit codepoint U+110000 is truncated");
    EXPECT_TRUE(MandarinJiebaHmmTables::parse(files.start, files.trans, "")->emit.empty());
}

TEST(MandarinCustomLexiconTest, ParsesValidatesAndMatchesLongestFirst) {
    const auto lexicon = MandarinCustomLexicon::parse(
        "# names\n\n\u91CD\u5E86 chong2 qing4\n\u4E50\u4E50 le4 LE5\n\u54C8\u54C8 @\u310F\u311A1 "
        "@\u310F\u311A5\n\u91CD zhong4\n");
    ASSERT_TRUE(lexicon.ok()) << lexicon.error().message;
    EXPECT_EQ(lexicon->maxKeyCharCount(), 2u);
    const std::vector<std::string_view> text{"\u91CD", "\u5E86"};
    EXPECT_EQ(lexicon->longestMatch(text, 0)->first, 2u);
    const std::vector<std::string_view> other{"\u91CD", "\u8981"};
    EXPECT_EQ(lexicon->longestMatch(other, 0)->first, 1u);
    EXPECT_FALSE(lexicon->longestMatch(other, 1));
    EXPECT_TRUE(MandarinCustomLexicon::parse("# only\n\n")->isEmpty());

    const auto replaced =
        MandarinCustomLexicon::parse("\u91CD\u5E86 zhong4 qing4")->merging(*lexicon);
    EXPECT_EQ(replaced.entries().at("\u91CD\u5E86"), lexicon->entries().at("\u91CD\u5E86"));

    for (const auto& [text, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\n# c\n\u91CD\u5E86\n", "line 3 has no tokens: '\u91CD\u5E86'"},
             {"\u91CD\u5E86 chong2 qing4 # city", "has invalid pinyin token '#'"},
             {"a b1\n\u91CD zhong4\nx\ny\n\u91CD zhong4", "line 3 has no tokens: 'x'"},
             {"\u91CD zhong4\n\u91CD zhong4", "duplicate word '\u91CD' on line 2"},
             {"\u55EF ng2", "token 'ng2' parsed but MandarinBopomofoMap can't encode it"},
             {"\u82B1 huar1", "can't encode"},
             {"\u4E2D zhong", "invalid pinyin token 'zhong'"},
             {"\u4E2D zhong0", "invalid pinyin token 'zhong0'"},
             {"\u4E2D @", "'\u4E2D' has a bare '@' token"},
             {"\u4E2D @abc", "contains char 'a' that is not in the v1.1-zh vocab"},
         }) {
        const auto parsed = MandarinCustomLexicon::parse(text);
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_TRUE(
            KokoroAneError::matches(parsed.error(), KokoroAneError::Kind::inputProcessingFailed));
        EXPECT_THAT(parsed.error().message, HasSubstr(message)) << text;
    }
    EXPECT_TRUE(MandarinCustomLexicon::parse("\u4E2D @\u3113\u4E2D1").ok());
    EXPECT_EQ(MandarinCustomLexicon::parse("\u4E2D ZHONG1")->entries(),
              MandarinCustomLexicon::parse("\u4E2D zhong1")->entries());
    EXPECT_EQ(MandarinCustomLexicon::parse("\u5973 l\u00FC4")->entries(),
              MandarinCustomLexicon::parse("\u5973 lv4")->entries());
    EXPECT_THAT(MandarinCustomLexicon::fromRawEntries({{"\u4E2D", {""}}}).error().message,
                HasSubstr("'\u4E2D' has an empty token"));
}

TEST(MandarinPolyphoneCatalogTest, SortsLabelsAndKeepsEachCharactersReadings) {
    const auto catalog = MandarinPolyphoneCatalog::parse(
        "# catalogue\r\n\u884C \u3112\u3127\u3125\u02CA\n\u884C\t\u310F\u3124\u02CA\n\n"
        "\u884C \u3112\u3127\u3125\u02CA\r\u4E86 \u310C\u3127\u3120\u02C7\n");
    ASSERT_TRUE(catalog.ok()) << catalog.error().message;
    EXPECT_THAT(catalog->chars, ElementsAre("\u884C", "\u4E86"));
    ASSERT_EQ(catalog->labels.size(), 3u);
    EXPECT_EQ(catalog->labels[0], "\u310C\u3127\u3120\u02C7");
    EXPECT_THAT(*catalog->candidates("\u884C"), ElementsAre(2, 1));
    EXPECT_EQ(catalog->toneNumberedLabel(1), "\u310F\u31242");
    EXPECT_FALSE(catalog->label(3));
    EXPECT_EQ(MandarinPolyphoneCatalog::toneNumbered("\u310C\u3127\u3120\u02C7"),
              "\u310C\u3127\u31203");
    EXPECT_EQ(MandarinPolyphoneCatalog::toneNumbered("\u3107\u311A"), "\u3107\u311A1");
    EXPECT_EQ(MandarinPolyphoneCatalog::toneNumbered("\u3107\u02CA\u311A"), "\u3107\u02CA\u311A1");
    EXPECT_THAT(MandarinPolyphoneCatalog::parse("\u884C\u310F").error().message,
                HasSubstr("expected '<hanzi><sep><bopomofo>', got '\u884C\u310F'"));
    EXPECT_THAT(MandarinPolyphoneCatalog::parse("\u884C\u884C \u310F").error().message,
                HasSubstr("expected single hanzi in column 1, got '\u884C\u884C'"));
}

TEST(MandarinBertTokenizerTest, FramesPadsAndCutsTheSentence) {
    const auto tokenizer =
        MandarinBertTokenizer::parse("[PAD]\r\n[UNK]\r\n[CLS]\r\n[SEP]\r\n\u884C\r\n");
    ASSERT_TRUE(tokenizer.ok());
    const auto encoded = tokenizer->encode({"\u884C", "x", "\u884C"}, 4);
    EXPECT_THAT(encoded.inputIds, ElementsAre(2, 4, 1, 3));
    EXPECT_THAT(encoded.attentionMask, ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(encoded.tokenPositionForChar, ElementsAre(1, 2));
    EXPECT_THAT(tokenizer->encode({"\u884C"}, 5).inputIds, ElementsAre(2, 4, 3, 0, 0));
    EXPECT_EQ(MandarinBertTokenizer::parse("\n").error().message,
              "BERT vocab is missing required special token '[CLS]'");
    EXPECT_EQ(MandarinBertTokenizer::parse("[CLS]\n\n[SEP]\n[PAD]\n[UNK]\n[CLS]\n")->clsId, 5);
}

}  // namespace
}  // namespace korvane::speech
