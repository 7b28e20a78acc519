#include "speech/tts/french/french_phonology.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "core/text/text_regex.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::FrenchPhonology {

namespace text = synthesis_text;

namespace {

constexpr char32_t kPrimary = U'\u02C8';
constexpr char32_t kSecondary = U'\u02CC';
constexpr char32_t kTilde = U'\u0303';
constexpr std::u32string_view kVowels = U"aeiouy\u00F8\u0153\u025B\u0254\u0251\u0259\u025C";
constexpr std::u32string_view kConsonants = U"bdfklmnpstvz\u0261\u0283\u0292\u0281jw\u0272\u014B";
constexpr std::u32string_view kClusterLiquids = U"\u0281lj";

bool frenchIn(std::u32string_view set, char32_t scalar) {
    return set.find(scalar) != std::u32string_view::npos;
}

bool frenchIsStress(char32_t scalar) {
    return scalar == kPrimary || scalar == kSecondary;
}

// A pattern compiled once per call site (the patterns are fixed and always compile).
const TextRegex& frenchPattern(std::string_view pattern) {
    static std::mutex mutex;
    static std::map<std::string, TextRegex, std::less<>> compiled;
    std::lock_guard guard(mutex);
    if (const auto found = compiled.find(pattern); found != compiled.end())
        return found->second;
    return compiled.emplace(std::string(pattern), TextRegex::compile(pattern).value())
        .first->second;
}

bool frenchMatches(std::string_view textValue, std::string_view pattern) {
    auto match = frenchPattern(pattern).firstMatch(textValue);
    return match && match->has_value();
}

std::string frenchReplaceAll(std::string_view textValue, std::string_view pattern,
                             std::string_view replacement) {
    auto replaced = frenchPattern(pattern).replaceAll(textValue, replacement);
    return replaced ? std::move(*replaced) : std::string(textValue);
}

const std::map<char, std::string_view>& frenchLetterNames() {
    static const std::map<char, std::string_view> names{
        {'a', "a"},     {'b', "be"}, {'c', "se"}, {'d', "de"}, {'e', "ə"},       {'f', "ɛf"},
        {'g', "ʒe"},    {'h', "aʃ"}, {'i', "i"},  {'j', "ʒi"}, {'k', "ka"},      {'l', "ɛl"},
        {'m', "ɛm"},    {'n', "ɛn"}, {'o', "o"},  {'p', "pe"}, {'q', "ky"},      {'r', "ɛʁ"},
        {'s', "ɛs"},    {'t', "te"}, {'u', "y"},  {'v', "ve"}, {'w', "dubləve"}, {'x', "iks"},
        {'y', "iɡʁɛk"}, {'z', "zɛd"}};
    return names;
}

const std::set<std::string, std::less<>>& frenchWordSet(int which) {
    static const std::set<std::string, std::less<>> nasal{
        "en",    "on",   "un",  "bien",    "son",   "mon", "ton",
        "aucun", "rien", "bon", "certain", "plein", "lun"};
    static const std::set<std::string, std::less<>> t{
        "tout", "sont",  "ont",    "fait",  "peut",  "doit",    "vont",   "font",
        "dont", "quand", "grand",  "petit", "avant", "pendant", "devant", "était",
        "est",  "soit",  "furent", "sept",  "huit",  "vingt",   "fort",   "trop"};
    static const std::set<std::string, std::less<>> z{
        "plus",  "nous", "vous",   "sous",  "dans",     "pas",   "mais", "très", "jamais", "trois",
        "moins", "puis", "depuis", "alors", "toujours", "après", "dès",  "chez", "assez"};
    static const std::set<std::string, std::less<>> numerals{"six", "dix"};
    switch (which) {
        case 0:
            return nasal;
        case 1:
            return t;
        case 2:
            return z;
        default:
            return numerals;
    }
}

// Replaces the last scalar of `phonemes` by `replacement`.
std::string frenchReplaceLast(std::string_view phonemes, char32_t replacement) {
    std::u32string scalars = toScalars(phonemes);
    if (!scalars.empty())
        scalars.back() = replacement;
    return fromScalars(scalars);
}

}  // namespace

std::u32string toScalars(std::string_view textValue) {
    const std::vector<char32_t> scalars = text::scalars(textValue);
    return {scalars.begin(), scalars.end()};
}

std::string fromScalars(std::u32string_view scalars) {
    std::string out;
    for (const char32_t scalar : scalars)
        out += text::utf8(scalar);
    return out;
}

bool isVowel(char32_t scalar) {
    return frenchIn(kVowels, scalar);
}
bool isConsonant(char32_t scalar) {
    return frenchIn(kConsonants, scalar);
}

