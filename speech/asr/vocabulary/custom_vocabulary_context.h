#pragma once

// CustomVocabularyContext: a user's custom vocabulary as the recognisers and the keyword spotter
// receive it: the terms in order and the thresholds that biasing reads. `minTermLength` counts
// user-perceived characters. Plain value.
//
// Loading (custom_vocabulary_loading.cpp): a file whose first non-blank byte is "{" is read as a
// JSON vocabulary (CustomVocabularyConfig), any other file in the line form: one term a line,
// optionally "canonical: alias, alias", "#" starting a comment, weight 10 for every term. Term
// texts are sanitised (line breaks and other white space but the plain space dropped when the text
// holds control characters); their warnings are logged, in the JSON form only, with the text as a
// private value; a term that sanitises to nothing is dropped. Read errors, text that is not UTF-8
// (line form) and JSON of the wrong shape fail the load with their error; bad terms never do.
// Files over 16 MiB or nested deeper than 64 levels are refused. Loading reads files (and, with
// CTC tokens, may download models): run it on a worker.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "speech/asr/custom_vocabulary_term.h"

namespace korvane::speech {

class CtcTokenizer;
struct CtcModels;
enum class CtcModelVariant : std::uint8_t;

struct CustomVocabularyContext {
    std::vector<CustomVocabularyTerm> terms;
    float alpha = 0;
    float minCtcScore = 0;
    float minSimilarity = 0;
    float minCombinedConfidence = 0;
    std::int64_t minTermLength = 0;

    bool operator==(const CustomVocabularyContext&) const = default;

    static Result<CustomVocabularyContext> load(const std::filesystem::path& file);
    static Result<CustomVocabularyContext> loadJSON(const std::filesystem::path& file);
    static Result<CustomVocabularyContext> loadText(const std::filesystem::path& file);

    struct Sanitized {
        std::string text;
        std::vector<std::string> warnings;
        bool operator==(const Sanitized&) const = default;
    };
    static Sanitized sanitize(std::string_view text);

    // The models of `variant` made present (downloaded when missing) and loaded, the vocabulary
    // at `file` loaded, and every term given the CTC tokens of its text (terms without any are
    // dropped; the recogniser's own token ids are cleared).
    static Result<std::pair<CustomVocabularyContext, CtcModels>> loadWithCtcTokens(
        const std::filesystem::path& file, CtcModelVariant variant);

    struct CtcTokenized;
    // Terms without CTC tokens given those of their text; a term whose text has none is dropped.
    CtcTokenized addingCtcTokenIds(const CtcTokenizer& tokenizer) const;
};

struct CustomVocabularyContext::CtcTokenized {
    CustomVocabularyContext context;
    // How many terms were given tokens here.
    std::size_t tokenizedCount = 0;
    // The texts of the dropped terms.
    std::vector<std::string> droppedTerms;
};

}  // namespace korvane::speech
