// VocabularyRescorer's spelling side: normalised texts, their similarity, the normalised forms of
// a term, the stopwords and the short-word rule.

#include <unicode/uchar.h>

#include <algorithm>

#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"
#include "speech/asr/vocabulary/string_similarity.h"

namespace korvane::speech {

namespace {

bool rescorerKeepsScalar(char32_t scalar) {
    if (scalar == U'\'' || scalar == U'-')
        return true;
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(scalar));
    return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// The code points of UTF-8 text (an invalid sequence reads as U+FFFD).
std::vector<char32_t> rescorerScalars(std::string_view text) {
    std::vector<char32_t> scalars;
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, valid] = utf8SequenceAt(text, i);
        scalars.push_back(valid ? codePointAt(text, i) : U'\uFFFD');
        i += length;
    }
    return scalars;
}

std::int64_t rescorerWordCount(std::string_view normalized) {
    std::int64_t count = 0;
    bool inWord = false;
    for (const char c : normalized) {
        if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string VocabularyRescorer::normalize(std::string_view text) {
    std::string result;
    bool lastWasSeparator = false;
    // Plain ASCII needs no Unicode case mapping: the same rules over bytes, much faster.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        for (char c : text) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c == '\t' || c == '\n' || c == ' ') {
                if (!result.empty() && !lastWasSeparator) {
                    result.push_back(' ');
                    lastWasSeparator = true;
                }
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'' || c == '-') {
                result.push_back(c);
                lastWasSeparator = false;
            }
        }
        if (!result.empty() && result.back() == ' ')
            result.pop_back();
        return result;
    }
    for (const char32_t scalar : rescorerScalars(lowerCased(text))) {
        if (scalar == U'\t' || scalar == U'\n' || scalar == U' ') {
            if (!result.empty() && !lastWasSeparator) {
                result.push_back(' ');
                lastWasSeparator = true;
            }
        } else if (rescorerKeepsScalar(scalar)) {
            appendUtf8(result, scalar);
            lastWasSeparator = false;
        }
    }
    return trimmed(result, CharacterClass::WhiteSpace);
}

float VocabularyRescorer::similarity(std::string_view a, std::string_view b) {
    return static_cast<float>(stringSimilarity(a, b));
}

std::vector<VocabularyRescorer::NormalizedForm> VocabularyRescorer::normalizedForms(
    std::string_view text, const std::vector<std::string>& aliases) {
    std::vector<NormalizedForm> forms;
    const auto add = [&](std::string_view spelling, std::optional<std::string> alias) {
        std::string normalized = normalize(spelling);
        if (normalized.empty())
            return;
        for (const NormalizedForm& form : forms) {
            // The canonical text wins over an alias of the same form.
            if (form.normalized == normalized)
                return;
        }
        const std::int64_t words = rescorerWordCount(normalized);
        forms.push_back({std::move(normalized), words, std::move(alias)});
    };
    add(text, std::nullopt);
    for (const std::string& alias : aliases)
        add(alias, alias);
    return forms;
}

std::vector<VocabularyRescorer::NormalizedForm> VocabularyRescorer::normalizedForms(
    const CustomVocabularyTerm& term) const {
    // Every entry spelled like this term lends its aliases, the term's own included.
    std::vector<std::string> aliases;
    for (const CustomVocabularyTerm& entry : vocabulary.terms) {
        if (entry.textLowercased == term.textLowercased && entry.aliases)
            aliases.insert(aliases.end(), entry.aliases->begin(), entry.aliases->end());
    }
    return normalizedForms(term.text, aliases);
}

std::set<std::string, std::less<>> VocabularyRescorer::vocabularyForms() const {
    std::set<std::string, std::less<>> forms;
    for (const CustomVocabularyTerm& term : vocabulary.terms) {
        if (std::string form = normalize(term.text); !form.empty())
            forms.insert(std::move(form));
        if (!term.aliases)
            continue;
        for (const std::string& alias : *term.aliases) {
            if (std::string form = normalize(alias); !form.empty())
                forms.insert(std::move(form));
        }
    }
    return forms;
}

float VocabularyRescorer::applyLengthRule(std::string_view word, std::string_view term,
                                          float similarity, float threshold) const {
    const auto n = static_cast<double>(characterCount(word));
    const auto m = static_cast<double>(characterCount(term));
    if (m == 0 || n / m >= 0.75 || n > 4)
        return threshold;
    const float raised = std::max(threshold, 0.8f);
    if (debugMode && similarity >= threshold)
        logger.debug("    [LENGTH] '{}' too short (ratio={:.2f}), raising threshold to {:.2f}",
                     privateValue(std::string(word)), n / m, raised);
    return raised;
}

const std::set<std::string, std::less<>>& VocabularyRescorer::spanStopwords() {
    static const std::set<std::string, std::less<>> words{
        "a",     "an",    "the",     "some",  "any",   "no",    "every", "each",  "all",
        "and",   "or",    "but",     "so",    "if",    "then",  "than",  "as",    "in",
        "on",    "at",    "to",      "for",   "of",    "with",  "by",    "from",  "up",
        "down",  "out",   "about",   "into",  "over",  "after", "before", "between", "under",
        "is",    "are",   "was",     "were",  "be",    "been",  "being", "am",    "have",
        "has",   "had",   "do",      "does",  "did",   "will",  "would", "can",   "could",
        "i",     "you",   "he",      "she",   "it",    "we",    "they",  "me",    "him",
        "her",   "us",    "them",    "my",    "your",  "his",   "its",   "our",   "their",
        "this",  "that",  "these",   "those", "who",   "what",  "which", "where", "when",
        "how",   "why"};
    return words;
}

const std::set<std::string, std::less<>>& VocabularyRescorer::singleWordStopwords() {
    static const std::set<std::string, std::less<>> words = [] {
        std::set<std::string, std::less<>> all = spanStopwords();
        for (const char* word :
             {"go",   "goes", "went", "come",  "comes", "came",  "get",  "got",  "take", "took",
              "make", "made", "say",  "said",  "see",   "saw",   "know", "knew", "think",
              "thought", "just", "also", "only", "even", "still", "now", "here", "there", "very",
              "well", "back", "way",  "own",   "new",   "old",   "good", "great", "first",
              "last"})
            all.insert(word);
        return all;
    }();
    return words;
}

}  // namespace korvane::speech
