#include "speech/tts/frontend/ssml_tag_parser.h"

#include <algorithm>

#include "core/text/text_regex.h"

namespace korvane::speech::SSMLTagParser {

namespace {

struct SSMLPatterns {
    TextRegex phoneme;
    TextRegex sub;
    TextRegex sayAs;
    TextRegex ph;
    TextRegex alphabet;
    TextRegex alias;
    TextRegex interpretAs;
    TextRegex format;
};

TextRegex ignoringCase(std::string_view pattern) {
    return TextRegex::compile(pattern, RegexOptions{.caseInsensitive = true}).value();
}

// A word boundary, the name, "=" between optional blanks and the value between quotes (either
// kind, not necessarily the same on both sides).
TextRegex attribute(std::string_view name) {
    return ignoringCase("\\b" + std::string(name) + "\\s*=\\s*[\"']([^\"']*)[\"']");
}

const SSMLPatterns& ssmlPatterns() {
    static const SSMLPatterns shared{
        ignoringCase(R"(<phoneme\s+([^>]+)>([^<]*)</phoneme>)"),
        ignoringCase(R"(<sub\s+([^>]+)>([^<]*)</sub>)"),
        ignoringCase(R"(<say-as\s+([^>]+)>([^<]*)</say-as>)"),
        attribute("ph"),
        attribute("alphabet"),
        attribute("alias"),
        attribute("interpret-as"),
        attribute("format"),
    };
    return shared;
}

std::optional<std::string> attributeValue(const TextRegex& pattern, std::string_view attributes) {
    auto match = pattern.firstMatch(attributes);
    if (!match || !*match || !(*match)->groups[1])
        return std::nullopt;
    return (*match)->groups[1]->text;
}

template <class Make>
void collect(std::string_view text, const TextRegex& element, Make make,
             std::vector<SSMLParsedTag>& tags) {
    auto matches = element.findAll(text);
    if (!matches)
        return;
    for (const RegexMatch& match : *matches) {
        const std::string& attributes = match.groups[1]->text;
        const std::string content = match.groups[2] ? match.groups[2]->text : std::string();
        if (auto type = make(attributes, content))
            tags.push_back({std::move(*type), match.range()});
    }
}

}  // namespace

std::vector<SSMLParsedTag> parse(std::string_view text) {
    const SSMLPatterns& p = ssmlPatterns();
    std::vector<SSMLParsedTag> tags;
    collect(
        text, p.phoneme,
        [&p](const std::string& attributes,
             const std::string& content) -> std::optional<SSMLParsedTag::TagType> {
            auto phonemes = attributeValue(p.ph, attributes);
            if (!phonemes)
                return std::nullopt;
            return SSMLParsedTag::Phoneme{attributeValue(p.alphabet, attributes).value_or("ipa"),
                                          std::move(*phonemes), content};
        },
        tags);
    collect(
        text, p.sub,
        [&p](const std::string& attributes,
             const std::string& content) -> std::optional<SSMLParsedTag::TagType> {
            auto alias = attributeValue(p.alias, attributes);
            if (!alias)
                return std::nullopt;
            return SSMLParsedTag::Sub{std::move(*alias), content};
        },
        tags);
    collect(
        text, p.sayAs,
        [&p](const std::string& attributes,
             const std::string& content) -> std::optional<SSMLParsedTag::TagType> {
            auto interpretAs = attributeValue(p.interpretAs, attributes);
            if (!interpretAs)
                return std::nullopt;
            return SSMLParsedTag::SayAs{std::move(*interpretAs),
                                        attributeValue(p.format, attributes), content};
        },
        tags);
    std::stable_sort(tags.begin(), tags.end(), [](const SSMLParsedTag& a, const SSMLParsedTag& b) {
        return a.range.offset > b.range.offset;
    });
    return tags;
}

}  // namespace korvane::speech::SSMLTagParser
