#include "speech/tts/supertonic3/supertonic3_unicode_processor.h"

#include <gtest/gtest.h>

#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/supertonic3/supertonic3_error.h"

namespace korvane::speech {
namespace {

TEST(Supertonic3ChunkTest, CutsAlongParagraphsSentencesCommasAndWords) {
    const std::string longClause = std::string(60, 'a') + " " + std::string(60, 'b');
    const struct {
        const char* name;
        std::string text;
        int limit;
        std::vector<std::string> chunks;
    } cases[] = {
        {"blank", " \n\n \t", 70, {}},
        {"two short paragraphs stay apart",
         "ten chars.\n\nten chars.",
         70,
         {"ten chars.", "ten chars."}},
        {"paragraph break with blanks between", "one\n  \t\ntwo", 70, {"one", "two"}},
        {"sentences after an abbreviation",
         "Dr. Smith arrived. He sat down.",
         20,
         {"Dr. Smith arrived.", "He sat down."}},
        {"a version number ends nothing",
         "Version 2.0 is out now! And it works well.",
         25,
         {"Version 2.0 is out now!", "And it works well."}},
        {"three stops end one sentence",
         "Wait... then go on with it.",
         10,
         {"Wait...", "then go on", "with it."}},
        {"commas come back with a blank",
         "alpha,beta gamma delta epsilon zeta",
         20,
         {"alpha", "beta gamma delta", "epsilon zeta"}},
        {"clauses pack with a comma",
         "aaaa,bbbb,cccc dddd eeee ffff gggg hhhh",
         15,
         {"aaaa, bbbb", "cccc dddd eeee", "ffff gggg hhhh"}},
        {"a long word stays whole",
         "short " + std::string(30, 'x') + " end",
         10,
         {"short", std::string(30, 'x'), "end"}},
        {"words of a long clause", longClause, 70, {std::string(60, 'a'), std::string(60, 'b')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Supertonic3UnicodeProcessor::chunk(c.text, c.limit), c.chunks);
    }

    // Every chunk of a long text stays within the limit in characters, and nothing is lost.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Die Stra\u00DFe ist lang, und wir gehen weiter. ";
    const auto chunks = Supertonic3UnicodeProcessor::chunk(text, 70);
    std::string joined;
    for (const std::string& chunk : chunks) {
        EXPECT_LE(synthesis_text::characters(chunk).size(), 70u) << chunk;
        joined += chunk;
    }
    std::string squeezed;
    for (const char c : text) {
        if (c != ' ' && c != ',')
            squeezed += c;
    }
    std::string joinedSqueezed;
    for (const char c : joined) {
        if (c != ' ' && c != ',')
            joinedSqueezed += c;
    }
    EXPECT_EQ(joinedSqueezed, squeezed);
}

TEST(Supertonic3NormalizeTest, RewritesIntoThePlainTaggedForm) {
    const struct {
        const char* text;
        const char* language;
        const char* normalized;
    } cases[] = {
        {"Hello", "en", "<en>Hello.</en>"},
        {"meet  @ noon", "en", "<en>meet at noon.</en>"},
        {"She said \u201Chi\u201D", "en", "<en>She said \"hi\"</en>"},
        {"\u00ABBonjour\u00BB", "fr", "<fr>\u00ABBonjour\u00BB</fr>"},
        {"e.g., this \u2014 and that_one", "en", "<en>for example, this - and that one.</en>"},
        {"Wow !! \U0001F600 really ?", "en", "<en>Wow!! really?</en>"},
        {"It''s \u00A9 a\\b [x]", "en", "<en>It's ab x.</en>"},
        {"\uFB01ne", "en", "<en>fine.</en>"},
        {"\U0001F600 \u2600", "en", "<en></en>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Supertonic3UnicodeProcessor::normalize(c.text, c.language), c.normalized)
            << c.text;
}

TEST(Supertonic3EncodeTest, GivesIdsAndMasksOf128Positions) {
    std::vector<std::int64_t> indexer(0x80, 0);
    for (std::size_t i = 0; i < indexer.size(); ++i)
        indexer[i] = static_cast<std::int64_t>(i) + 1000;
    indexer['H'] = -1;
    const Supertonic3UnicodeProcessor processor(indexer);

    auto encoded = processor.encode({"H\u00E9"}, {"en"});
    ASSERT_TRUE(encoded.ok()) << encoded.error().message;
    ASSERT_EQ(encoded->ids.size(), 1u);
    const std::vector<std::int64_t>& ids = encoded->ids.front();
    ASSERT_EQ(ids.size(), 128u);
    // "<en>He" + U+0301 + ".</en>": NFKD splits the é; U+0301 lies beyond the indexer.
    const std::vector<std::int64_t> start{1000 + '<', 1000 + 'e', 1000 + 'n', 1000 + '>',
                                          -1,         1000 + 'e', -1,         1000 + '.'};
    EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.begin() + 8), start);
    EXPECT_EQ(ids[12], 1000 + '>');
    EXPECT_EQ(ids[13], 0);
    ASSERT_EQ(encoded->masks.size(), 1u);
    ASSERT_EQ(encoded->masks.front().size(), 1u);
    const std::vector<float>& mask = encoded->masks.front().front();
    ASSERT_EQ(mask.size(), 128u);
    EXPECT_EQ(mask[12], 1.0f);
    EXPECT_EQ(mask[13], 0.0f);

    // A Korean chunk of 57 syllables decomposes past 128 scalars: cut, the mask all ones.
    std::string korean;
    for (int i = 0; i < 57; ++i)
        korean += "\uD55C";
    auto cut = processor.encode({korean}, {"ko"});
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut->masks.front().front(), std::vector<float>(128, 1.0f));

    const struct {
        const char* text;
        const char* language;
        const char* message;
    } refused[] = {
        {"hello", "EN",
         "Supertonic3 unsupported language 'EN'. Available: en, ko, ja, ar, bg, cs, "
         "da, de, el, es, et, fi, fr, hi, hr, hu, id, it, lt, lv, nl, pl, pt, ro, "
         "ru, sk, sl, sv, tr, uk, vi, na"},
        {"\U0001F600 ", "en", "Supertonic3 received empty text after normalization."},
        {"", "xx",
         "Supertonic3 unsupported language 'xx'. Available: en, ko, ja, ar, bg, cs, "
         "da, de, el, es, et, fi, fr, hi, hr, hu, id, it, lt, lv, nl, pl, pt, ro, ru, "
         "sk, sl, sv, tr, uk, vi, na"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(processor.encode({c.text}, {c.language}).error().message, c.message) << c.text;
}

}  // namespace
}  // namespace korvane::speech
