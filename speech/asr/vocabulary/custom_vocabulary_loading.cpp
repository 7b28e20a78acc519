// Loading a custom vocabulary: the format choice, the JSON and line forms, sanitising term texts,
// and attaching CTC token ids.

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/text/text_characters.h"
#include "core/text/text_normalize.h"
#include "core/text/text_search.h"
#include "speech/app_logger.h"
#include "speech/asr/vocabulary/context_biasing_constants.h"
#include "speech/asr/vocabulary/ctc_models.h"
#include "speech/asr/vocabulary/ctc_tokenizer.h"
#include "speech/asr/vocabulary/custom_vocabulary_config.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"

namespace korvane::speech {

namespace {

namespace cbc = ContextBiasingConstants;

// A vocabulary of many thousand terms stays far below this.
constexpr std::size_t kMaxFileBytes = 16u << 20;

const AppLogger& vocabularyLogger() {
    static const AppLogger logger("CustomVocabulary");
    return logger;
}

template <class Visit>
bool forEachTermScalar(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    bool valid = true;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0)
            valid = false;
        visit(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c),
              text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
    return valid;
}

bool isUtf8Text(std::string_view text) {
    return forEachTermScalar(text, [](char32_t, std::string_view) {});
}

bool isTermLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isTermWhitespace(char32_t c) {
    return isInClass(c, CharacterClass::WhiteSpace);
}

bool isTermControl(char32_t c) {
    const auto category = u_charType(static_cast<UChar32>(c));
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

std::string trimmedLine(std::string_view text) {
    return std::string(
        trimmedWhere(text, [](char32_t c) { return isTermWhitespace(c) || isTermLineBreak(c); }));
}

std::string trimmedBlanks(std::string_view text) {
    return std::string(trimmedWhere(text, isTermWhitespace));
}

// The pieces of `text` between `separator`s, empty ones dropped.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The lines of a text, split at every line break (CR LF as one), empty ones dropped.
std::vector<std::string> termLines(std::string_view text) {
    std::vector<std::string> found;
    std::string current;
    bool afterCarriageReturn = false;
    forEachTermScalar(text, [&](char32_t c, std::string_view bytes) {
        if (isTermLineBreak(c)) {
            if (!(c == U'\n' && afterCarriageReturn) && !current.empty())
                found.push_back(std::move(current));
            current.clear();
        } else {
            current.append(bytes);
        }
        afterCarriageReturn = c == U'\r';
    });
    if (!current.empty())
        found.push_back(std::move(current));
    return found;
}

std::optional<std::vector<std::string>> cleanedAliases(
    const std::optional<std::vector<std::string>>& aliases) {
    if (!aliases)
        return std::nullopt;
    std::vector<std::string> kept;
    for (const std::string& alias : *aliases) {
        std::string text = CustomVocabularyContext::sanitize(alias).text;
        if (!text.empty())
            kept.push_back(std::move(text));
    }
    return kept.empty() ? std::nullopt : std::optional(std::move(kept));
}

CustomVocabularyContext withDefaults(std::vector<CustomVocabularyTerm> terms) {
    return {std::move(terms),
            cbc::defaultAlpha,
            cbc::defaultMinCtcScore,
            cbc::defaultMinSimilarity,
            cbc::defaultMinCombinedConfidence,
            cbc::defaultMinTermLength};
}

}  // namespace

CustomVocabularyContext::Sanitized CustomVocabularyContext::sanitize(std::string_view text) {
    Sanitized result{std::string(text), {}};
    bool hasControl = false;
    forEachTermScalar(
        text, [&](char32_t c, std::string_view) { hasControl = hasControl || isTermControl(c); });
    if (hasControl) {
        result.warnings.emplace_back("contains control characters");
        result.text.clear();
        forEachTermScalar(text, [&](char32_t c, std::string_view bytes) {
            if (c == U' ' || (!isTermLineBreak(c) && !isTermWhitespace(c)))
                result.text.append(bytes);
        });
    }
    const std::string& cleaned = result.text;
    SearchOptions diacritics;
    diacritics.diacriticInsensitive = true;
    if (foldForSearch(cleaned, diacritics) != normalizeText(cleaned, NormalizationForm::Nfc))
        result.warnings.emplace_back("contains diacritics - consider adding ASCII alias");
    bool hasDigit = false;
    bool hasUnusual = false;
    forEachTermScalar(cleaned, [&](char32_t c, std::string_view) {
        const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
        hasDigit = hasDigit || (mask & U_GC_ND_MASK) != 0;
        const bool usual = (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ZS_MASK)) != 0 || c == U'\t' ||
                           c == U'-' || c == U'\'';
        hasUnusual = hasUnusual || !usual;
    });
    if (hasDigit)
        result.warnings.emplace_back("contains numbers");
    if (hasUnusual)
        result.warnings.emplace_back("contains unusual characters");
    return result;
}

Result<CustomVocabularyContext> CustomVocabularyContext::load(const std::filesystem::path& file) {
    auto content = readFile(file, kMaxFileBytes);
    if (!content)
        return fail(content.error());
    const std::size_t first = content->find_first_not_of(" \t\n\r");
    if (first != std::string::npos && (*content)[first] == '{')
        return loadJSON(file);
    return loadText(file);
}