int stressVowelIndex(const std::u32string& scalars) {
    for (std::size_t i = scalars.size(); i-- > 0;) {
        if (!isVowel(scalars[i]))
            continue;
        if (scalars[i] != U'\u0259')
            return static_cast<int>(i);
        for (std::size_t j = i; j-- > 0;) {
            if (isVowel(scalars[j]))
                return static_cast<int>(j);
        }
        return static_cast<int>(i);
    }
    return -1;
}

std::string applyStress(std::string_view phonemes, int level) {
    if (level == 2)
        return std::string(phonemes);
    std::u32string scalars = toScalars(phonemes);
    const int index = stressVowelIndex(scalars);
    if (index < 0)
        return std::string(phonemes);
    scalars.insert(scalars.begin() + index, level == 0 ? kPrimary : kSecondary);
    return fromScalars(scalars);
}

std::string stripStress(std::string_view phonemes) {
    std::u32string scalars = toScalars(phonemes);
    std::erase_if(scalars, frenchIsStress);
    return fromScalars(scalars);
}

std::optional<char32_t> firstPhoneme(std::string_view phonemes) {
    for (const char32_t scalar : text::scalars(phonemes)) {
        if (!frenchIsStress(scalar))
            return scalar;
    }
    return std::nullopt;
}

std::optional<std::size_t> lastPhonemeIndex(const std::u32string& scalars) {
    for (std::size_t i = scalars.size(); i-- > 0;) {
        if (!frenchIsStress(scalars[i]))
            return i;
    }
    return std::nullopt;
}

std::vector<std::string> captures(std::string_view textValue, std::string_view pattern) {
    auto regex = TextRegex::compile(pattern);
    if (!regex)
        return {};
    auto matches = regex->findAll(textValue);
    if (!matches)
        return {};
    std::vector<std::string> groups;
    for (const RegexMatch& match : *matches) {
        if (match.groups.size() > 1 && match.groups[1])
            groups.push_back(match.groups[1]->text);
    }
    return groups;
}

