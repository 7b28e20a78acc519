#pragma once

// NemoTextNormalizer: the languages a multilingual text normaliser can be asked for, each with its
// two-letter code. No normaliser for them is part of the package; the list names what a caller
// may select. Pure; any thread.

#include <array>
#include <optional>
#include <string_view>

namespace korvane::speech::NemoTextNormalizer {

enum class Language { english, mandarin, japanese, french, spanish, german, hindi };

inline constexpr std::array<Language, 7> allLanguages{
    Language::english, Language::mandarin, Language::japanese, Language::french,
    Language::spanish, Language::german,   Language::hindi};

// "en", "zh", "ja", "fr", "es", "de", "hi".
constexpr std::string_view rawValue(Language language) {
    switch (language) {
        case Language::english:
            return "en";
        case Language::mandarin:
            return "zh";
        case Language::japanese:
            return "ja";
        case Language::french:
            return "fr";
        case Language::spanish:
            return "es";
        case Language::german:
            return "de";
        case Language::hindi:
            return "hi";
    }
    return "en";
}

// The language whose code is exactly `raw` (case-sensitive), else none.
constexpr std::optional<Language> language(std::string_view raw) {
    for (const Language candidate : allLanguages) {
        if (rawValue(candidate) == raw)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace korvane::speech::NemoTextNormalizer
