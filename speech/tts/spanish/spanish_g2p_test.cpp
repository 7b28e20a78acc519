#include "speech/tts/spanish/spanish_g2p.h"

#include <gtest/gtest.h>

#include <map>

namespace korvane::speech {
namespace {

using SpanishG2P::Item;
using SpanishG2P::ItemKind;
using SpanishG2P::Stress;

struct Case {
    std::string in;
    std::string out;
};

TEST(SpanishG2PTest, PhonemizesWordsByTheRules) {
    for (const Case& c : std::initializer_list<Case>{
             {"casa", "k\u02C8asa"},
             {"ciudad", "\u03B8ju\u00F0\u02C8ad"},
             {"perro", "p\u02C8ero"},
             {"rosa", "r\u02C8osa"},
             {"honra", "\u02C8onra"},
             {"chico", "\u02A7\u02C8iko"},
             {"queso", "k\u02C8eso"},
             {"guerra", "\u0261\u02C8era"},
             {"ping\u00FCino", "pi\u014B\u0261w\u02C8ino"},
             {"tienen", "tj\u02C8enen"},
             {"cuenta", "kw\u02C8\u025Bnta"},
             {"tren", "t\u027E\u02C8en"},
             {"aire", "\u02C8I\u027Ee"},
             {"causa", "k\u02C8Wsa"},
             {"ley", "l\u02C8A"},
             {"hoy", "\u02C8o\u026A"},
             {"muy", "m\u02C8uj"},
             {"cliente", "kli\u02C8\u025Bnte"},
             {"re\u00EDr", "re\u02C8i\u027E"},
             {"ah\u00ED", "a\u02C8i"},
             {"prohibir", "p\u027E\u02CCoi\u03B2\u02C8i\u027E"},
             {"computadora", "k\u02CComputa\u00F0\u02C8o\u027Ea"},
             {"Uruguay", "\u02CCu\u027Eu\u0263w\u02C8I"},
             {"r\u00E1pidamente", "r\u02C8api\u00F0am\u02C8ente"},
             {"obtener", "\u02CCobten\u02C8e\u027E"},
             {"apto", "\u02C8ap\u02D0to"},
             {"examen", "eks\u02C8amen"},
             {"hablar", "a\u03B2l\u02C8a\u027E"},
             {"psst", "psst"},
             {"y", "i"},
         }) {
        EXPECT_EQ(SpanishG2P::phonemize(c.in), c.out) << c.in;
    }
}

TEST(SpanishG2PTest, JoinsWordsWithAllophonesAssimilationAndPunctuation) {
    for (const Case& c : std::initializer_list<Case>{
             {"la boca", "la \u03B2\u02C8oka"},
             {"el gato", "el \u0263\u02C8ato"},
             {"un gato", "\u02C8u\u014B \u0261\u02C8ato"},
             {"un beso", "\u02C8um b\u02C8eso"},
             {"con dos", "kon d\u02C8os"},
             {"usted es", "ust\u02C8e\u00F0 \u02C8es"},
             {"\u00BFQu\u00E9?", "\u00BFk\u02C8e?"},
             {"\u00A1Hola, amigo!", "\u00A1\u02C8ola, am\u02C8i\u0263o!"},
             {"BMW", "b\u02CCe\u02CCeme\u02CCu\u03B2e\u00F0\u02C8o\u03B2le"},
             {"pero mira", "p\u02CCe\u027Eo m\u02C8i\u027Ea"},
             {"pero.", "p\u02C8e\u027Eo."},
             // A pause resets the context: b stays a stop and nothing reaches back.
             {"son. Bien", "s\u02C8on. bj\u02C8en"},
             {"\u00ABs\u00ED\u00BB", "\u201Cs\u02C8i\u201D"},
             {"", ""},
             {"\u00A1?", "\u00A1?"},
         }) {
        EXPECT_EQ(SpanishG2P::phonemize(c.in), c.out) << c.in;
    }
}

TEST(SpanishG2PTest, TheLexiconSpeaksForStressedWordsAndOnlyItsFirstPhoneChanges) {
    const std::map<std::string, std::string> entries{{"boda", "b\u02C8oda"}, {"de", "DE"}};
    const SpanishG2P::LexiconLookup lexicon =
        [&entries](std::string_view word) -> std::optional<std::string> {
        const auto found = entries.find(std::string(word));
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    };
    // After a vowel the first b softens; the later d of the entry stays as written.
    EXPECT_EQ(SpanishG2P::phonemize("la boda", lexicon), "la \u03B2\u02C8oda");
    // "de" inside a phrase is unstressed, so the lexicon is not asked.
    EXPECT_EQ(SpanishG2P::phonemize("de casa", lexicon), "de k\u02C8asa");
}

TEST(SpanishG2PTest, ItemsCarryStressClassesAndAcronyms) {
    EXPECT_EQ(SpanishG2P::items("para."),
              (std::vector<Item>{{ItemKind::word, "para", Stress::primary},
                                 {ItemKind::punctuation, ".", Stress::primary}}));
    EXPECT_EQ(SpanishG2P::items("para mi").front().stress, Stress::secondary);
    EXPECT_EQ(SpanishG2P::items("la casa de").front().stress, Stress::none);
    EXPECT_EQ(SpanishG2P::items("la casa de").back().stress, Stress::primary);
    for (const auto& [word, acronym] : std::initializer_list<std::pair<const char*, bool>>{
             {"B", true}, {"PSG", true}, {"A", false}, {"Y", false}, {"ONU", false},
             {"DNI", false}, {"BCDFGHJ", false}, {"psg", false}}) {
        EXPECT_EQ(SpanishG2P::isAcronym(word), acronym) << word;
    }
    const auto tokens = SpanishG2P::tokenize("l'amic_nou \u00BFqu\u00E9?");
    ASSERT_EQ(tokens.size(), 7u);
    EXPECT_EQ(tokens[0].text, "l");
    EXPECT_EQ(tokens[1].text, "'");
    EXPECT_EQ(SpanishG2P::items("l'amic").size(), 2u);
    EXPECT_EQ(tokens[3].text, "nou");
    EXPECT_EQ(SpanishG2P::normalizeLetters("\u00E0\u00E7\u00F6\u00DF\u00F8\u00F1"), "aco\u00F1");
}

TEST(SpanishG2PTest, ExpandsSpanishNumbers) {
    for (const Case& c : std::initializer_list<Case>{
             {"0", "cero"},
             {"1", "un"},
             {"21", "veinti\u00FAn"},
             {"31", "treinta y un"},
             {"100", "cien"},
             {"101", "ciento un"},
             {"1.000", "mil"},
             {"1.001", "mil un"},
             {"2.500", "dos mil quinientos"},
             {"100.000", "cien mil"},
             {"1.000.000", "un mill\u00F3n"},
             {"2.000.000", "dos millones"},
             {"21.000.000", "veinti\u00FAn millones"},
             {"1000000000", "mil millones"},
             {"3.5", "tres coma cinco"},
             {"3,05", "tres coma cero cinco"},
             {"3,00", "tres coma cero cero"},
             {"12,345", "doce coma trescientos cuarenta y cinco"},
             {"50%", "cincuenta por ciento"},
             {"0,5%", "cero coma cinco por ciento"},
             {"50 %", "cincuenta %"},
             {"1 000", "un cero"},
             {"-3 gatos", "-tres gatos"},
             {"999999999999", "novecientos noventa y nueve mil novecientos noventa y nueve "
                              "millones novecientos noventa y nueve mil novecientos noventa y "
                              "nueve"},
             {"1000000000000", "1 0 0 0 0 0 0 0 0 0 0 0 0"},
             {"", ""},
             {"sin cifras", "sin cifras"},
         }) {
        EXPECT_EQ(SpanishG2P::expandNumbers(c.in, false), c.out) << c.in;
    }
    // A thousand-digit number is read digit by digit, a long fraction by its zeros only.
    const std::string thousand(1000, '7');
    EXPECT_EQ(SpanishG2P::expandNumbers(thousand, false).size(), 1999u);
    EXPECT_EQ(SpanishG2P::expandNumbers("2,0" + std::string(40, '9'), false), "dos coma cero");
}

TEST(SpanishG2PTest, ExpandsFrenchNumbers) {
    EXPECT_EQ(SpanishG2P::expandNumbers("1\u00A0000\u00A0%", true), "mille pour cent");
    EXPECT_EQ(SpanishG2P::expandNumbers("3,5", true), "trois virgule cinq");
    EXPECT_EQ(SpanishG2P::expandNumbers("2 500 euros", true), "deux mille cinq cents euros");
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "z\u00E9ro"},
        {16, "seize"},
        {17, "dix-sept"},
        {21, "vingt et un"},
        {22, "vingt-deux"},
        {61, "soixante et un"},
        {70, "soixante-dix"},
        {71, "soixante et onze"},
        {72, "soixante-douze"},
        {79, "soixante-dix-neuf"},
        {80, "quatre-vingts"},
        {81, "quatre-vingt-un"},
        {90, "quatre-vingt-dix"},
        {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"},
        {100, "cent"},
        {101, "cent un"},
        {180, "cent quatre-vingts"},
        {200, "deux cents"},
        {201, "deux cent un"},
        {1000, "mille"},
        {1001, "mille et un"},
        {1002, "mille deux"},
        {2001, "deux mille un"},
        {80000, "quatre-vingts mille"},
        {200000, "deux cents mille"},
        {1000000, "un million"},
        {2000000, "deux millions"},
        {1000000000, "un milliard"},
        {1500000000, "un milliard cinq cents millions"},
        {3000000000, "trois milliards"},
        {999999999999, "neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf "
                       "millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
                       "quatre-vingt-dix-neuf"},
    };
    for (const auto& [n, words] : cases)
        EXPECT_EQ(SpanishG2P::frenchCardinal(n), words) << n;
}

}  // namespace
}  // namespace korvane::speech