std::string adjust(std::string_view input, std::string_view word) {
    // 1. Symbols the alphabet spells otherwise.
    std::string phonemes = text::replacedEvery(input, "g", "\u0261");
    phonemes = text::replacedEvery(phonemes, "\u0265", "y");
    phonemes = text::replacedEvery(phonemes, "\u02BC", "");
    phonemes = text::replacedEvery(phonemes, "\u203F", "");

    // 2. "b" before t, s or c is voiced in writing only: the first such "p" is "b".
    if (frenchMatches(word, "b[tsc]")) {
        if (auto match = frenchPattern("p(?=[tsk])").firstMatch(phonemes); match && *match)
            phonemes.replace((*match)->range().offset, 1, "b");
    }

    // 3. A schwa after the first consonant of "Ce.." spellings the phonemes lost.
    const std::vector<std::string_view> letters = text::characters(word);
    {
        std::u32string scalars = toScalars(phonemes);
        const auto letterIs = [&](std::size_t i, std::string_view set) {
            return letters[i].size() == 1 && set.find(letters[i][0]) != std::string_view::npos;
        };
        if (scalars.size() >= 2 && letters.size() >= 3 && letters[1] == "e" &&
            !letterIs(0, "aeiouy") && !letterIs(2, "aeiouysxz") &&
            (letters.size() == 3 || letters[2] != letters[3]) && isConsonant(scalars[0]) &&
            isConsonant(scalars[1]) && !frenchIn(kClusterLiquids, scalars[1])) {
            scalars.insert(scalars.begin() + 1, U'\u0259');
            phonemes = fromScalars(scalars);
        }
    }

    // 4. "e" before a doubled consonant is open.
    for (const std::string& group : captures(word, "e(ll|ss|tt|nn|mm|rr)")) {
        const std::string consonant = group == "rr" ? "\u0281" : group.substr(0, 1);
        const std::size_t at = phonemes.find("e" + consonant);
        if (at != std::string::npos)
            phonemes.replace(at, 1, "\u025B");
    }

    // 5. Mid vowels by their syllable.
    std::u32string scalars = toScalars(phonemes);
    const int stressed = stressVowelIndex(scalars);
    const bool free = !frenchMatches(word, "o(mm|nn|pp|ll|tt|rr|ff|cc)");
    const bool spelledWithOe = word.find("\u0153") != std::string_view::npos;
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        const bool nasal = i + 1 < scalars.size() && scalars[i + 1] == kTilde;
        const bool beforeStress = static_cast<int>(i) < stressed;
        if (scalars[i] == U'\u0153' && !nasal) {
            if (beforeStress) {
                scalars[i] = U'\u00F8';
            } else if (i + 1 < scalars.size() && frenchIn(U"vptb", scalars[i + 1]) &&
                       !spelledWithOe) {
                scalars[i] = U'\u00F8';
            }
        } else if (scalars[i] == U'\u0254' && !nasal && beforeStress) {
            const bool closed = i + 2 < scalars.size() && isConsonant(scalars[i + 1]) &&
                                isConsonant(scalars[i + 2]) &&
                                !frenchIn(kClusterLiquids, scalars[i + 2]);
            if (!closed && free)
                scalars[i] = U'o';
        }
    }

    // 6. A schwa between vowel-consonant and consonant-vowel is dropped.
    if (scalars.size() >= 5) {
        for (std::size_t i = 2; i + 2 < scalars.size(); ++i) {
            if (scalars[i] == U'\u0259' && isConsonant(scalars[i - 1]) &&
                isConsonant(scalars[i + 1]) && isVowel(scalars[i - 2]) && isVowel(scalars[i + 2]))
                scalars.erase(scalars.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    phonemes = fromScalars(scalars);

    // 7. The palatal nasal before a vowel, and a glide after a consonant cluster.
    phonemes = frenchReplaceAll(phonemes, "\u0272(?!$)", "nj");
    phonemes = frenchReplaceAll(phonemes, "(?<=[ae\u025B])\u0272$", "nj");
    phonemes = frenchReplaceAll(phonemes,
                                "(?<=[bdf\u0261kpstv][l\u0281])ij(?=[aeiouy\u00F8\u0153\u025B"
                                "\u0254\u0251\u0259])",
                                "i");

    // 8. "ô" and "û" lengthen the stressed o or y.
    if (frenchMatches(word,
                      "[\u00F4\u00FB][^aeiouy\u00E9\u00E8\u00EA\u00E0\u00E2\u00EE\u00F4\u00FB]*"
                      "e?s?$")) {
        std::u32string marked = toScalars(phonemes);
        const int index = stressVowelIndex(marked);
        if (index >= 0 && (marked[static_cast<std::size_t>(index)] == U'o' ||
                           marked[static_cast<std::size_t>(index)] == U'y')) {
            marked.insert(marked.begin() + index + 1, U'\u02D0');
            phonemes = fromScalars(marked);
        }
    }
    return phonemes;
}

std::string liaison(std::string_view word, std::string_view phonemes) {
    const std::string w = text::replacedEvery(word, "'", "");
    const std::u32string scalars = toScalars(phonemes);
    const auto last = lastPhonemeIndex(scalars);
    if (w.empty() || !last)
        return std::string(phonemes);
    const char32_t h = scalars[*last];
    const char x = w.back();
    const std::string base(phonemes);
    const auto ends = [&](std::string_view suffix) { return w.ends_with(suffix); };
    switch (x) {
        case 's':
        case 'x':
        case 'z':
            if (h == U'z' || h == U's') {
                if (frenchWordSet(3).contains(w))
                    return frenchReplaceLast(phonemes, U'z');
                return ends("es") ? base + "z" : base;
            }
            if (frenchWordSet(2).contains(w))
                return base + "z";
            if (frenchMatches(w, "(is|us|\u00E9s)$"))
                return base;
            return base + "z";
        case 'n':
            return frenchWordSet(0).contains(w) && h == kTilde ? base + "n" : base;
        case 't':
        case 'd':
            if (ends("ent") && isConsonant(h))
                return base + "t";
            if (h == U't' || h == U'd')
                return base;
            if (frenchWordSet(1).contains(w) || frenchMatches(w, "(ait|aient|eut|ont)$"))
                return base + "t";
            return base;
        case 'f':
            return w == "neuf" && h == U'f' ? frenchReplaceLast(phonemes, U'v') : base;
        case 'p':
            return (w == "trop" || w == "beaucoup") && h != U'p' ? base + "p" : base;
        default:
            return base;
    }
}

bool isAcronym(std::string_view textValue) {
    if (upperCased(textValue) != textValue || lowerCased(textValue) == textValue)
        return false;
    const std::vector<std::string_view> characters = text::characters(textValue);
    if (characters.size() == 1) {
        const std::string lower = lowerCased(textValue);
        return lower.size() == 1 && frenchLetterNames().contains(lower[0]) && textValue != "A" &&
               textValue != "Y";
    }
    if (characters.size() > 5)
        return false;
    static const std::u32string capitalVowels =
        U"AEIOUY\u00C0\u00C2\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF\u00D4\u00DB\u00D9\u00DC";
    for (const char32_t scalar : text::scalars(textValue)) {
        if (frenchIn(capitalVowels, scalar))
            return false;
    }
    return true;
}

std::string spellOut(std::string_view word) {
    std::vector<std::string_view> names;
    for (const std::string_view character : text::characters(word)) {
        if (character.size() != 1)
            continue;
        if (const auto found = frenchLetterNames().find(character[0]);
            found != frenchLetterNames().end())
            names.push_back(found->second);
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += applyStress(names[i], i + 1 == names.size() ? 0 : 1);
    return out;
}

}  // namespace korvane::speech::FrenchPhonology
