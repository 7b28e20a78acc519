#pragma once

// SSMLTagParser: the three SSML elements synthesis input may carry, found by a case-insensitive
// pattern each, not by an XML parser: <phoneme ...>content</phoneme>, <sub ...>content</sub> and
// <say-as ...>content</say-as>. An element needs at least one blank after its name, attributes
// without ">" and content without "<": so self-closing and unclosed elements do not match, and
// of nested elements only the inner one does. Attribute values are in single or double quotes.
// An element lacking its required attribute (ph, alias, interpret-as) is not a tag. Every other
// markup is no concern of this parser. Pure; the patterns are compiled once; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text/text_range.h"

namespace korvane::speech {

struct SSMLParsedTag {
    struct Phoneme {
        // "ipa" when the attribute is absent.
        std::string alphabet;
        std::string phonemes;
        std::string content;
        bool operator==(const Phoneme&) const = default;
    };
    struct Sub {
        std::string alias;
        std::string content;
        bool operator==(const Sub&) const = default;
    };
    struct SayAs {
        std::string interpretAs;
        std::optional<std::string> format;
        std::string content;
        bool operator==(const SayAs&) const = default;
    };
    using TagType = std::variant<Phoneme, Sub, SayAs>;

    TagType type;
    // The whole element, from its "<" to the end of its closing tag, in bytes of the input.
    TextRange range;

    bool operator==(const SSMLParsedTag&) const = default;
};

namespace SSMLTagParser {

// The tags, by the start of their range, the last first (equal starts keep phoneme, sub, say-as
// order).
std::vector<SSMLParsedTag> parse(std::string_view text);

}  // namespace SSMLTagParser

}  // namespace korvane::speech