Result<CustomVocabularyContext> CustomVocabularyContext::loadJSON(
    const std::filesystem::path& file) {
    auto content = readFile(file, kMaxFileBytes);
    if (!content)
        return fail(content.error());
    auto config = CustomVocabularyConfig::decode(*content);
    if (!config)
        return fail(config.error());
    std::vector<CustomVocabularyTerm> terms;
    for (CustomVocabularyTerm& term : config->terms) {
        const Sanitized cleaned = sanitize(term.text);
        if (!cleaned.warnings.empty()) {
            std::string joined;
            for (const std::string& warning : cleaned.warnings)
                joined += (joined.empty() ? "" : ", ") + warning;
            vocabularyLogger().warning("Term '{}': {}", privateValue(term.text), joined);
        }
        if (cleaned.text.empty()) {
            vocabularyLogger().warning("Term '{}' is empty after sanitization, skipping",
                                       privateValue(term.text));
            continue;
        }
        terms.push_back(CustomVocabularyTerm::make(cleaned.text, term.weight,
                                                   cleanedAliases(term.aliases), term.tokenIds,
                                                   term.ctcTokenIds, term.minSimilarity));
    }
    CustomVocabularyContext context = withDefaults(std::move(terms));
    context.alpha = config->alpha.value_or(context.alpha);
    context.minCtcScore = config->minCtcScore.value_or(context.minCtcScore);
    context.minSimilarity = config->minSimilarity.value_or(context.minSimilarity);
    context.minCombinedConfidence =
        config->minCombinedConfidence.value_or(context.minCombinedConfidence);
    context.minTermLength = config->minTermLength.value_or(context.minTermLength);
    return context;
}

Result<CustomVocabularyContext> CustomVocabularyContext::loadText(
    const std::filesystem::path& file) {
    auto content = readFile(file, kMaxFileBytes);
    if (!content)
        return fail(content.error());
    if (!isUtf8Text(*content))
        return fail("custom-vocabulary.invalid-text",
                    "The vocabulary file is not valid UTF-8 text");
    std::vector<CustomVocabularyTerm> terms;
    for (const std::string& rawLine : termLines(*content)) {
        const std::string line = trimmedLine(rawLine);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            std::string text = sanitize(line).text;
            if (!text.empty())
                terms.push_back(CustomVocabularyTerm::make(std::move(text), 10.0f));
            continue;
        }
        std::string canonical =
            sanitize(trimmedBlanks(std::string_view(line).substr(0, colon))).text;
        if (canonical.empty())
            continue;
        std::vector<std::string> aliases;
        for (const std::string_view piece :
             splitAt(std::string_view(line).substr(colon + 1), ',')) {
            const std::string alias = trimmedBlanks(piece);
            if (alias.empty())
                continue;
            std::string cleaned = sanitize(alias).text;
            if (!cleaned.empty())
                aliases.push_back(std::move(cleaned));
        }
        terms.push_back(CustomVocabularyTerm::make(
            std::move(canonical), 10.0f,
            aliases.empty() ? std::nullopt : std::optional(std::move(aliases))));
    }
    return withDefaults(std::move(terms));
}

Result<std::pair<CustomVocabularyContext, CtcModels>> CustomVocabularyContext::loadWithCtcTokens(
    const std::filesystem::path& file, CtcModelVariant variant) {
    auto folder = CtcModels::download(std::nullopt, variant, false);
    if (!folder)
        return fail(folder.error().toError());
    auto models = CtcModels::load(*folder, variant);
    if (!models)
        return fail(models.error().toError());
    auto context = load(file);
    if (!context)
        return fail(context.error());
    auto tokenizer = CtcTokenizer::load(*folder);
    if (!tokenizer)
        return fail(tokenizer.error());
    std::vector<CustomVocabularyTerm> terms;
    for (const CustomVocabularyTerm& term : context->terms) {
        std::vector<std::int64_t> ids = (*tokenizer)->encode(term.text);
        if (ids.empty())
            continue;
        terms.push_back(CustomVocabularyTerm::make(term.text, term.weight, term.aliases,
                                                   std::nullopt, std::move(ids),
                                                   term.minSimilarity));
    }
    context->terms = std::move(terms);
    return std::pair<CustomVocabularyContext, CtcModels>(std::move(*context), std::move(*models));
}

CustomVocabularyContext::CtcTokenized CustomVocabularyContext::addingCtcTokenIds(
    const CtcTokenizer& tokenizer) const {
    CtcTokenized result{*this, 0, {}};
    result.context.terms.clear();
    for (const CustomVocabularyTerm& term : terms) {
        if (term.ctcTokenIds && !term.ctcTokenIds->empty()) {
            result.context.terms.push_back(term);
            continue;
        }
        std::vector<std::int64_t> ids = tokenizer.encode(term.text);
        if (ids.empty()) {
            result.droppedTerms.push_back(term.text);
            continue;
        }
        CustomVocabularyTerm tokenized = term;
        tokenized.ctcTokenIds = std::move(ids);
        result.context.terms.push_back(std::move(tokenized));
        ++result.tokenizedCount;
    }
    return result;
}

}  // namespace korvane::speech
