#include "speech/asr/models/vocabulary_json.h"

#include <limits>

#include "core/json/json.h"

namespace korvane::speech {

std::optional<std::int64_t> vocabularyKeyId(std::string_view key) {
    bool negative = false;
    if (!key.empty() && (key.front() == '+' || key.front() == '-')) {
        negative = key.front() == '-';
        key.remove_prefix(1);
    }
    if (key.empty())
        return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    constexpr std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (value < (minimum + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == minimum)
        return std::nullopt;
    return -value;
}

Result<TokenVocabulary, VocabularyParseFailure> parseVocabularyJson(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed)
        return fail(VocabularyParseFailure::notJson);
    const nlohmann::json& root = parsed.value();
    TokenVocabulary vocabulary;
    if (root.is_array()) {
        std::int64_t id = 0;
        for (const auto& element : root) {
            if (!element.is_string())
                return fail(VocabularyParseFailure::unexpectedShape);
            vocabulary.emplace(id++, element.get<std::string>());
        }
        return vocabulary;
    }
    if (root.is_object()) {
        for (const auto& [key, value] : root.items()) {
            if (!value.is_string())
                return fail(VocabularyParseFailure::unexpectedShape);
            if (auto id = vocabularyKeyId(key))
                vocabulary.insert_or_assign(*id, value.get<std::string>());
        }
        return vocabulary;
    }
    return fail(VocabularyParseFailure::unexpectedShape);
}

}  // namespace korvane::speech
