#include "speech/tts/french/french_g2p.h"

#include <gtest/gtest.h>

#include "speech/tts/french/french_phonology.h"
#include "speech/tts/french/french_pipeline.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {
namespace {

namespace fr = FrenchPhonology;

TEST(FrenchPhonologyTest, AdjustCorrectsPhonemesFromTheSpelling) {
    const struct {
        const char* phonemes;
        const char* word;
        const char* adjusted;
    } cases[] = {
        {"smɛn", "semaine", "səmɛn"}, {"sɛk", "sec", "sɛk"},      {"samədi", "samedi", "samdi"},
        {"ʒɔli", "joli", "ʒoli"},     {"dɔne", "donner", "dɔne"}, {"teʁ", "terre", "tɛʁ"},
        {"bel", "belle", "bɛl"},      {"aɲo", "agneau", "anjo"},  {"mɔ̃taɲ", "montagne", "mɔ̃tanj"},
        {"siɲ", "signe", "siɲ"},      {"kot", "côte", "koːt"},    {"flyt", "flyte", "flyt"},
        {"flyt", "flûte", "flyːt"},   {"pɥisk", "", "pyisk"},     {"ʼaʃ", "", "aʃ"},
        {"apsɑ̃", "absent", "absɑ̃"},   {"gaʁ", "", "ɡaʁ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fr::adjust(c.phonemes, c.word), c.adjusted) << c.phonemes << " " << c.word;
}

TEST(FrenchPhonologyTest, StressLiaisonAndSpelling) {
    EXPECT_EQ(fr::stressVowelIndex(fr::toScalars("ʁəɡaʁdə")), 3);
    EXPECT_EQ(fr::stressVowelIndex(fr::toScalars("lə")), 1);
    EXPECT_EQ(fr::stressVowelIndex(fr::toScalars("pst")), -1);
    EXPECT_EQ(fr::applyStress("pst", 0), "pst");
    EXPECT_EQ(fr::applyStress("ʁəɡaʁdə", 0), "ʁəɡˈaʁdə");
    EXPECT_EQ(fr::applyStress("avɛk", 1), "avˌɛk");
    EXPECT_EQ(fr::applyStress("avɛk", 2), "avɛk");
    EXPECT_EQ(fr::stripStress("ˌavˈɛk"), "avɛk");

    const struct {
        const char* word;
        const char* phonemes;
        const char* linked;
    } liaisons[] = {
        {"six", "sis", "siz"},    {"neuf", "nœf", "nœv"},
        {"les", "le", "lez"},     {"enfants", "ɑ̃fɑ̃", "ɑ̃fɑ̃z"},
        {"pris", "pʁi", "pʁi"},   {"un", "œ̃", "œ̃n"},
        {"grand", "ɡʁɑ̃", "ɡʁɑ̃t"}, {"parlent", "paʁl", "paʁlt"},
        {"trop", "tʁo", "tʁop"},  {"chat", "ʃa", "ʃa"},
        {"", "a", "a"},           {"x", "", ""},
    };
    for (const auto& c : liaisons)
        EXPECT_EQ(fr::liaison(c.word, c.phonemes), c.linked) << c.word;

    for (const auto& [text, acronym] : std::vector<std::pair<const char*, bool>>{{"SNCF", true},
                                                                                 {"ONU", false},
                                                                                 {"BCDFG", true},
                                                                                 {"BCDFGH", false},
                                                                                 {"B", true},
                                                                                 {"A", false},
                                                                                 {"Y", false},
                                                                                 {"À", false},
                                                                                 {"Sncf", false},
                                                                                 {"42", false}})
        EXPECT_EQ(fr::isAcronym(text), acronym) << text;
    EXPECT_EQ(fr::spellOut("sncf"), "ˌɛsˌɛnsˌeˈɛf");
    EXPECT_EQ(fr::spellOut("é"), "");
}

KokoroAneLexicon frenchLexicon() {
    KokoroAneLexicon lexicon;
    lexicon.lower = {{"chats", "ʃa"},  {"homme", "ɔm"},       {"les", "le"},     {"amis", "ami"},
                     {"oui", "wi"},    {"hache", "aʃ"},       {"a", "a"},        {"il", "il"},
                     {"vient", "vjɛ̃"}, {"bonjour", "bɔ̃ʒˈuʁ"}, {"petit", "pəti"}, {"ami", "ami"}};
    lexicon.hAspireWords = {"hache"};
    return lexicon;
}

TEST(FrenchPipelineTest, TextBecomesWordsWithElisionStressAndLiaison) {
    const KokoroAneLexicon lexicon = frenchLexicon();
    const fr::Lookup lookup = [&](const std::string& word) { return fr::lookup(word, lexicon); };
    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        {"", ""},
        {"J'ai 3 chats_", "ʒˈe ʃˈa"},
        {"l’homme", "lˈɔm"},
        {"Parce que", "paʁskˌə"},
        {"PARCE QUE", "paʁskˌə"},
        {"SNCF", "ˌɛsˌɛnsˌeˈɛf"},
        // A function word takes no stress mark unless a pause follows; liaison links "les" into
        // the vowel of "amis" but not into an aspirated h.
        {"les amis", "lez amˈi"},
        {"les, amis", "lˈe, amˈi"},
        {"les hache", "le ˈaʃ"},
        {"les", "lˈe"},
        {"«Oui»", "“wˈi”"},
        {"a-t-il", "atil"},
        {"Bonjour.", "bɔ̃ʒˈuʁ."},
        {"petit ami", "pətˈit amˈi"},
        {"inconnu", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fr::phonemize(c.text, lexicon, lookup), c.phonemes) << c.text;

    const auto tokens = fr::tokenize("jusqu' à l'homme-ci, 4 x");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0], (fr::Token{"jusqu'", true, false}));
    EXPECT_EQ(tokens[1], (fr::Token{"à", true, true}));
    EXPECT_EQ(tokens[2], (fr::Token{"l'homme-ci", true, true}));
    EXPECT_EQ(tokens[3], (fr::Token{",", false, false}));
    EXPECT_EQ(tokens[4], (fr::Token{"x", true, true}));
    EXPECT_EQ(fr::join({{true, "a", false},
                        {false, "", true},
                        {false, ",", false},
                        {true, "b", false},
                        {false, "!", true}}),
              "a ,b !");
}

TEST(FrenchG2PTest, TheFallbackIsAskedOnceForEachWordMadeOfLetters) {
    std::vector<std::string> asked;
    FrenchG2P g2p(frenchLexicon(),
                  [&](const std::string& word) -> Result<std::optional<std::string>> {
                      asked.push_back(word);
                      if (word == "chien")
                          return std::optional<std::string>("ʃjɛ̃");
                      if (word == "panne")
                          return fail(Error{"g2p", "model failed"});
                      return std::optional<std::string>();
                  });
    EXPECT_EQ(g2p.phonemize("").value(), "");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(g2p.phonemize("chien chien inconnu").value(), "ʃjˈɛ̃ ʃjˈɛ̃");
    EXPECT_EQ(asked, (std::vector<std::string>{"chien", "inconnu"}));
    // Cached answers, the empty one too, are never asked again; a hyphenated unknown word is
    // rebuilt from its pieces, which are asked alone.
    EXPECT_EQ(g2p.phonemize("inconnu chien-zorg").value(), "ʃjˈɛ̃");
    EXPECT_EQ(asked, (std::vector<std::string>{"chien", "inconnu", "zorg"}));
    const auto failed = g2p.phonemize("panne");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, "model failed");
}

}  // namespace
}  // namespace korvane::speech
