#include "speech/tts/spanish/internal/spanish_tables.h"

namespace korvane::speech::SpanishG2P::tables {

const TextSet& unstressedWords() {
    static const TextSet words{"de",  "la",  "el",  "en",  "que",  "y",   "los", "a",  "las",
                               "se",  "del", "con", "su",  "por",  "o",   "al",  "sus", "si",
                               "lo",  "le",  "sin", "tras", "e",   "quien", "u", "nos", "mis",
                               "me",  "te",  "mi",  "tu",  "tus",  "les", "os"};
    return words;
}

const TextSet& secondaryStressWords() {
    static const TextSet words{"para",   "como",    "entre",   "pero",     "cuando",  "sobre",
                               "desde",  "hacia",   "hasta",   "quienes",  "bajo",    "aunque",
                               "donde",  "mientras", "porque", "nuestros", "nuestra", "nuestro",
                               "nuestras", "ante",  "cuanto"};
    return words;
}

const TextSet& pausePunctuation() {
    static const TextSet marks{",", ".", "!", "?", ";", ":", "\u2014", "\u2026",
                               "(", ")", "\u00AB", "\u00BB", "\"", "\u201C", "\u201D"};
    return marks;
}

const TextSet& closingPunctuation() {
    static const TextSet marks{",", ".", "!", "?", ";", ":", "\u2026", ")", "\u00BB", "\u201D"};
    return marks;
}

const TextSet& openingPunctuation() {
    static const TextSet marks{"\u00BF", "\u00A1", "(", "\u00AB", "\u201C"};
    return marks;
}

const TextSet& vowelLetters() {
    static const TextSet letters{"a",      "e",      "i",      "o",      "u",     "\u00E1",
                                 "\u00E9", "\u00ED", "\u00F3", "\u00FA", "\u00FC"};
    return letters;
}

const TextSet& spanishLetters() {
    static const TextSet letters = [] {
        TextSet set;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            set.emplace(1, letter);
        for (const char* accented :
             {"\u00E1", "\u00E9", "\u00ED", "\u00F3", "\u00FA", "\u00FC", "\u00F1"})
            set.emplace(accented);
        return set;
    }();
    return letters;
}

const std::map<std::string, std::string, std::less<>>& letterNames() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"a", "a"},    {"b", "be"},   {"c", "ce"},   {"d", "de"},      {"e", "e"},
        {"f", "efe"},  {"g", "ge"},   {"h", "ache"}, {"i", "i"},       {"j", "jota"},
        {"k", "ka"},   {"l", "ele"},  {"m", "eme"},  {"n", "ene"},     {"\u00F1", "e\u00F1e"},
        {"o", "o"},    {"p", "pe"},   {"q", "cu"},   {"r", "ere"},     {"s", "ese"},
        {"t", "te"},   {"u", "u"},    {"v", "uve"},  {"w", "uvedoble"}, {"x", "equis"},
        {"y", "igriega"}, {"z", "zeta"}};
    return names;
}

}  // namespace korvane::speech::SpanishG2P::tables
