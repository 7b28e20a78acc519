#include <gtest/gtest.h>

#include "core/testing/temp_folder.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/testing/luxtts_g2p_fixture.h"

namespace korvane::speech {
namespace {

using testing::loadLuxTtsResources;
using testing::writeLuxTtsResources;

constexpr std::string_view kRules = R"({
  "phrases": {"of course": {"mid": "ʌv kˈɔːɹs", "flags": ["$atend", "other"]},
              "a  lot": {"final": "ə lˈɑːt"},
              "in front of": {"start": "ɪn fɹˈʌnt ʌv", "r": "x", "flags": "ignored"}},
  "homographs": {"read": {"past": "ɹˈɛd", "verb": "ɹˈiːd"}},
  "flag_sets": {"verbf": ["to"], "pause": ["and"], "brk": ["but"],
                "allcaps": ["nasa", "un"], "abbrev": ["un"]},
  "letters": {"a": "eɪ", "b": "biː"}
})";

TEST(LuxTtsG2pResourcesTest, ReadsTheLexiconColumnsAndTheRules) {
    korvane::testing::TempFolder folder;
    writeLuxTtsResources(folder.path(),
                         "the\tðə\t\tðə\tðiː\n"
                         "\n"
                         "Paris\tpˈæɹɪs\n"
                         "paris\tplaster\n"
                         "don't\tdˈoʊnt\tf\tu\tv\tp\ts\tr\textra\n"
                         "lonely\n"
                         "empty\t\n"
                         "twice\tone\n"
                         "twice\ttwo\n",
                         kRules);
    auto g2p = loadLuxTtsResources(folder.path());
    ASSERT_TRUE(g2p) << g2p.error().message;

    EXPECT_EQ(g2p->entries.size(), 6U);  // "lonely" has no second column; "twice" counts once
    EXPECT_EQ(g2p->entries.at("the"), (LuxTtsG2p::Row{.mid = "ðə", .unstr = "ðə", .vowel = "ðiː"}));
    EXPECT_EQ(g2p->entries.at("don't"), (LuxTtsG2p::Row{.mid = "dˈoʊnt",
                                                        .final = "f",
                                                        .unstr = "u",
                                                        .vowel = "v",
                                                        .pause = "p",
                                                        .start = "s",
                                                        .rvar = "r"}));
    EXPECT_EQ(g2p->entries.at("empty"), LuxTtsG2p::Row{});
    EXPECT_EQ(g2p->entries.at("twice").mid, "two");  // the last line of a key wins

    // As written first, then in lower case; U+2019 reads as an apostrophe.
    ASSERT_NE(g2p->lookupRow("Paris"), nullptr);
    EXPECT_EQ(g2p->lookupRow("Paris")->mid, "pˈæɹɪs");
    ASSERT_NE(g2p->lookupRow("Don\u2019t"), nullptr);
    EXPECT_EQ(g2p->lookupRow("Don\u2019t")->mid, "dˈoʊnt");
    EXPECT_EQ(g2p->lookupRow("lonely"), nullptr);

    EXPECT_EQ(g2p->maxPhraseLength, 3);
    const auto& ofCourse = g2p->phrases.at("of course");
    EXPECT_EQ(ofCourse.mid, "ʌv kˈɔːɹs");
    EXPECT_TRUE(ofCourse.atEndOnly);
    EXPECT_EQ(ofCourse.flagWords, (std::vector<std::string>{"of", "course"}));
    const auto& aLot = g2p->phrases.at("a  lot");  // two spaces still make two words
    EXPECT_EQ(aLot.flagWords, (std::vector<std::string>{"a", "lot"}));
    EXPECT_FALSE(aLot.mid);
    EXPECT_EQ(aLot.final, "ə lˈɑːt");
    const auto& inFront = g2p->phrases.at("in front of");
    EXPECT_EQ(inFront.rvar, "x");
    EXPECT_FALSE(inFront.atEndOnly);

    EXPECT_EQ(g2p->homographs.at("read").at("past"), "ɹˈɛd");
    EXPECT_TRUE(g2p->verbf.contains("to"));
    EXPECT_EQ(g2p->pauseWords, (LuxTtsG2p::WordSet{"and", "but"}));
    EXPECT_EQ(g2p->allcapsWords, (LuxTtsG2p::WordSet{"nasa"}));
    EXPECT_TRUE(g2p->pastf.empty());
    EXPECT_EQ(g2p->letters.at("b"), "biː");
}

