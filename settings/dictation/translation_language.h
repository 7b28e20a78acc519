#pragma once

// TranslationLanguage: a language that dictation and selections can be translated into,
// identified by its language code. The 29 supported codes are fixed, in menu order: "en", "es",
// "fr", "de", "it", "pt", "nl", "pl", "uk", "cs", "sv", "da", "fi", "nb", "el", "hu", "ro", "tr",
// "ar", "he", "hi", "zh", "ja", "ko", "vi", "th", "id", "ms", "fil". Codes are compared as exact
// text ("EN" is not supported).
//
// Names come from ICU's locale data and are capitalized (first letter of every word). `locale`
// arguments name the locale to ask in ("de", "en_GB"); empty means the process's current locale,
// which follows the interface language set at start-up. Pure functions, safe from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

struct TranslationLanguage {
    std::string code;

    bool operator==(const TranslationLanguage&) const = default;

    // The supported languages, in menu order. Built once.
    static const std::vector<TranslationLanguage>& all();

    // The code itself when it is supported (exactly, "EN" is not), or none.
    static std::optional<std::string> supported(std::string_view code);

    // The language code of `locale` when it is supported; otherwise (also for a locale without a
    // language) "en".
    static std::string defaultCode(std::string_view locale = {});

    // The code's language name in `locale`; else its English name; else the code upper-cased.
    std::string displayName(std::string_view locale = {}) const;
    // The language's name in its own language; else the English name; else the code upper-cased.
    std::string nativeName() const;
    // The English name, followed by " (native name)" when that differs: "German (Deutsch)".
    std::string promptName() const;
    // The display name, followed by " — native name" when that differs: "German — Deutsch".
    std::string label(std::string_view locale = {}) const;

    // `codes` without `code` (every occurrence) when it holds it, else with `code` appended.
    static std::vector<std::string> toggled(std::string_view code,
                                            const std::vector<std::string>& codes);

    // The codes that are pinned and those that are not, each in the order of `codes`.
    static std::pair<std::vector<std::string>, std::vector<std::string>> partition(
        const std::vector<std::string>& codes, const std::vector<std::string>& pinned);

    // `codes` ordered by their names in `locale` (the locale's collation, numbers by value).
    static std::vector<std::string> sortedByName(const std::vector<std::string>& codes,
                                                 std::string_view locale = {});
};

}  // namespace korvane
