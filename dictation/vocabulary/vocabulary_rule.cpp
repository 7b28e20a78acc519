#include "dictation/vocabulary/vocabulary_rule.h"

#include "core/json/json.h"
#include "core/text/text_characters.h"

namespace korvane {

bool VocabularyRule::isActive() const {
    return !trimmed(phrase, CharacterClass::Blanks).empty() &&
           !trimmed(replacement, CharacterClass::Blanks).empty();
}

std::string encodeVocabularyJson(const std::vector<VocabularyRule>& rules) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& rule : rules) {
        array.push_back({{"id", rule.id.toString()},
                         {"phrase", rule.phrase},
                         {"replacement", rule.replacement}});
    }
    // Keys come out sorted, which is the file's order. Slashes are written escaped ("\/"), as the
    // file has always had them; in compact JSON a slash can only stand inside a string.
    std::string compact = dumpJson(array);
    std::string escaped;
    escaped.reserve(compact.size());
    for (const char byte : compact) {
        if (byte == '/')
            escaped.push_back('\\');
        escaped.push_back(byte);
    }
    return escaped;
}

Result<std::vector<VocabularyRule>> decodeVocabularyJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    if (!json->is_array())
        return fail("invalid-vocabulary", "The replacement rules are not a list.");
    std::vector<VocabularyRule> rules;
    rules.reserve(json->size());
    for (const auto& object : *json) {
        auto id = jsonGet<Uuid>(object, "id");
        auto phrase = jsonGet<std::string>(object, "phrase");
        auto replacement = jsonGet<std::string>(object, "replacement");
        if (!id || !phrase || !replacement) {
            return fail("invalid-vocabulary",
                        "A replacement rule lacks its id, phrase or replacement.");
        }
        rules.push_back({*id, std::move(*phrase), std::move(*replacement)});
    }
    return rules;
}

}  // namespace korvane
