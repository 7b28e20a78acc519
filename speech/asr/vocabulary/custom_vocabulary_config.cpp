#include "speech/asr/vocabulary/custom_vocabulary_config.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace korvane::speech {

namespace {

using Json = nlohmann::json;

// No vocabulary comes near this; deeper input is refused before it is built.
constexpr int kMaxDepth = 64;

struct DecodeFailure {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw DecodeFailure{std::move(message)};
}

const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

float floatValue(const Json& value, const std::string& where) {
    if (!value.is_number())
        refuse(where + " is not a number");
    const double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        refuse(where + " does not fit a 32-bit float");
    return static_cast<float>(number);
}

std::int64_t integerValue(const Json& value, const std::string& where) {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
        refuse(where + " is not an integer");
    return value.get<std::int64_t>();
}

std::optional<float> optionalFloat(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key);
    return value ? std::optional(floatValue(*value, where + "." + key)) : std::nullopt;
}

std::string stringValue(const Json& value, const std::string& where) {
    if (!value.is_string())
        refuse(where + " is not a string");
    return value.get<std::string>();
}

template <class Element, class Read>
std::optional<std::vector<Element>> optionalArray(const Json& object, const char* key,
                                                  const std::string& where, Read read) {
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    const std::string path = where + "." + key;
    if (!value->is_array())
        refuse(path + " is not an array");
    std::vector<Element> elements;
    for (std::size_t i = 0; i < value->size(); ++i)
        elements.push_back(read((*value)[i], path + "[" + std::to_string(i) + "]"));
    return elements;
}

CustomVocabularyTerm termValue(const Json& value, const std::string& where) {
    if (!value.is_object())
        refuse(where + " is not an object");
    const Json* text = member(value, "text");
    if (!text)
        refuse(where + ".text is missing");
    return CustomVocabularyTerm::make(
        stringValue(*text, where + ".text"), optionalFloat(value, "weight", where),
        optionalArray<std::string>(value, "aliases", where, stringValue),
        optionalArray<std::int64_t>(value, "tokenIds", where, integerValue),
        optionalArray<std::int64_t>(value, "ctcTokenIds", where, integerValue),
        optionalFloat(value, "minSimilarity", where));
}

}  // namespace

Result<CustomVocabularyConfig> CustomVocabularyConfig::decode(std::string_view json) {
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json document = Json::parse(json, limitDepth, false);
    if (tooDeep)
        return fail("custom-vocabulary.invalid-json", "The vocabulary file is nested more than " +
                                                          std::to_string(kMaxDepth) +
                                                          " levels deep");
    if (document.is_discarded())
        return fail("custom-vocabulary.invalid-json", "The vocabulary file is not valid JSON");
    try {
        if (!document.is_object())
            refuse("The vocabulary is not a JSON object");
        CustomVocabularyConfig config;
        config.alpha = optionalFloat(document, "alpha", "");
        const Json* terms = member(document, "terms");
        if (!terms)
            refuse("terms is missing");
        if (!terms->is_array())
            refuse("terms is not an array");
        for (std::size_t i = 0; i < terms->size(); ++i)
            config.terms.push_back(termValue((*terms)[i], "terms[" + std::to_string(i) + "]"));
        config.minCtcScore = optionalFloat(document, "minCtcScore", "");
        config.minSimilarity = optionalFloat(document, "minSimilarity", "");
        config.minCombinedConfidence = optionalFloat(document, "minCombinedConfidence", "");
        if (const Json* length = member(document, "minTermLength"))
            config.minTermLength = integerValue(*length, "minTermLength");
        return config;
    } catch (const DecodeFailure& failure) {
        std::string message = failure.message;
        if (message.starts_with("."))
            message.erase(0, 1);
        return fail("custom-vocabulary.invalid-json", "The vocabulary file is invalid: " + message);
    }
}

std::string CustomVocabularyConfig::encode() const {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    if (alpha)
        document["alpha"] = *alpha;
    document["terms"] = nlohmann::ordered_json::array();
    for (const CustomVocabularyTerm& term : terms) {
        nlohmann::ordered_json object = {{"text", term.text}};
        if (term.weight)
            object["weight"] = *term.weight;
        if (term.aliases)
            object["aliases"] = *term.aliases;
        if (term.tokenIds)
            object["tokenIds"] = *term.tokenIds;
        if (term.ctcTokenIds)
            object["ctcTokenIds"] = *term.ctcTokenIds;
        if (term.minSimilarity)
            object["minSimilarity"] = *term.minSimilarity;
        document["terms"].push_back(std::move(object));
    }
    if (minCtcScore)
        document["minCtcScore"] = *minCtcScore;
    if (minSimilarity)
        document["minSimilarity"] = *minSimilarity;
    if (minCombinedConfidence)
        document["minCombinedConfidence"] = *minCombinedConfidence;
    if (minTermLength)
        document["minTermLength"] = *minTermLength;
    return document.dump();
}

}  // namespace korvane::speech