TEST(LuxTtsG2pResourcesTest, RefusesDamagedFilesWithTheirReason) {
    const std::string good = R"({"phrases": {}, "homographs": {}, "flag_sets": {}, "letters": {}})";
    const struct {
        const char* name;
        std::string lexicon;  // already compressed
        std::string rules;
        const char* message;  // empty: the load succeeds
    } cases[] = {
        {"minimal rules", testing::rawDeflated("a\tə\n"), good, ""},
        {"not deflate", "plain text, not compressed", good,
         "LuxTTS tokenizer failure: cannot decompress lexicon: "},
        {"cut short", testing::rawDeflated("the\tðə\n").substr(0, 3), good,
         "LuxTTS tokenizer failure: cannot decompress lexicon: "},
        {"not UTF-8", testing::rawDeflated("caf\xE9\tx\n"), good,
         "LuxTTS tokenizer failure: lexicon is not UTF-8"},
        {"letters missing", testing::rawDeflated(""),
         R"({"phrases": {}, "homographs": {}, "flag_sets": {}})",
         "LuxTTS tokenizer failure: malformed G2P aux JSON"},
        {"array at the top", testing::rawDeflated(""), "[]",
         "LuxTTS tokenizer failure: malformed G2P aux JSON"},
        {"letter not a string", testing::rawDeflated(""),
         R"({"phrases": {}, "homographs": {}, "flag_sets": {}, "letters": {"a": 1}})",
         "LuxTTS tokenizer failure: malformed G2P aux JSON"},
        {"flag set not an array", testing::rawDeflated(""),
         R"({"phrases": {}, "homographs": {}, "flag_sets": {"verbf": "to"}, "letters": {}})",
         "LuxTTS tokenizer failure: malformed G2P aux JSON"},
    };
    for (const auto& c : cases) {
        korvane::testing::TempFolder folder;
        testing::writeBytes(folder.path() / LuxTtsG2p::lexiconResource, c.lexicon);
        testing::writeBytes(folder.path() / LuxTtsG2p::rulesResource, c.rules);
        const auto g2p = loadLuxTtsResources(folder.path());
        if (std::string_view(c.message).empty()) {
            EXPECT_TRUE(g2p) << c.name << ": " << g2p.error().message;
            continue;
        }
        ASSERT_FALSE(g2p) << c.name;
        EXPECT_TRUE(LuxTtsError::matches(g2p.error(), LuxTtsError::Kind::tokenizerFailed))
            << c.name;
        EXPECT_TRUE(g2p.error().message.starts_with(c.message))
            << c.name << ": " << g2p.error().message;
    }
}

TEST(LuxTtsG2pResourcesTest, PassesFileAndJsonErrorsOnUnchanged) {
    korvane::testing::TempFolder folder;
    const auto missing = loadLuxTtsResources(folder.path());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "not-found");

    writeLuxTtsResources(folder.path(), "a\tə\n", "{\"phrases\": ");
    const auto broken = loadLuxTtsResources(folder.path());
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().code, "invalid-json");
}

// The resources the build installs beside the test binary: the CMU dictionary in IPA, the
// hand-written rows and rules. Real words read through the whole front end.
TEST(LuxTtsG2pInstalledResourcesTest, PhonemizesRealText) {
    const auto g2p = LuxTtsG2p::init();
    ASSERT_TRUE(g2p) << g2p.error().message;
    EXPECT_GT(g2p->entries.size(), 100'000u);
    const struct {
        const char* word;
        const char* mid;
    } stressed[] = {
        // Stressed where the dictionary marks them, which the rules alone got wrong.
        {"o'clock", "əklˈɑk"},  // its entry is written "oclock", with the same phones
        {"arrived", "ɚˈaɪvd"},
        {"repairs", "ɹɪpˈɛɹz"},
        {"until", "əntˈɪl"},
        {"coffee", "kˈɑfi"},  // not the "-ee" of "employee"
        {"summer", "sˈʌmɚ"},
        {"percent", "pɚsˈɛnt"},
        // Several syllables marked: the first is the primary, the others secondary; after a
        // stress-fixing ending, the marked one nearest where the ending puts it.
        {"grandfather", "ɡɹˈændfˌɑðɚ"},
        {"education", "ˌɛdʒəkˈeɪʃən"},
        {"necessary", "nˈɛsəsˌɛɹi"},
        {"Computer", "kəmpjˈutɚ"},
        {"company", "kˈʌmpəni"},
        {"banana", "bənˈænə"},
        {"again", "əɡˈɛn"},
        {"number", "nˈʌmbɚ"},
        {"the", "ðə"},  // a function word, with its form before a vowel
        // Not in the stress dictionary: the rules place it.
        {"website", "wˈɛbsaɪt"},
    };
    for (const auto& c : stressed)
        EXPECT_EQ(g2p->lookupRow(c.word)->mid, c.mid) << c.word;
    EXPECT_EQ(g2p->lookupRow("the")->vowel, "ði");

    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        {"Hello world.", "həlˈoʊ wˈɜɹld."},
        // A plural read from its stem, a number spelled out, a phrase at the end of its run.
        {"The cats read 42 books, of course.", "ðə kˈæts ɹˈid fˈɔɹtitˈu bˈʊks, ʌv kˈɔɹs."},
        // A homograph in its noun form after "the".
        {"I want to read the record.", "aɪ wˈɑnt tə ɹˈid ðə ɹˈɛkɚd."},
        // A capitalised word read as a word, "the" before a vowel, an acronym spelled, a
        // two-word phrase.
        {"NASA and the FBI met in New York.", "nˈæsə ənd ði ˌɛfbˌiˈaɪ mˈɛt ɪn nˌu jˈɔɹk."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g2p->phonemize(c.text), c.phonemes) << c.text;
}

}  // namespace
}  // namespace korvane::speech
